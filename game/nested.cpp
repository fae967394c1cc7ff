// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/nested.h"

#include <algorithm>
#include <climits>
#include <system_error>
#include <thread>
#include <vector>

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
                              SearchLine& best, int first, int stride) {
  SearchLine sub;
  for (int i = first; i < count && !Spent(); i += stride) {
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

void NestedSearch::Level2(const SearchBoard& root, SearchLine& best, int first, int stride) {
  Group groups[SearchLine::kMaxMoves];
  const int count = root.Groups(groups);
  if (count == 0 || first >= count) return;
  do {
    Level2Step(root, groups, count, best, first, stride);
  } while (!Spent());
}

int DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

void RunPieces(int pieces, int workers, const std::function<void(int)>& task) {
  const int threads = std::clamp(workers, 1, std::max(1, pieces));
  if (threads == 1) {
    for (int k = 0; k < pieces; ++k) task(k);
    return;
  }
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int k = next++; k < pieces; k = next++) task(k);
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<size_t>(threads - 1));
  try {
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started and this one do the rest.
  }
  work();
  for (std::thread& t : helpers) t.join();
}

PieceShare ShareOf(int piece, int pieces, int count) {
  const int stride = std::max(1, std::min(pieces, count));
  return {piece % stride, stride};
}

void TakeFirstMove(SearchBoard& pos, SearchLine& line, SearchLine& done) {
  const int points = pos.Remove(line.moves[0]);
  done.moves[done.length++] = line.moves[0];
  done.score += points;
  line.score -= points;
  --line.length;
  std::copy(line.moves + 1, line.moves + 1 + line.length, line.moves);
}

int BestPiece(const SearchLine* lines, int count) {
  int best = 0;
  for (int k = 1; k < count; ++k) {
    if (lines[k].score > lines[best].score) best = k;
  }
  return best;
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

}  // namespace quorvale
