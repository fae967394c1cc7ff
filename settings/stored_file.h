// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading one of the small files of the player's own state (statistics.dat,
// the daily runs, the par cache, preferences.cfg, names.dat): read whole and
// bounded (ReadFileCapped), parsed from its bytes, and set aside when damaged,
// so the game starts that file afresh and the player's old one is kept
// beside it.
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

#include "game/safe_read.h"
#include "settings/set_aside.h"

namespace quorvale {

enum class StoredLoad {
  Missing,   // no file yet: start empty
  Read,      // the file's content
  SetAside,  // a damaged file was renamed aside: start empty
  Kept,      // the file could not be read or set aside: start empty, and save
             // nothing this run, so the file stays as it is
};

// What became of a file beyond the outcome, for a store that tells the player.
struct StoredLoadDetail {
  std::string setAsideAs;  // SetAside: the name the damaged file now has
  int error = 0;           // Kept: the system's error number that kept it
  bool unread = false;     // Kept because the file could not be read (not damaged)
};

// Reads `path` and parses it with `parse` (bytes -> std::optional<T>). What is
// no regular file (a pipe, a device), is larger than `largest` bytes or is
// refused by `parse` is damaged, and set aside.
template <class T, class Parse>
StoredLoad LoadStoredFile(const std::string& path, size_t largest, Parse parse,
                          std::optional<T>& out, StoredLoadDetail* detail = nullptr) {
  out.reset();
  const FileBytes file = ReadFileCapped(path, largest);
  switch (file.status) {
    case FileBytes::Status::Missing: return StoredLoad::Missing;
    case FileBytes::Status::Unreadable:
      if (detail) {
        detail->error = file.error;
        detail->unread = true;
      }
      return StoredLoad::Kept;
    case FileBytes::Status::Read:
      out = parse(file.bytes);
      if (out) return StoredLoad::Read;
      break;
    case FileBytes::Status::Damaged: break;
  }
  errno = 0;
  std::string aside = SetAside(path);
  if (aside.empty()) {
    if (detail) detail->error = errno != 0 ? errno : EACCES;
    return StoredLoad::Kept;
  }
  if (detail) detail->setAsideAs = std::move(aside);
  return StoredLoad::SetAside;
}

}  // namespace quorvale
