// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player folder: the lock is taken, refused to a second copy
// while the first runs, and taken over from a copy that was killed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include "ui/folder_lock.h"

namespace quorvale {
namespace {

TEST(FolderLockTest, TakenRefusedAndTakenOverFromAKilledCopy) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    const FolderLock first(folder.path());
    EXPECT_EQ(first.state(), FolderLock::State::Held);
    EXPECT_TRUE(QDir(folder.path()).exists(QString::fromLatin1(kLockFile)));
    const FolderLock second(folder.path());
    EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
  }
  // Released at the end of the run.
  EXPECT_FALSE(QDir(folder.path()).exists(QString::fromLatin1(kLockFile)));

  // A copy that ends without letting go (killed, crashed) leaves its lock file.
  const pid_t child = ::fork();
  if (child == 0) {
    QLockFile lock(QDir(folder.path()).filePath(QString::fromLatin1(kLockFile)));
    ::_exit(lock.tryLock(0) ? 0 : 1);  // _exit: no destructor lets go of it
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QDir(folder.path()).exists(QString::fromLatin1(kLockFile)));
  const FolderLock next(folder.path());
  EXPECT_EQ(next.state(), FolderLock::State::Held);
}

TEST(FolderLockTest, AFolderThatTakesNoLockLetsTheGameGoOn) {
  const FolderLock lock(QStringLiteral("/proc/self"));
  EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
}

}  // namespace
}  // namespace quorvale
