// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per player folder. Two copies on the same folder would each keep
// their own game and statistics and overwrite the other's files, so the first
// holds a lock file there for its whole run, and a second one started on the
// folder leaves it alone. The lock of a copy that was killed or crashed is
// taken over at the next start, without a question.
#include <QLockFile>
#include <QString>

namespace quorvale {

inline constexpr const char* kLockFile = "quorvale.lock";

class FolderLock {
 public:
  enum class State {
    Held,           // this copy holds the folder
    HeldElsewhere,  // another running copy holds it
    Unavailable,    // no lock can be made there (a read-only folder): play
                    // goes on without one, and saves there fail and are told
  };

  // Tries once, without waiting, to take the lock of `folder`.
  explicit FolderLock(const QString& folder);
  State state() const { return state_; }

 private:
  QLockFile lock_;
  State state_ = State::Unavailable;
};

}  // namespace quorvale
