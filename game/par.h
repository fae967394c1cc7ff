// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Par: the score of the best line a deep search finds for a dealt board
// within a fixed budget of work, a target for the player. Plain C++ with a
// generator of its own, like the hint.
//
// The search first plays the whole game as the hint would (a hint taken at
// every move, seeded with the game's hint seed), so par is never below what
// following the hint scores. Then it walks along the best line found, and at
// every position searches again with a larger budget (steps of the hint's
// level-2 search, starting from the rest of that line, so the line only
// improves) before it takes the line's next move. The budget of that second
// pass is shared between the positions of the line by the square of the
// boxes each holds: the full boards of the opening get the most.
//
// Work is counted as the hint counts it (boxes looked at, moves and trial
// games), never in time, so par is the same on every machine and build, and
// the same for the same board, mode and seed every time.
#include <atomic>
#include <cstdint>

#include "game/game.h"
#include "game/hint.h"
#include "game/search_board.h"

namespace quorvale {

class ParSearch {
 public:
  // The second pass's budget, in the hint's unit of work: about 11 s of CPU
  // on the development machine, on top of the hint's game (1 to 3 s).
  static constexpr int64_t kDefaultWork = 5'500'000'000;
  // Which search found a par, as par.dat keeps it (records/par_cache.h): one
  // more whenever a change to this search or to the hint's would find other
  // figures, so a cache of the old figures is started afresh.
  static constexpr int64_t kRevision = 2;

  // work: the second pass's budget. hint_work, hint_fresh: the hint's budget
  // for the first pass (as HintSearch takes them).
  explicit ParSearch(int64_t work = kDefaultWork, int64_t hint_work = HintSearch::kDefaultWork,
                     int hint_fresh = HintSearch::kFreshFactor)
      : work_(work), hint_work_(hint_work), hint_fresh_(hint_fresh) {}

  // Searches the deal (colours of the play cells, kWallColor where none is).
  // advanced: rows slide right instead of columns closing up. hint_seed: the
  // seed the game gives its hints (Game::HintSeed), so the first pass plays
  // exactly the game the hint would. Returns false, with no result, when
  // *cancel turned true first; the flag is looked at every few microseconds.
  // One call at a time per object; the object may live on another thread.
  bool Run(const PlayColors& deal, bool advanced, uint32_t hint_seed,
           const std::atomic<bool>* cancel = nullptr);

  // After a finished Run: par, the score of the best line from the deal to
  // the end of the game, the end's bonus or penalty included ...
  int Score() const { return best_.score; }
  // ... that line, move by move ...
  const SearchLine& BestLine() const { return best_; }
  // ... what following the hint at every move scored, the first pass ...
  int HintPlayScore() const { return hint_play_; }

  // Which pass a running search is in (1: the hint's game, 2: the deeper
  // one), 0 before and after; may be read from any thread.
  int Pass() const { return pass_.load(); }

 private:
  bool PlayHints(const SearchBoard& deal, uint32_t seed, const std::atomic<bool>* cancel);
  bool Deepen(const SearchBoard& deal, uint32_t seed, const std::atomic<bool>* cancel);

  int64_t work_;
  int64_t hint_work_;
  int hint_fresh_;
  SearchLine best_;
  int hint_play_ = 0;
  std::atomic<int> pass_{0};
};

}  // namespace quorvale
