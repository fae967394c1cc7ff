// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_runner.h"

#include <cstring>
#include <utility>

namespace quorvale {

// Searches on a worker thread over a private copy of the board. Start numbers the search, the
// worker queues its answer under that number, and Finish drops one whose number is out of date.
// running_ and generation_ have no lock and belong to the GUI thread.
HintRunner::HintRunner(Done done) : done_(std::move(done)) {}

HintRunner::~HintRunner() {
  cancel_ = true;
  Join();
}

void HintRunner::Join() {
  if (worker_.joinable()) worker_.join();
}

bool HintRunner::Start(const TBoard& board, bool advanced, uint32_t seed) {
  if (running_) return false;
  // A cancelled search may still be finishing; it must let go of the board first.
  Join();
  std::memcpy(&board_, &board, sizeof board_);
  cancel_ = false;
  running_ = true;
  const uint64_t generation = ++generation_;
  worker_ = std::thread([this, generation, advanced, seed] {
    const CellPos answer = search_.Recommend(board_, advanced, seed, &cancel_);
    QMetaObject::invokeMethod(
        &context_, [this, generation, answer] { Finish(generation, answer); },
        Qt::QueuedConnection);
  });
  return true;
}

void HintRunner::Cancel() {
  if (!running_) return;
  cancel_ = true;
  running_ = false;
  // An answer may already be queued: cancelling search 1 makes this 2, the next Start 3, and the
  // late answer 1 no longer matches.
  ++generation_;
}

void HintRunner::Finish(uint64_t generation, CellPos answer) {
  if (generation != generation_ || !running_) return;
  running_ = false;
  if (done_) done_(answer);
}

}  // namespace quorvale
