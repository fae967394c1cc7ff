// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the hint's search off the GUI thread. The search may take a few
// hundred milliseconds; meanwhile the window keeps answering, and its answer
// comes back through the GUI thread's event queue. A search whose position
// was replaced is cancelled and its answer dropped.
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "game/game.h"
#include "game/hint.h"

namespace quorvale {

class HintRunner {
 public:
  // done runs on the GUI thread with the search's answer: a play cell of the
  // recommended group, or {0, 0} when there is none.
  using Done = std::function<void(CellPos)>;

  explicit HintRunner(Done done);
  ~HintRunner();  // cancels a running search and waits for its thread
  HintRunner(const HintRunner&) = delete;
  HintRunner& operator=(const HintRunner&) = delete;

  // Starts a search on a copy of board. False, and nothing started, while
  // another search runs.
  bool Start(const TBoard& board, bool advanced, uint32_t seed);
  // The running search stops as soon as it looks, and its answer never arrives.
  void Cancel();
  bool Running() const { return running_; }

 private:
  void Finish(uint64_t generation, CellPos answer);
  void Join();

  QObject context_;  // answers are delivered through its (the GUI) thread
  Done done_;
  HintSearch search_;  // one object across searches: used by one thread at a time
  TBoard board_{};     // the copy the search reads; written only while no thread runs
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool running_ = false;
  uint64_t generation_ = 0;  // the search whose answer is still wanted
};

}  // namespace quorvale
