// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per player folder. Two copies on the same folder would each keep
// their own game and statistics and overwrite the other's files, so the first
// holds a lock file there for its whole run, and a second one started on the
// folder leaves it alone. The lock of a copy that was killed or crashed is
// taken over at the next start, without a question; so is a lock that names
// no copy at all (empty, as a power cut between making and writing it leaves
// it, unreadable, or garbage). The lock file holds the maker's process
// number, program name and host, one a line, as QLockFile writes them.
//
// Nothing at the lock's place is ever waited on: it is looked at without
// following it first, and only a regular file is opened (ReadFileCapped).
#include <QByteArray>
#include <QString>

namespace quorvale {

inline constexpr const char* kLockFile = "quorvale.lock";

class FolderLock {
 public:
  enum class State {
    Held,           // this copy holds the folder
    HeldElsewhere,  // another running copy on this host holds it
    OtherHost,      // a copy on another host (otherHost()) may hold it: ask,
                    // then TakeOver() or leave it
    InTheWay,       // no lock file but something else stands there
                    // (inTheWay() says what): nothing was touched
    Unavailable,    // no lock can be made there (a read-only folder): play
                    // goes on without one, and saves there fail and are told
  };
  // What stands at the lock's place when it is InTheWay.
  enum class Thing { Pipe, Device, Folder, Socket, Other };
  struct Obstacle {
    Thing thing = Thing::Other;
    bool link = false;          // a symbolic link to `thing`
    bool leadsNowhere = false;  // a link to nothing at all
  };

  // Tries once, without waiting, to take the lock of `folder`.
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // OtherHost: the host the lock names.
  const QString& otherHost() const { return otherHost_; }
  // InTheWay: what stands there.
  const Obstacle& inTheWay() const { return obstacle_; }
  // OtherHost, once the player chose to start anyway: the other host's lock
  // is replaced by this copy's. The state is then Held (or what the new
  // attempt found).
  void TakeOver();

 private:
  void Take(bool overOtherHost);

  QString path_;
  QString otherHost_;
  Obstacle obstacle_;
  QByteArray written_;  // what this copy wrote there, while Held
  State state_ = State::Unavailable;
};

// The sentence that tells the player what stands at the lock's place.
QString LockInTheWayText(const FolderLock::Obstacle& obstacle);
// The question asked for a lock made on another host.
QString LockOtherHostQuestion(const QString& host);

}  // namespace quorvale
