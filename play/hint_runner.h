// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the hint's search off the GUI thread. The search may take a few
// hundred milliseconds; meanwhile the window keeps answering, and its answer
// comes back through the GUI thread's event queue. A search whose position
// was replaced is cancelled and its answer dropped.
#include <atomic>
#include <cstdint>
#include <functional>

#include "game/game.h"
#include "game/hint.h"
#include "play/background_job.h"

namespace quorvale {

class HintRunner {
 public:
  // done runs on the GUI thread with the search's answer: a play cell of the
  // recommended group, or {0, 0} when there is none.
  using Done = std::function<void(CellPos)>;
  // The search itself, on the worker thread: a play cell of the group to
  // take on `board`, or {0, 0}; it gives up soon after *cancel turns true.
  // Unset: HintSearch, the game's own. Tests give a quicker or a scripted one.
  using Search = std::function<CellPos(const TBoard& board, bool advanced, uint32_t seed,
                                       const std::atomic<bool>* cancel)>;

  explicit HintRunner(Done done, Search search = {});
  HintRunner(const HintRunner&) = delete;
  HintRunner& operator=(const HintRunner&) = delete;

  // Starts a search on a copy of board. False, and nothing started, while
  // another search runs.
  bool Start(const TBoard& board, bool advanced, uint32_t seed);
  // The running search stops as soon as it looks, and its answer never arrives.
  void Cancel() { job_.Cancel(); }
  bool Running() const { return job_.Running(); }

 private:
  Done done_;
  Search search_;
  HintSearch ownSearch_;  // one object across searches: used by one thread at a time
  TBoard board_{};        // the copy the search reads; written only while no thread runs
  BackgroundJob job_;     // last, so its thread ends before the search and board go
};

}  // namespace quorvale
