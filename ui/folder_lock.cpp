// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/folder_lock.h"

#include <QDir>

namespace quorvale {

FolderLock::FolderLock(const QString& folder)
    : lock_(QDir(folder).filePath(QString::fromLatin1(kLockFile))) {
  // Never stale by age: a game may run for days. A lock is taken over only
  // when the copy that made it is no longer running.
  lock_.setStaleLockTime(0);
  if (lock_.tryLock(0)) {
    state_ = State::Held;
    return;
  }
  state_ = lock_.error() == QLockFile::LockFailedError ? State::HeldElsewhere : State::Unavailable;
}

}  // namespace quorvale
