// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nested Monte-Carlo search the hint and par share: trial games, level 1
// and steps of level 2, within a budget of work counted in boxes looked at
// plus a fixed cost per move and per trial game, never in time; and the
// pieces a search is cut into, run on the machine's cores. Internal to game/
// (the hint's benchmark builds its long reference search from it too).
#include <atomic>
#include <cstdint>
#include <functional>

#include "game/search_board.h"

namespace quorvale {

// splitmix64: small, fast, and seeded per search.
class SearchRng {
 public:
  explicit SearchRng(uint64_t seed) : state_(seed) {}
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

// A nested Monte-Carlo search within a budget of work. It stops, keeping the
// best whole line found so far, when the budget is spent or the flag is set;
// every line it hands back is a whole game, so even a stopped search answers.
class NestedSearch {
 public:
  using Group = SearchBoard::Group;

  NestedSearch(uint64_t seed, int64_t budget, const std::atomic<bool>* cancel)
      : rng_(seed), budget_(budget), cancel_(cancel) {}

  bool cancelled() const { return cancelled_; }
  int64_t work() const { return work_; }
  bool Spent() {
    if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) cancelled_ = true;
    return cancelled_ || work_ >= budget_;
  }

  // One step of level 2 at root, whose groups are given: a level-1 search
  // after each group. best (a whole line from root, or score INT_MIN) becomes
  // the better of itself and what the step finds. With stride > 1 only the
  // groups first, first + stride, first + 2 * stride ... are searched: one
  // piece of a search shared out between pieces.
  void Level2Step(const SearchBoard& root, const Group* groups, int count, SearchLine& best,
                  int first = 0, int stride = 1);

  // Steps of level 2 at root until the budget is spent (at least one), on the
  // groups first, first + stride ... as above.
  void Level2(const SearchBoard& root, SearchLine& best, int first = 0, int stride = 1);

 private:
  void Level1(const SearchBoard& start, SearchLine& best);
  int Playout(SearchBoard& b, SearchLine& line);

  SearchRng rng_;
  int64_t work_ = 0;
  int64_t budget_;
  const std::atomic<bool>* cancel_;
  bool cancelled_ = false;
};

// How many threads a search uses unless told: the machine's cores.
int DefaultWorkers();

// Runs task(0) .. task(pieces - 1), each exactly once, on up to `workers`
// threads, the calling thread among them, and returns when all are done.
// Which thread runs which piece is left to timing, so a piece must depend on
// its number alone and keep its result apart; merged afterwards in the order
// of the numbers, the answer is the same for any number of workers. Threads
// started here take the caller's priority (on Linux a thread's nice value is
// handed down to the threads it starts), so par's stay at the lowest.
void RunPieces(int pieces, int workers, const std::function<void(int)>& task);

// The piece of a search from a root with `count` groups that piece k of
// `pieces` takes: the groups first, first + stride ... When there are fewer
// groups than pieces, the pieces share them out again with other seeds.
struct PieceShare {
  int first;
  int stride;
};
PieceShare ShareOf(int piece, int pieces, int count);

// Plays line's first move on pos: the move and its points go to the end of
// done, line keeps the rest (its score less those points).
void TakeFirstMove(SearchBoard& pos, SearchLine& line, SearchLine& done);

// Picks the best of lines[0 .. count - 1], the first one on a tie.
int BestPiece(const SearchLine* lines, int count);

}  // namespace quorvale
