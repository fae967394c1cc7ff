// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player is told about their files. Every save reports its outcome
// here, from whichever thread made it; the window takes what is to be told and
// shows it over the game, which goes on. A save that fails is told once: the
// same file failing again says nothing more until it has been saved
// successfully once, after which a new failure is told again. A damaged file
// that was set aside is told once, with the name it now has.
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace quorvale {

struct FileNotice {
  enum class Kind {
    NotSaved,  // `file` could not be saved, for the reason `error`
    SetAside,  // `file` was damaged and now lies aside as `newName`
    NotRead,   // `file` is there but could not be read (`error`): it is kept
               // as it is, and the game goes on without it
  };
  Kind kind = Kind::NotSaved;
  std::string file;  // as the player knows it: "game.sav", "records.dat" ...
  int error = 0;     // NotSaved: the system's error number
  std::string newName;

  bool operator==(const FileNotice&) const = default;
};

class SaveNotices {
 public:
  // The outcome of one save of `file`: 0 for success, else the error number.
  void Saved(const std::string& file, int error);
  // `file` was damaged and set aside as `newName` (nothing is told when the
  // rename failed and `newName` is empty: the file is then kept as it was).
  void SetAside(const std::string& file, const std::string& newName);
  // `file` could not be read for the reason `error` and is kept as it is
  // (nothing is told for 0).
  void NotRead(const std::string& file, int error);
  // What is to be told now, oldest first; each notice is handed out once.
  std::vector<FileNotice> Take();

 private:
  std::mutex mutex_;
  std::set<std::string> failing_;  // told, and not saved since
  std::vector<FileNotice> pending_;
};

}  // namespace quorvale
