#pragma once
// The hint: a search for the group to take next. Plain C++ on a copy of the
// position, with a generator of its own: it never draws from the process-wide
// Random, whose order of draws the deal, the removal sounds and the records
// encoding depend on.
#include <atomic>
#include <cstdint>

#include "game/game.h"

namespace quorvale {

class HintSearch {
 public:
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
};

}  // namespace quorvale
