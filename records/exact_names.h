// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of records.dat as the players typed them. records.dat holds each
// name in Windows-1251 (transliterated where the code page lacks a letter);
// names.dat, beside it, keeps the exact name of each row in UTF-8, tied to the
// row by its difficulty, place, points and stored name, and the name typed
// last, which the new-record dialog offers again after a restart. A row whose
// stored name or points no longer match (records.dat edited, replaced or
// written by an older game) shows its stored name.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale names 1
//   last <name>                           at most once
//   <section> <place> <points> <name>     section 1..4, place 1..10, each row once
// A name is the rest of its line after one blank: well-formed UTF-8 of at
// most 30 characters without control characters (it may be empty). Points
// are decimal as records.dat writes them. Rows stand in the order of their
// section and place. A file that breaks any rule is damaged as a whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ranking.h"
#include "records/records_file.h"
#include "settings/stored_file.h"

namespace quorvale {

inline constexpr const char* kExactNamesFile = "names.dat";
inline constexpr const char* kExactNamesVersionLine = "Quorvale names 1";
inline constexpr size_t kNameCharacters = 30;  // as records.dat keeps at most

// A typed name as it is kept: control characters dropped, bytes that are not
// UTF-8 replaced, cut to its first 30 characters.
std::string ExactNameOf(std::string_view typedUtf8);

// What records.dat stores for an exact name: its closest Windows-1251 form,
// cleaned and cut as every stored name is.
std::string StoredFormOf(std::string_view exactUtf8);

struct ExactRow {
  int section = 0;  // 1..4
  int place = 0;    // 1..10
  std::string points;
  std::string name;  // UTF-8
  bool operator==(const ExactRow&) const = default;
};

struct ExactNames {
  std::optional<std::string> last;  // the name typed last
  std::vector<ExactRow> rows;       // ordered by section, then place

  // The exact name of row (section, place) of `table` while that row still
  // holds it; nullopt otherwise.
  std::optional<std::string> NameOf(const RecordTable& table, int section, int place) const;

  // A record entered at `place` of the table read as `before`: the rows of
  // its section at or below the place move down one (the tenth drops out),
  // rows that no longer match `before` are dropped, the new row gets `name`
  // (an ExactNameOf) and `points`, and `name` becomes the last one typed.
  void Record(const RecordTable& before, const RecordPlace& place, const std::string& name,
              const std::string& points);

  bool operator==(const ExactNames&) const = default;
};

// The file's bytes.
std::string FormatExactNames(const ExactNames& names);

// The names from a file's bytes; nullopt when they are damaged in any way.
std::optional<ExactNames> ParseExactNames(std::string_view bytes);

// Reads `path`. A missing or unreadable file gives no names; a damaged one is
// set aside and gives none. `detail`, when given, hears which.
ExactNames LoadExactNames(const std::string& path, StoredLoadDetail* detail = nullptr);

// Writes the whole file, crash-safe. False when the save failed.
bool SaveExactNames(const ExactNames& names, const std::string& path);

// names.dat in the folder of `recordsPath`.
std::string ExactNamesPathBeside(const std::string& recordsPath);

}  // namespace quorvale
