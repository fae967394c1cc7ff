// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint: a search for the group to take next. Plain C++ on a copy of the
// position, with a generator of its own: it never draws from the process-wide
// Random, whose order of draws the deal, the removal sounds and the records
// encoding depend on.
//
// The search is a nested Monte-Carlo search of level 2: for every group of the
// position, a level-1 search plays on from the position that group leaves,
// taking at each move the group whose random trial game (avoiding the
// commonest colour) scored best so far. The best whole line found is
// remembered; the next question, asked in the position its first move leads
// to, starts from the rest of that line and can only improve on it. So a game
// is searched once and then extended, not searched again at every move.
#include <atomic>
#include <cstdint>

#include "game/game.h"
#include "game/search_board.h"

namespace quorvale {

class HintSearch {
 public:
  // How much one hint may play, counted in boxes looked at plus a fixed cost
  // per move and per trial game (see hint.cpp). The answer is fixed by this
  // count, not by a clock, so it is the same on every machine.
  static constexpr int64_t kDefaultWork = 24'000'000;
  // A question in a position the remembered line does not lead to has no line
  // to build on yet and gets more: the first hint of a game this much, so the
  // line it finds carries the later hints ...
  static constexpr int kFreshFactor = 8;
  // ... and a hint after the player went another way in the same game this
  // much, so a player who takes a hint now and then never waits long for it.
  static constexpr int kOffLineFactor = 4;
  // The opening decides whether a board can be cleared: there a hint that
  // extends the line gets work * (boxes / kShapedBoxes)^4, but no less than a
  // quarter of work and no more than kShapedMost times, so the full boards of
  // the opening get more, the small ones of the end less, and the median hint
  // less than one budget.
  static constexpr int kShapedBoxes = 100;
  static constexpr int kShapedMost = 6;
  // The search is cut into this many pieces, each a nested search of its
  // own with the whole budget on its share of the position's groups; the
  // best line of them all is the answer. Fixed, so the answer is the same
  // whatever number of threads runs them: more cores only make it sooner.
  static constexpr int kPieces = 4;

  // A game from some position to its end: the groups taken, each named by a
  // cell of it, and the points they and the end of the game bring.
  using Line = SearchLine;

  // work: the budget of each piece of a hint that extends the remembered
  // line; a fresh question gets fresh_factor (1 or more) times as much.
  // workers: the threads the pieces run on, 0 for one per core; the answers
  // are the same for any number.
  explicit HintSearch(int64_t work = kDefaultWork, int fresh_factor = kFreshFactor, int workers = 0)
      : work_(work), fresh_factor_(fresh_factor), workers_(workers) {}

  // A play cell (columns 1..15, rows 1..10) of the group recommended for the
  // position, or {0, 0} when no group of two or more boxes is left, or when
  // *cancel turned true before the search finished.
  // board: the colours of the position, kWallColor where no box is. advanced: rows slide right
  // instead of columns closing up. The answer depends only on the position, the mode, the seed and
  // the calls this object answered before, never on timing. One call at a time per object; the
  // object may live on another thread.
  CellPos Recommend(const TBoard& board, bool advanced, uint32_t seed,
                    const std::atomic<bool>* cancel = nullptr);
  // The same for a position already on the search's board.
  CellPos Recommend(const SearchBoard& root, uint32_t seed,
                    const std::atomic<bool>* cancel = nullptr);

  // The whole line behind the last answer, from the position asked about:
  // its first move is the answer, its score what the line earns from there to
  // the end of the game, the end's bonus or penalty included. Empty when the
  // last call answered {0, 0}.
  const Line& LastLine() const { return last_; }

 private:
  int64_t work_;
  int fresh_factor_;
  int workers_;
  // The best line found so far, from the position the last answer leads to.
  // When the next question is that position, the search goes on from there
  // instead of starting over.
  bool remembered_ = false;
  uint32_t remembered_seed_ = 0;
  SearchBoard expected_;
  Line line_;
  Line last_;
};

}  // namespace quorvale
