// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves one file off the caller's thread. The unfinished game is saved after
// every move; the sync that makes a save crash-safe takes milliseconds on a
// disk, and the player should not wait for it between two moves.
//
// The caller hands over the file's whole new content and goes on. A thread of
// its own writes it with WriteFileReplacing, so the file only ever holds a
// whole content. A content handed over before the thread got to the one
// before replaces that one, so the file goes from one whole content to a later
// one and never back.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quorvale {

class BackgroundSave {
 public:
  // `done`, when given, hears the outcome of every write and removal on the
  // saving thread: 0, or the system's error number. A removal that found no
  // file is no outcome and is not heard.
  explicit BackgroundSave(std::string path, std::function<void(int error)> done = {});
  // Finishes what was handed over, then ends the thread.
  ~BackgroundSave();
  BackgroundSave(const BackgroundSave&) = delete;
  BackgroundSave& operator=(const BackgroundSave&) = delete;

  void Write(std::string bytes);  // the file is to hold `bytes`
  void Remove();                  // the file is to go (after a write in flight)
  // Returns once everything handed over is done (written or removed).
  void Wait();
  // Whether the last write that was done succeeded.
  bool LastWriteSucceeded();

  const std::string& Path() const { return path_; }

 private:
  enum class Job { None, Write, Remove };
  void Run();

  const std::string path_;
  const std::function<void(int error)> done_callback_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job or the end
  std::condition_variable done_;  // the thread has nothing left to do
  Job job_ = Job::None;
  std::string bytes_;
  bool busy_ = false;  // the thread is working on a job outside the lock
  bool stop_ = false;
  bool lastWriteOk_ = true;
  std::thread thread_;  // last: starts once everything above is set up
};

}  // namespace quorvale
