// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/background_save.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "settings/text_file.h"

namespace quorvale {

BackgroundSave::BackgroundSave(std::string path, std::function<void(int error)> done)
    : path_(std::move(path)), done_callback_(std::move(done)), thread_([this] { Run(); }) {}

BackgroundSave::~BackgroundSave() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundSave::Write(std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    job_ = Job::Write;
    bytes_ = std::move(bytes);
  }
  wake_.notify_one();
}

void BackgroundSave::Remove() {
  {
    std::lock_guard lock(mutex_);
    job_ = Job::Remove;
    bytes_.clear();
  }
  wake_.notify_one();
}

void BackgroundSave::Wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return job_ == Job::None && !busy_; });
}

bool BackgroundSave::LastWriteSucceeded() {
  std::lock_guard lock(mutex_);
  return lastWriteOk_;
}

void BackgroundSave::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return job_ != Job::None || stop_; });
    // The end waits for the last job handed over: a close must not lose it.
    if (job_ == Job::None) return;
    const Job job = std::exchange(job_, Job::None);
    std::string bytes = std::move(bytes_);
    busy_ = true;
    lock.unlock();
    // Never rewritten in place: a kill mid-write must not leave half a file.
    int error = 0;
    // Removing a file that is already gone did nothing: no outcome to tell,
    // so a failure told before is not taken back by it.
    bool done = true;
    if (job == Job::Write) {
      error = WriteFileReplacing(path_, bytes, InPlace::Never).error;
    } else {
      error = RemoveFile(path_);
      if (error == ENOENT) done = false, error = 0;
    }
    if (done && done_callback_) done_callback_(error);
    lock.lock();
    busy_ = false;
    if (job == Job::Write) lastWriteOk_ = error == 0;
    if (job_ == Job::None) done_.notify_all();
  }
}

}  // namespace quorvale
