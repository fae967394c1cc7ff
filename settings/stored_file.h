// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading one of the small files of the player's own state (the daily runs,
// the par cache): read whole and bounded, parsed from its bytes, and set aside
// when damaged, so the game starts that file afresh and the player's old one
// is kept beside it.
#include <cstddef>
#include <optional>
#include <string>

#include "settings/set_aside.h"

namespace quorvale {

enum class StoredLoad {
  Missing,   // no file yet: start empty
  Read,      // the file's content
  SetAside,  // a damaged file was renamed aside: start empty
  Kept,      // the file could not be read or set aside: start empty, and save
             // nothing this run, so the file stays as it is
};

// The bytes of `path` when it holds at most `largest` of them; otherwise why
// not (no such file, unreadable, or larger).
struct StoredBytes {
  enum class Kind { Missing, Unreadable, TooLarge, Read } kind = Kind::Missing;
  std::string bytes;
};
StoredBytes ReadStoredBytes(const std::string& path, size_t largest);

// Reads `path` and parses it with `parse` (bytes -> std::optional<T>); a file
// larger than `largest` or refused by `parse` is set aside, under the name
// left in *setAsideAs when given (empty when nothing was set aside).
template <class T, class Parse>
StoredLoad LoadStoredFile(const std::string& path, size_t largest, Parse parse,
                          std::optional<T>& out, std::string* setAsideAs = nullptr) {
  out.reset();
  if (setAsideAs != nullptr) setAsideAs->clear();
  StoredBytes read = ReadStoredBytes(path, largest);
  switch (read.kind) {
    case StoredBytes::Kind::Missing: return StoredLoad::Missing;
    case StoredBytes::Kind::Unreadable: return StoredLoad::Kept;
    case StoredBytes::Kind::Read:
      out = parse(read.bytes);
      if (out) return StoredLoad::Read;
      break;
    case StoredBytes::Kind::TooLarge: break;
  }
  const std::string newName = SetAside(path);
  if (setAsideAs != nullptr) *setAsideAs = newName;
  return newName.empty() ? StoredLoad::Kept : StoredLoad::SetAside;
}

}  // namespace quorvale
