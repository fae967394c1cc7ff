// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/background_job.h"

#include <utility>

namespace quorvale {

BackgroundJob::~BackgroundJob() {
  cancel_ = true;
  Wait();
}

void BackgroundJob::Wait() {
  if (worker_.joinable()) worker_.join();
}

void BackgroundJob::Start(Work work) {
  Cancel();
  // Cancelled work looks at its flag often: this wait is short.
  Wait();
  cancel_ = false;
  running_ = true;
  const uint64_t generation = ++generation_;
  worker_ = std::thread([this, generation, work = std::move(work)] {
    std::function<void()> deliver = work(&cancel_);
    QMetaObject::invokeMethod(
        &context_,
        [this, generation, deliver = std::move(deliver)] { Finish(generation, deliver); },
        Qt::QueuedConnection);
  });
}

void BackgroundJob::Cancel() {
  if (!running_) return;
  cancel_ = true;
  running_ = false;
  ++generation_;
}

void BackgroundJob::Finish(uint64_t generation, const std::function<void()>& deliver) {
  if (generation != generation_ || !running_) return;
  running_ = false;
  // The thread has handed its answer over and is ending.
  Wait();
  if (deliver) deliver();
}

}  // namespace quorvale
