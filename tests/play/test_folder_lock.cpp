// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per player folder: the lock is taken, refused to a second copy
// while the first runs, taken over from a copy that was killed and from a
// lock that names no copy, asked about for another host's, and never made
// through whatever else stands at its place.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <string>

#include "play/folder_lock.h"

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

QString LockPath(const QTemporaryDir& folder) {
  return QDir(folder.path()).filePath(QString::fromLatin1(kLockFile));
}

void WriteLock(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadLock(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ThisProgram() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
}

// What a lock file left in the folder holds decides whether it is taken over.
// One that names no copy (a power cut between making and writing it leaves
// it empty) never locks the player out.
TEST(FolderLockTest, ALockNamingNoRunningCopyIsTakenOver) {
  // A process that runs another program under a number a lock names: the
  // number was given again after the copy that wrote it ended.
  const pid_t other = ::fork();
  if (other == 0) {
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(other, 0);
  const std::string exe = "/proc/" + std::to_string(other) + "/exe";
  const auto runsSleep = [&] {
    return QFileInfo(QFile::symLinkTarget(QString::fromStdString(exe))).fileName() ==
           QStringLiteral("sleep");
  };
  while (!runsSleep()) {
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, WNOHANG), 0) << "sleep did not start";
    ::sched_yield();
  }
  const QByteArray otherPid = QByteArray::number(other);

  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QByteArray me = QByteArray::number(QCoreApplication::applicationPid());
  const struct {
    const char* name;
    QByteArray bytes;
    FolderLock::State state;
  } cases[] = {
      {"empty", "", FolderLock::State::Held},
      {"garbage", QByteArray("\x01\xff no lines at all", 19), FolderLock::State::Held},
      {"no host", "12\nquorvale\n", FolderLock::State::Held},
      {"a number that is none", "-5\nquorvale\n" + host + "\n", FolderLock::State::Held},
      {"a copy that ended", "999999999\nquorvale\n" + host + "\n", FolderLock::State::Held},
      {"a running process of another program", otherPid + "\nquorvale\n" + host + "\n",
       FolderLock::State::Held},
      {"this very copy", me + "\n" + ThisProgram() + "\n" + host + "\n",
       FolderLock::State::HeldElsewhere},
      {"a copy on another host", "1\nquorvale\nsomewhere-else\n", FolderLock::State::OtherHost},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteLock(LockPath(folder), c.bytes);
    {
      const FolderLock lock(folder.path());
      EXPECT_EQ(lock.state(), c.state);
      const QByteArray now = ReadLock(LockPath(folder));
      if (c.state == FolderLock::State::Held) {
        EXPECT_TRUE(now.startsWith(me + "\n")) << now.toStdString();
      } else {
        EXPECT_EQ(now, c.bytes) << "a lock that is not ours was touched";
      }
    }
    // Ours is gone at the end; another's stays.
    EXPECT_EQ(QFileInfo::exists(LockPath(folder)), c.state != FolderLock::State::Held);
  }
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
}

TEST(FolderLockTest, AnotherHostsLockIsAskedAboutThenTakenOver) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  WriteLock(LockPath(folder), "4242\nquorvale\nfar-away\n");
  FolderLock lock(folder.path());
  ASSERT_EQ(lock.state(), FolderLock::State::OtherHost);
  EXPECT_EQ(lock.otherHost(), QStringLiteral("far-away"));
  EXPECT_TRUE(LockOtherHostQuestion(lock.otherHost()).contains(QStringLiteral("far-away")));
  lock.TakeOver();
  EXPECT_EQ(lock.state(), FolderLock::State::Held);
  EXPECT_TRUE(ReadLock(LockPath(folder))
                  .startsWith(QByteArray::number(QCoreApplication::applicationPid())));
}

// Something that is no lock file at the lock's place is never opened, never
// waited on and never removed; the start is told what it is.
TEST(FolderLockTest, WhatIsNoFileAtTheLocksPlaceIsNamedAndLeftAlone) {
  using Thing = FolderLock::Thing;
  const struct {
    const char* name;
    std::function<bool(const std::string& at, const std::string& beside)> make;
    FolderLock::Obstacle obstacle;
  } cases[] = {
      {"a named pipe",
       [](const std::string& at, const std::string&) { return ::mkfifo(at.c_str(), 0644) == 0; },
       {Thing::Pipe, false, false}},
      {"a folder",
       [](const std::string& at, const std::string&) { return ::mkdir(at.c_str(), 0755) == 0; },
       {Thing::Folder, false, false}},
      {"a device node",
       [](const std::string& at, const std::string&) {
         return ::mknod(at.c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0;
       },
       {Thing::Device, false, false}},
      {"a link to a pipe",
       [](const std::string& at, const std::string& beside) {
         return ::mkfifo(beside.c_str(), 0644) == 0 && ::symlink(beside.c_str(), at.c_str()) == 0;
       },
       {Thing::Pipe, true, false}},
      {"a link to a device node",
       [](const std::string& at, const std::string& beside) {
         return ::mknod(beside.c_str(), S_IFCHR | 0644, ::makedev(1, 5)) == 0 &&
                ::symlink(beside.c_str(), at.c_str()) == 0;
       },
       {Thing::Device, true, false}},
      {"a link to nothing",
       [](const std::string& at, const std::string& beside) {
         return ::symlink(beside.c_str(), at.c_str()) == 0;
       },
       {Thing::Other, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string at = QFile::encodeName(LockPath(folder)).toStdString();
    const std::string beside =
        QFile::encodeName(folder.filePath(QStringLiteral("thing"))).toStdString();
    if (!c.make(at, beside)) {
      std::cout << "  (" << c.name << " cannot be made here: left out)\n";
      continue;
    }
    struct stat before {};
    ASSERT_EQ(::lstat(at.c_str(), &before), 0);
    const QStringList entries =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    {
      const FolderLock lock(folder.path());
      ASSERT_EQ(lock.state(), FolderLock::State::InTheWay);
      EXPECT_EQ(lock.inTheWay().thing, c.obstacle.thing);
      EXPECT_EQ(lock.inTheWay().link, c.obstacle.link);
      EXPECT_EQ(lock.inTheWay().leadsNowhere, c.obstacle.leadsNowhere);
      EXPECT_TRUE(LockInTheWayText(lock.inTheWay()).contains(QString::fromLatin1(kLockFile)));
    }
    struct stat after {};
    ASSERT_EQ(::lstat(at.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              entries);
  }
}

TEST(FolderLockTest, AFolderThatTakesNoLockLetsTheGameGoOn) {
  const FolderLock lock(QStringLiteral("/proc/self"));
  EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
}

}  // namespace
}  // namespace quorvale
