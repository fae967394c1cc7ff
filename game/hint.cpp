// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quorvale {

namespace {

using SearchGroup = SearchBoard::Group;
using Line = HintSearch::Line;

// splitmix64: small, fast, and seeded per question.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint32_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // 0..n-1
  int Below(int n) {
    return static_cast<int>((static_cast<uint64_t>(Next()) * static_cast<uint32_t>(n)) >> 32);
  }

 private:
  uint64_t state_;
};

// What the search costs beyond the boxes it looks at, in the same unit: a
// move (removing, falling, closing up), and a trial game (copying the board,
// finding the colour to avoid). Measured, roughly; without them the small
// boards of a game's end would play a great many short games.
constexpr int kMoveCost = 64;
constexpr int kSlideCost = 96;  // extra per move when rows slide
constexpr int kGameCost = 256;

// A nested Monte-Carlo search within a budget of work. It stops, keeping the
// best whole line found so far, when the budget is spent or the flag is set;
// every line it hands back is a whole game, so even a stopped search answers.
class Nested {
 public:
  Nested(uint64_t seed, int64_t budget, const std::atomic<bool>* cancel)
      : rng_(seed), budget_(budget), cancel_(cancel) {}

  bool cancelled() const { return cancelled_; }
  bool Spent() {
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) cancelled_ = true;
    return cancelled_ || work_ >= budget_;
  }

  // One step of level 2 at root, whose groups are given: a level-1 search
  // after each group. best (a whole line from root, or score INT_MIN) becomes
  // the better of itself and what the step finds.
  void Level2Step(const SearchBoard& root, const SearchGroup* groups, int count, Line& best) {
    Line sub;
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

 private:
  // Level 1 from start: at every move, a trial game after each group; the
  // move taken is the next one of the best line found so far, so the line
  // only gets better. best: a whole line from start, or score INT_MIN.
  void Level1(const SearchBoard& start, Line& best) {
    SearchGroup groups[Line::kMaxMoves];
    SearchBoard pos = start;
    Line trial;  // moves[0, played) are the moves taken so far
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
  int Playout(SearchBoard& b, Line& line) {
    work_ += kGameCost;
    const int move_cost = kMoveCost + (b.advanced() ? kSlideCost : 0);
    const uint8_t tabu = b.CommonestColor();
    uint8_t cells[kPlayCells];
    int score = 0;
    for (;;) {
      work_ += b.boxes() + move_cost;
      const int n = b.PartneredBoxes(tabu, cells);
      if (n == 0) break;
      const int cell = cells[rng_.Below(n)];
      line.moves[line.length++] = static_cast<uint8_t>(cell);
      score += b.Remove(cell);
    }
    return score + b.EndAdjustment();
  }

  Rng rng_;
  int64_t work_ = 0;
  int64_t budget_;
  const std::atomic<bool>* cancel_;
  bool cancelled_ = false;
};

}  // namespace

CellPos HintSearch::Recommend(const TBoard& board, bool advanced, uint32_t seed,
                              const std::atomic<bool>* cancel) {
  last_ = Line();
  const SearchBoard root(board, advanced);
  SearchGroup groups[Line::kMaxMoves];
  const int count = root.Groups(groups);
  if (count == 0) return {0, 0};

  Line best;
  best.score = INT_MIN;
  const bool sameGame = remembered_ && remembered_seed_ == seed;
  const bool extending = sameGame && expected_.SamePosition(root);
  if (extending) best = line_;

  int64_t budget = work_;
  if (!extending) {
    const int factor = sameGame ? std::min(fresh_factor_, kOffLineFactor) : fresh_factor_;
    budget = work_ > INT64_MAX / factor ? INT64_MAX : work_ * factor;
  }
  Nested search(root.Hash() ^ (static_cast<uint64_t>(seed) << 17), budget, cancel);
  // Steps of level 2 at the root until the budget is spent: each draws other
  // trial games, and the line kept is the best of them all.
  do {
    search.Level2Step(root, groups, count, best);
  } while (!search.Spent());
  if (search.cancelled()) return {0, 0};

  // Remember the rest of the line for the position this answer leads to.
  last_ = best;
  remembered_ = true;
  remembered_seed_ = seed;
  expected_ = root;
  const int points = expected_.Remove(best.moves[0]);
  line_.length = best.length - 1;
  for (int k = 1; k < best.length; ++k) line_.moves[k - 1] = best.moves[k];
  line_.score = best.score - points;
  return SearchBoard::PosOf(best.moves[0]);
}

}  // namespace quorvale
