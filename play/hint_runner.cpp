// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/hint_runner.h"

#include <cstring>
#include <utility>

namespace quorvale {

HintRunner::HintRunner(Done done, Search search)
    : done_(std::move(done)), search_(std::move(search)) {}

bool HintRunner::Start(const TBoard& board, bool advanced, uint32_t seed) {
  if (job_.Running()) return false;
  // A cancelled search may still be finishing; it must let go of the board first.
  job_.Wait();
  std::memcpy(&board_, &board, sizeof board_);
  job_.Start([this, advanced, seed](const std::atomic<bool>* cancel) -> std::function<void()> {
    const CellPos answer = search_ ? search_(board_, advanced, seed, cancel)
                                   : ownSearch_.Recommend(board_, advanced, seed, cancel);
    return [this, answer] {
      if (done_) done_(answer);
    };
  });
  return true;
}

}  // namespace quorvale
