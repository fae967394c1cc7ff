// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One piece of work at a time on a thread of its own, its answer handed back
// through the GUI thread's event queue. Work that was cancelled, or replaced
// by newer work, never delivers: the window only ever hears about what it
// still wants. The hint and par searches both run this way.
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace quorvale {

class BackgroundJob {
 public:
  // Runs on the worker thread and should give up soon after *cancel turns
  // true. What it returns runs on the GUI thread, unless the work was
  // cancelled or replaced meanwhile.
  using Work = std::function<std::function<void()>(const std::atomic<bool>* cancel)>;

  BackgroundJob() = default;
  ~BackgroundJob();  // cancels running work and waits for its thread
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Cancels any running work, waits for its thread, then starts `work`.
  void Start(Work work);
  // The running work stops as soon as it looks, and its answer never arrives.
  void Cancel();
  // Waits for the thread of work that was cancelled to end; afterwards no
  // thread touches what the work read.
  void Wait();
  // True from Start until the answer is delivered or the work is cancelled.
  bool Running() const { return running_; }

 private:
  void Finish(uint64_t generation, const std::function<void()>& deliver);

  QObject context_;  // answers are delivered through its (the GUI) thread
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  bool running_ = false;
  uint64_t generation_ = 0;  // the work whose answer is still wanted
};

}  // namespace quorvale
