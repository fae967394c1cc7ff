#pragma once
// The hint: a search for the group to take next. Plain C++ on a copy of the
// position, with a generator of its own: it never draws from the process-wide
// Random, whose order of draws the deal, the removal sounds and the records
// encoding depend on.
#include <atomic>
#include <cstdint>

#include "game/game.h"
#include "game/search_board.h"

namespace quorvale {

class HintSearch {
 public:
  // How much one hint may play in its trial games, counted in boxes looked at
  // plus a fixed cost per move and per game (see hint.cpp). The answer is
  // fixed by this count, not by a clock, so it is the same on every machine.
  static constexpr int64_t kDefaultWork = 8'000'000;

  explicit HintSearch(int64_t work = kDefaultWork) : work_(work) {}

  // A play cell (columns 1..15, rows 1..10) of the group recommended for the
  // position, or {0, 0} when no group of two or more boxes is left, or when
  // *cancel turned true before the search finished.
  // board: a box is a play cell whose State is not kStateEmpty (a selected box
  // counts as a box); its colour is Color. advanced: rows slide right instead
  // of columns closing up. The answer depends only on the position, the mode,
  // the seed and the calls this object answered before, never on timing.
  // One call at a time per object; the object may live on another thread.
  CellPos Recommend(const TBoard& board, bool advanced, uint32_t seed,
                    const std::atomic<bool>* cancel = nullptr);

 private:
  static constexpr int kMaxMoves = kPlayCells / 2;

  // A game from some position to its end: the groups taken, by their cells,
  // and the points they and the end of the game bring.
  struct Line {
    uint8_t moves[kMaxMoves] = {};
    int length = 0;
    int score = 0;
  };

  int64_t work_;
  // The best line found so far, from the position the last answer leads to.
  // When the next question is that position, the search goes on from there
  // instead of starting over.
  bool remembered_ = false;
  uint32_t remembered_seed_ = 0;
  SearchBoard expected_;
  Line line_;
};

}  // namespace quorvale
