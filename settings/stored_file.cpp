// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/stored_file.h"

#include <cerrno>
#include <cstdio>

namespace quorvale {

// Gathers the file in chunks and sorts the outcome into four kinds; only Read hands back bytes.
StoredBytes ReadStoredBytes(const std::string& path, size_t largest) {
  StoredBytes result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // There but unreadable: the player's file stays untouched.
    result.kind = errno == ENOENT ? StoredBytes::Kind::Missing : StoredBytes::Kind::Unreadable;
    return result;
  }
  char buffer[4096];
  size_t got;
  // Size is tested before each read: with largest 5000, two full chunks give 8192 bytes and
  // reading stops there.
  while (result.bytes.size() <= largest && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    result.bytes.append(buffer, got);
  // fread returns 0 at an error as at the end, so this must be asked before fclose.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed)
    result.kind = StoredBytes::Kind::Unreadable;
  else
    result.kind =
        result.bytes.size() <= largest ? StoredBytes::Kind::Read : StoredBytes::Kind::TooLarge;
  if (result.kind != StoredBytes::Kind::Read) result.bytes.clear();
  return result;
}

}  // namespace quorvale
