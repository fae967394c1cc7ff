// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/nested.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quorvale {

namespace {

// What the search costs beyond the boxes it looks at, in the same unit: a
// move (removing, falling, closing up), and a trial game (copying the board,
// finding the colour to avoid). Measured, roughly; without them the small
// boards of a game's end would play a great many short games.
constexpr int kMoveCost = 64;
constexpr int kSlideCost = 96;  // extra per move when rows slide
constexpr int kGameCost = 256;

}  // namespace

void NestedSearch::Level2Step(const SearchBoard& root, const Group* groups, int count,
                              SearchLine& best) {
  SearchLine sub;
  for (int i = 0; i < count && !Spent(); ++i) {
    SearchBoard b = root;
    const int gain = b.Remove(groups[i].cell);
    sub.length = 0;
    sub.score = INT_MIN;
    Level1(b, sub);
    if (sub.score == INT_MIN || gain + sub.score <= best.score) continue;
    best.moves[0] = groups[i].cell;
    for (int k = 0; k < sub.length; ++k) best.moves[k + 1] = sub.moves[k];
    best.length = sub.length + 1;
    best.score = gain + sub.score;
  }
}

void NestedSearch::Level2(const SearchBoard& root, SearchLine& best) {
  Group groups[SearchLine::kMaxMoves];
  const int count = root.Groups(groups);
  if (count == 0) return;
  do {
    Level2Step(root, groups, count, best);
  } while (!Spent());
}

// Level 1 from start: at every move, a trial game after each group; the
// move taken is the next one of the best line found so far, so the line
// only gets better. best: a whole line from start, or score INT_MIN.
void NestedSearch::Level1(const SearchBoard& start, SearchLine& best) {
  Group groups[SearchLine::kMaxMoves];
  SearchBoard pos = start;
  SearchLine trial;  // moves[0, played) are the moves taken so far
  int played = 0;
  int gained = 0;
  for (;;) {
    work_ += pos.boxes() + kMoveCost;
    const int count = pos.Groups(groups);
    if (count == 0) {
      if (best.score == INT_MIN) {  // start itself is the end
        best.length = 0;
        best.score = pos.EndAdjustment();
      }
      return;
    }
    for (int i = 0; i < count; ++i) {
      if (Spent() && best.score != INT_MIN) return;
      SearchBoard b = pos;
      trial.length = played;
      trial.moves[trial.length++] = groups[i].cell;
      const int score = gained + b.Remove(groups[i].cell) + Playout(b, trial);
      if (score > best.score) {
        best = trial;
        best.score = score;
      }
    }
    const uint8_t move = best.moves[played];
    trial.moves[played++] = move;
    gained += pos.Remove(move);
  }
}

// Plays b to its end, adding the groups taken to line; returns the points.
// A trial game avoids the commonest colour while it can: those boxes, left
// alone, tend to join into one big group at the end. Among the others it
// takes a box picked at random among those in groups, so bigger groups are
// taken more often, which suits the scoring.
int NestedSearch::Playout(SearchBoard& b, SearchLine& line) {
  work_ += kGameCost;
  const int move_cost = kMoveCost + (b.advanced() ? kSlideCost : 0);
  static const int play = std::getenv("QN_PLAY") ? std::atoi(std::getenv("QN_PLAY")) : 0;
  uint8_t tabu = b.CommonestColor();
  unsigned mask2 = 0;
  if (play != 0) {
    int count[SearchBoard::kNoBox + 1];
    b.CountColors(count);
    uint8_t second = SearchBoard::kNoBox;
    for (uint8_t c = 0; c < SearchBoard::kNoBox; ++c) {
      if (c == tabu || count[c] == 0) continue;
      if (second == SearchBoard::kNoBox || count[c] > count[second]) second = c;
    }
    if (play == 1 && second != SearchBoard::kNoBox) mask2 = (1u << tabu) | (1u << second);
    if (play == 2 && second != SearchBoard::kNoBox && (rng_.Next() & 1u)) tabu = second;
  }
  uint8_t cells[kPlayCells];
  int score = 0;
  for (;;) {
    work_ += b.boxes() + move_cost;
    int n = 0;
    if (mask2 != 0) {
      n = b.PartneredBoxesAvoiding(mask2, cells);
      if (n == 0) mask2 = 0;
    }
    if (n == 0) n = b.PartneredBoxes(tabu, cells);
    if (n == 0) break;
    const int cell = cells[rng_.Below(n)];
    line.moves[line.length++] = static_cast<uint8_t>(cell);
    score += b.Remove(cell);
  }
  return score + b.EndAdjustment();
}

