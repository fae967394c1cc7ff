// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/folder_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <string>

#include "game/safe_read.h"

namespace quorvale {

namespace {

// A lock file is a few short lines; anything past this is not read.
constexpr size_t kLockFileCap = 4096;

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

QByteArray ProgramName(pid_t pid) {
  char target[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return {};
  QByteArray path(target, static_cast<qsizetype>(n));
  // The program file was replaced (an upgrade) while it ran.
  if (path.endsWith(" (deleted)")) path.chop(10);
  return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray ThisContent() {
  const pid_t pid = ::getpid();
  return QByteArray::number(pid) + '\n' + ProgramName(pid) + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
         QSysInfo::bootUniqueId() + '\n';
}

// Whether process `pid` of this host still runs the program `program`. A
// number the system has given to another program since is no copy of ours;
// where the system will not say what a process runs, it is taken for one.
bool StillRunning(pid_t pid, const QByteArray& program) {
  if (::kill(pid, 0) != 0 && errno != EPERM) return false;
  const std::string folder = "/proc/" + std::to_string(pid);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return errno != ENOENT;
  const QByteArray running = ProgramName(pid);
  return running.isEmpty() || program.isEmpty() || running == program;
}

struct LockContent {
  pid_t pid = 0;
  QByteArray program, host, boot;
};

// The maker a lock file names; none (pid 0) when it names no process and host.
LockContent ParseLock(const std::string& bytes) {
  const QList<QByteArray> lines = QByteArray::fromStdString(bytes).split('\n');
  LockContent content;
  if (lines.size() < 3) return content;
  bool ok = false;
  const qlonglong pid = lines[0].trimmed().toLongLong(&ok);
  content.host = lines[2].trimmed();
  if (!ok || pid <= 0 || pid > 0x3fffffff || content.host.isEmpty()) return content;
  content.pid = static_cast<pid_t>(pid);
  content.program = lines[1].trimmed();
  if (lines.size() > 4) content.boot = lines[4].trimmed();
  return content;
}

FolderLock::Thing ThingOf(mode_t mode) {
  if (S_ISFIFO(mode)) return FolderLock::Thing::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FolderLock::Thing::Device;
  if (S_ISDIR(mode)) return FolderLock::Thing::Folder;
  if (S_ISSOCK(mode)) return FolderLock::Thing::Socket;
  return FolderLock::Thing::Other;
}

QString Translate(const char* text) { return QCoreApplication::translate("FolderLock", text); }

}  // namespace

FolderLock::FolderLock(const QString& folder)
    : path_(QDir(folder).filePath(QString::fromLatin1(kLockFile))) {
  Take(false);
}

FolderLock::~FolderLock() {
  if (state_ != State::Held) return;
  // Only this copy's own lock goes: one that another copy replaced stays.
  const FileBytes now = ReadFileCapped(Native(path_), kLockFileCap, OverCap::FirstPart);
  if (now.status == FileBytes::Status::Read && QByteArray::fromStdString(now.bytes) == written_)
    ::unlink(Native(path_).c_str());
}

void FolderLock::TakeOver() {
  if (state_ == State::OtherHost) Take(true);
}

void FolderLock::Take(bool overOtherHost) {
  const std::string path = Native(path_);
  const QByteArray ours = ThisContent();
  state_ = State::Unavailable;
  // A few rounds: a stale lock removed is made again at once, and another
  // copy starting at the same moment may win that race.
  for (int round = 0; round < 4; ++round) {
    // O_EXCL with O_CREAT never follows a link and never opens what exists.
    const int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd >= 0) {
      const bool whole = ::write(fd, ours.constData(), static_cast<size_t>(ours.size())) ==
                         static_cast<ssize_t>(ours.size());
      ::close(fd);
      if (!whole) {
        // A full disk: no lock, as in a folder that takes none.
        ::unlink(path.c_str());
        return;
      }
      written_ = ours;
      state_ = State::Held;
      return;
    }
    if (errno != EEXIST) return;  // Unavailable

    // Something is there. Looked at as itself first: a pipe, a device or a
    // folder is no lock of ours, and neither is a link to one.
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) continue;  // gone meanwhile
    if (S_ISLNK(own.st_mode)) {
      struct stat target {};
      if (::stat(path.c_str(), &target) != 0) {
        obstacle_ = {Thing::Other, true, true};
        state_ = State::InTheWay;
        return;
      }
      if (!S_ISREG(target.st_mode)) {
        obstacle_ = {ThingOf(target.st_mode), true, false};
        state_ = State::InTheWay;
        return;
      }
    } else if (!S_ISREG(own.st_mode)) {
      obstacle_ = {ThingOf(own.st_mode), false, false};
      state_ = State::InTheWay;
      return;
    }

    const FileBytes read = ReadFileCapped(path, kLockFileCap, OverCap::FirstPart);
    if (read.status == FileBytes::Status::Missing) continue;
    // Unreadable, empty or garbage: it names no copy, so it is stale.
    const LockContent maker =
        read.status == FileBytes::Status::Read ? ParseLock(read.bytes) : LockContent{};
    if (maker.pid != 0) {
      if (maker.host != QSysInfo::machineHostName().toUtf8()) {
        if (!overOtherHost) {
          otherHost_ = QString::fromUtf8(maker.host);
          state_ = State::OtherHost;
          return;
        }
      } else {
        const QByteArray boot = QSysInfo::bootUniqueId();
        const bool sameBoot = maker.boot.isEmpty() || boot.isEmpty() || maker.boot == boot;
        if (sameBoot && StillRunning(maker.pid, maker.program)) {
          state_ = State::HeldElsewhere;
          return;
        }
      }
    }
    // Stale, or the other host's and the player said to start anyway. Taken
    // away only if it still holds what was judged: another copy may just
    // have replaced it.
    const FileBytes again = ReadFileCapped(path, kLockFileCap, OverCap::FirstPart);
    if (again.status != read.status || again.bytes != read.bytes) continue;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return;  // Unavailable
  }
}

QString LockInTheWayText(const FolderLock::Obstacle& obstacle) {
  using Thing = FolderLock::Thing;
  // Each thing as itself and as the end of a link.
  static const struct {
    Thing thing;
    const char* itself;
    const char* linked;
  } kNames[] = {
      {Thing::Pipe, QT_TRANSLATE_NOOP("FolderLock", "a named pipe"),
       QT_TRANSLATE_NOOP("FolderLock", "a link to a named pipe")},
      {Thing::Device, QT_TRANSLATE_NOOP("FolderLock", "a device"),
       QT_TRANSLATE_NOOP("FolderLock", "a link to a device")},
      {Thing::Folder, QT_TRANSLATE_NOOP("FolderLock", "a folder"),
       QT_TRANSLATE_NOOP("FolderLock", "a link to a folder")},
      {Thing::Socket, QT_TRANSLATE_NOOP("FolderLock", "a socket"),
       QT_TRANSLATE_NOOP("FolderLock", "a link to a socket")},
      {Thing::Other, QT_TRANSLATE_NOOP("FolderLock", "something that is no file"),
       QT_TRANSLATE_NOOP("FolderLock", "a link to something that is no file")},
  };
  QString what = Translate(QT_TRANSLATE_NOOP("FolderLock", "a link that leads nowhere"));
  if (!obstacle.leadsNowhere) {
    for (const auto& name : kNames)
      if (name.thing == obstacle.thing) what = Translate(obstacle.link ? name.linked : name.itself);
  }
  return Translate(QT_TRANSLATE_NOOP(
                       "FolderLock",
                       "Quorvale cannot keep its lock in this folder: %1 there is not a file but "
                       "%2. Nothing has been changed. Move it out of the way and start Quorvale "
                       "again."))
      .arg(QString::fromLatin1(kLockFile), what);
}

QString LockOtherHostQuestion(const QString& host) {
  return Translate(
             QT_TRANSLATE_NOOP("FolderLock",
                               "Quorvale may be running on %1 with this folder. Start anyway?"))
      .arg(host);
}

}  // namespace quorvale
