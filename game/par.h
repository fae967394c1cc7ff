// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Par: the score of the best line a deep search finds for a dealt board
// within a fixed budget of work, a target for the player. Plain C++ with a
// generator of its own, like the hint.
//
// The search first plays the whole game as the hint would (a hint taken at
// every move, seeded with the game's hint seed), so par is never below what
// following the hint scores. Then it plays more such games, each under a
// seed of its own and with a part of the budget, found independently of the
// first (two at half the budget, or on six colours sixteen at a 24th), and
// keeps the best line. Last it
// walks along that line, and at every position searches again (steps of the
// hint's level-2 search, starting from the rest of that line, so the line
// only improves) before it takes the line's next move. The budget of that
// last pass is shared between the positions of the line by the square of
// the boxes each holds: the full boards of the opening get the most.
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
  // The schedule, by the colours of the deal. On five colours or fewer: after
  // the hint's own game, kFewOtherGames more, each under a seed of its own
  // with half the hint's budget, then a last pass of kFewWork units of the
  // hint's work (about 1 s of CPU on the development machine, on top of 8 to
  // 12 s for the first game and half that for each other one). On six
  // colours, where a clear makes a third of a board's score and a game of
  // hints finds one by chance, kManyOtherGames games each with a
  // kManyShare-th of the hint's budget, then kManyWork units: many small
  // games find more such clears there than a few larger ones or a longer
  // last pass, but on five colours the larger games do better. All of it is
  // shared out between the machine's cores.
  static constexpr int kFewOtherGames = 2;
  static constexpr int64_t kFewWork = 500'000'000;
  static constexpr int kManyColors = 6;
  static constexpr int kManyOtherGames = 16;
  static constexpr int kManyShare = 24;
  static constexpr int64_t kManyWork = 1'000'000'000;
  static constexpr uint32_t kOtherSeed = 0x9E3779B9u;
  // Which search found a par, as par.dat keeps it (records/par_cache.h): one
  // more whenever a change to this search or to the hint's would find other
  // figures, so a cache of the old figures is started afresh.
  static constexpr int64_t kRevision = 4;
  // The last pass at each position is cut into this many pieces, each with
  // its share of the budget and of the position's groups, merged in a fixed
  // order: par is the same whatever number of threads runs them.
  static constexpr int kPieces = 4;

  // work: the last pass's budget, -1 for the schedule's. hint_work,
  // hint_fresh: the hint's budget for the first game (as HintSearch takes
  // them). workers: the threads the passes run their pieces on, 0 for one per
  // core; par is the same for any number. other_work: the hint's budget for
  // the other games, 0 for none, -1 for the schedule's share of hint_work.
  // other_games: how many of them, -1 for the schedule's.
  explicit ParSearch(int64_t work = -1, int64_t hint_work = HintSearch::kDefaultWork,
                     int hint_fresh = HintSearch::kFreshFactor, int workers = 0,
                     int64_t other_work = -1, int other_games = -1)
      : work_(work),
        hint_work_(hint_work),
        other_work_(other_work),
        hint_fresh_(hint_fresh),
        workers_(workers),
        other_games_(other_games) {}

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

  // Which pass a running search is in (1: the hint's game, 2: the other
  // games, 3: the deeper one), 0 before and after; may be read from any
  // thread.
  int Pass() const { return pass_.load(); }

 private:
  bool PlayHints(const SearchBoard& deal, uint32_t seed, int64_t work,
                 const std::atomic<bool>* cancel, SearchLine& line);
  bool Deepen(const SearchBoard& deal, uint32_t seed, int64_t work,
              const std::atomic<bool>* cancel);

  int64_t work_;
  int64_t hint_work_;
  int64_t other_work_;
  int hint_fresh_;
  int workers_;
  int other_games_;
  SearchLine best_;
  int hint_play_ = 0;
  std::atomic<int> pass_{0};
};

}  // namespace quorvale