void NestedSearch::Priors(const Group* groups, int count, float* out) const {
  for (int i = 0; i < count; ++i) {
    out[i] =
        params_.size * log_size_[groups[i].size] + (groups[i].color == tabu_ ? params_.tabu : 0.0f);
  }
}

void NestedSearch::Nrpa(const SearchBoard& root, SearchLine& best, const PolicyParams& params) {
  params_ = params;
  for (int n = 1; n <= SearchLine::kMaxMoves * 2; ++n)
    log_size_[n] = std::log(static_cast<float>(n));
  tabu_ = root.CommonestColor();
  if (!root.AnyMove()) return;
  // Name every move of the line by its group, as the policy does.
  if (best.score != INT_MIN) {
    SearchBoard b = root;
    for (int k = 0; k < best.length; ++k) {
      best.moves[k] = static_cast<uint8_t>(b.GroupName(best.moves[k]));
      b.Remove(best.moves[k]);
    }
  }
  do {
    Policy policy;
    std::memset(policy.w, 0, sizeof policy.w);
    NrpaLevel(root, params_.level, policy, best);
  } while (!Spent());
}

void NestedSearch::NrpaLevel(const SearchBoard& root, int level, Policy& policy, SearchLine& best) {
  if (level == 0) {
    SearchLine line;
    const int score = PolicyPlayout(root, policy, line);
    if (score > best.score) {
      best = line;
      best.score = score;
    }
    return;
  }
  for (int i = 0; i < params_.iterations; ++i) {
    if (Spent() && best.score != INT_MIN) return;
    if (level == 1) {
      NrpaLevel(root, 0, policy, best);
    } else {
      Policy child = policy;
      NrpaLevel(root, level - 1, child, best);
    }
    Adapt(root, policy, best);
  }
}

int NestedSearch::PolicyPlayout(const SearchBoard& root, const Policy& policy, SearchLine& line) {
  work_ += kGameCost;
  const int move_cost = kMoveCost + (root.advanced() ? kSlideCost : 0);
  SearchBoard b = root;
  Group groups[SearchLine::kMaxMoves];
  float weight[SearchLine::kMaxMoves];
  int score = 0;
  line.length = 0;
  for (;;) {
    work_ += 2 * b.boxes() + move_cost;
    const int count = b.Groups(groups);
    if (count == 0) break;
    Priors(groups, count, weight);
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
      weight[i] =
          std::exp(weight[i] + policy.w[groups[i].color * SearchBoard::kCells + groups[i].cell]);
      total += weight[i];
    }
    float r = static_cast<float>(rng_.Next()) * (1.0f / 4294967296.0f) * total;
    int pick = count - 1;
    for (int i = 0; i < count - 1; ++i) {
      r -= weight[i];
      if (r < 0.0f) {
        pick = i;
        break;
      }
    }
    line.moves[line.length++] = groups[pick].cell;
    score += b.Remove(groups[pick].cell);
  }
  return score + b.EndAdjustment();
}

void NestedSearch::Adapt(const SearchBoard& root, Policy& policy, const SearchLine& line) {
  if (line.score == INT_MIN) return;
  const int move_cost = kMoveCost + (root.advanced() ? kSlideCost : 0);
  Policy before = policy;
  SearchBoard b = root;
  Group groups[SearchLine::kMaxMoves];
  float weight[SearchLine::kMaxMoves];
  for (int k = 0; k < line.length; ++k) {
    work_ += 2 * b.boxes() + move_cost;
    const int count = b.Groups(groups);
    Priors(groups, count, weight);
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
      weight[i] =
          std::exp(weight[i] + before.w[groups[i].color * SearchBoard::kCells + groups[i].cell]);
      total += weight[i];
    }
    const float step = params_.alpha / total;
    for (int i = 0; i < count; ++i)
      policy.w[groups[i].color * SearchBoard::kCells + groups[i].cell] -= step * weight[i];
    const int move = line.moves[k];
    policy.w[b.color(move) * SearchBoard::kCells + move] += params_.alpha;
    b.Remove(move);
  }
}

}  // namespace quorvale
