// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file of the player's folder without trusting it: a named pipe, a
// device or a file of gigabytes must neither stop the game nor fill its
// memory. Every reader of the game's own files comes through here.
#include <cstddef>
#include <string>

namespace quorvale {

struct FileBytes {
  enum class Status {
    Read,        // `bytes` holds the file (or its first `cap` bytes, see below)
    Missing,     // no file of that name
    Damaged,     // not a regular file (pipe, device, folder), or larger than the cap
    Unreadable,  // there, but it cannot be opened or read (permission, I/O error)
  };
  Status status = Status::Missing;
  std::string bytes;
  int error = 0;  // the system's error number for Unreadable
};

// What a reader does with a file larger than its cap.
enum class OverCap {
  Damaged,    // the file is damaged as a whole
  FirstPart,  // only the first `cap` bytes are read (text past them is never read anyway)
};

// Reads the regular file `path` (a symbolic link is followed), never waiting
// on it: the file is opened without blocking, and anything but a regular
// file is Damaged without a byte read. At most cap + 1 bytes are ever held.
FileBytes ReadFileCapped(const std::string& path, size_t cap, OverCap overCap = OverCap::Damaged);

}  // namespace quorvale
