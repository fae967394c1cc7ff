// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/exact_names.h"

#include <algorithm>

#include "records/transliteration.h"
#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Far above the largest good file (forty rows of 30 four-byte characters).
constexpr size_t kLargestFile = 16 * 1024;
constexpr std::string_view kLastKey = "last";

// Covers the C0 range, DEL and the C1 range U+0080 to U+009F. Line breaks fall under it, so a name
// can't split its line in the file.
bool ControlCharacter(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0); }

// A name as the file may hold it.
bool ValidName(std::string_view name) {
  // Decoding replaces malformed bytes, so encoding again gives different text and exposes them.
  // The limit counts code points, not bytes.
  const std::u32string text = DecodeUtf8(name);
  if (text.size() > kNameCharacters || EncodeUtf8(text) != name) return false;
  return std::none_of(text.begin(), text.end(), ControlCharacter);
}

// Plain decimal as records.dat writes points: "-12", "0", "345".
bool CanonicalPoints(const std::string& text) {
  // The round trip refuses other spellings of a number, such as "007" or "-0". Holds compares
  // points as text, so each value needs one spelling.
  const std::optional<int32_t> value = ParseDecimal32(text);
  return value && std::to_string(*value) == text;
}

// A small number 1..max of plain digits.
std::optional<int> SmallNumber(std::string_view text, int max) {
  // Refuses "0" and "01" but lets "10" through. Two digits at most also keep the sum below from
  // overflowing.
  if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// Splits off the text before the next blank; nullopt when there is no blank.
std::optional<std::string_view> TakeWord(std::string_view& line) {
  // The line is left untouched when there is no blank. Two blanks in a row yield an empty word,
  // which the number checks then refuse.
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view word = line.substr(0, blank);
  line.remove_prefix(blank + 1);
  return word;
}

// Strict order: two rows with the same section and place are not before one another, which is how
// the parser catches duplicates.
bool Before(const ExactRow& a, const ExactRow& b) {
  return a.section != b.section ? a.section < b.section : a.place < b.place;
}

bool Holds(const RecordTable& table, const ExactRow& row) {
  // The range is checked before the table is asked, because rows can also be filled in by callers
  // and not just by the parser.
  if (row.section < 1 || row.section > kSections || row.place < 1 || row.place > kEntries)
    return false;
  return table.Points(row.section, row.place) == row.points &&
         table.Name(row.section, row.place) == StoredFormOf(row.name);
}

}  // namespace

std::string ExactNameOf(std::string_view typedUtf8) {
  std::u32string text = DecodeUtf8(typedUtf8);
  // Dropped before the cut, so control characters don't use up any of the 30 places.
  std::erase_if(text, ControlCharacter);
  if (text.size() > kNameCharacters) text.resize(kNameCharacters);
  return EncodeUtf8(text);
}

std::string StoredFormOf(std::string_view exactUtf8) {
  return CleanName(TransliterateToCp1251(exactUtf8));
}

std::optional<std::string> ExactNames::NameOf(const RecordTable& table, int section,
                                              int place) const {
  for (const ExactRow& row : rows)
    if (row.section == section && row.place == place && Holds(table, row)) return row.name;
  return std::nullopt;
}

void ExactNames::Record(const RecordTable& before, const RecordPlace& place,
                        const std::string& name, const std::string& points) {
  std::vector<ExactRow> kept;
  for (ExactRow row : rows) {
    // Matched at the old place against the table as it was before the new record, so this must
    // come before the shift below.
    if (!Holds(before, row)) continue;
    if (place.IsRecord && row.section == place.DiffNo && row.place >= place.Place) {
      // A new record at place 3 moves 3 to 4 and 9 to 10, while 10 becomes 11 and is dropped.
      // Places 1 and 2 stay.
      if (++row.place > kEntries) continue;
    }
    kept.push_back(std::move(row));
  }
  if (place.IsRecord) kept.push_back({place.DiffNo, place.Place, points, name});
  std::sort(kept.begin(), kept.end(), Before);
  rows = std::move(kept);
  // Remembered even when the place is no record.
  last = name;
}

std::string FormatExactNames(const ExactNames& names) {
  std::string text = kExactNamesVersionLine;
  text += '\n';
  // An empty last name is still written, as the key and a blank, and reads back as an empty name;
  // no line at all means none was typed.
  if (names.last) {
    text += kLastKey;
    text += ' ';
    text += *names.last;
    text += '\n';
  }
  for (const ExactRow& row : names.rows) {
    text += std::to_string(row.section) + ' ' + std::to_string(row.place) + ' ' + row.points + ' ' +
            row.name + '\n';
  }
  return text;
}

std::optional<ExactNames> ParseExactNames(std::string_view bytes) {
  if (bytes.size() > kLargestFile) return std::nullopt;
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    // A file cut off in the middle of its last line is refused here instead of yielding a
    // shortened name.
    if (end == std::string_view::npos) return std::nullopt;  // every line ends
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes.remove_prefix(end + 1);
  }
  // An empty file has no version line and so counts as damaged.
  if (lines.empty() || lines[0] != kExactNamesVersionLine) return std::nullopt;
  ExactNames names;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    const std::optional<std::string_view> first = TakeWord(line);
    if (!first) return std::nullopt;
    // The key can't be mistaken for a row, whose first word must be a number.
    if (*first == kLastKey) {
      // Once, and before the rows.
      if (names.last || !names.rows.empty() || !ValidName(line)) return std::nullopt;
      names.last = std::string(line);
      continue;
    }
    const std::optional<int> section = SmallNumber(*first, kSections);
    // Each TakeWord shortens the line, so the order of these calls matters: after place and
    // points, what is left is the name, blanks included.
    const std::optional<std::string_view> placeWord = TakeWord(line);
    const std::optional<std::string_view> pointsWord = TakeWord(line);
    if (!section || !placeWord || !pointsWord || !ValidName(line)) return std::nullopt;
    const std::optional<int> place = SmallNumber(*placeWord, kEntries);
    // The 0 only fills the field until the next check, which refuses the file if place was
    // missing.
    ExactRow row{*section, place.value_or(0), std::string(*pointsWord), std::string(line)};
    if (!place || !CanonicalPoints(row.points)) return std::nullopt;
    // Each row must come strictly after the one before: 1 10 then 2 1 passes, 2 3 twice does not.
    if (!names.rows.empty() && !Before(names.rows.back(), row)) return std::nullopt;
    names.rows.push_back(std::move(row));
  }
  return names;
}

ExactNames LoadExactNames(const std::string& path, StoredLoadDetail* detail) {
  // Damaged: kept aside for the player; the stored names show meanwhile.
  // Unreadable: left as it is.
  std::optional<ExactNames> names;
  LoadStoredFile(path, kLargestFile, ParseExactNames, names, detail);
  // Without a parsed file the result has no rows and no last name, so callers need no separate
  // failure path.
  return names.value_or(ExactNames{});
}

bool SaveExactNames(const ExactNames& names, const std::string& path) {
  return WriteFileReplacing(path, FormatExactNames(names)).ok();
}

std::string ExactNamesPathBeside(const std::string& recordsPath) {
  const size_t slash = recordsPath.rfind('/');
  if (slash == std::string::npos) return kExactNamesFile;
  // Keeps the slash: "saves/records.dat" gives "saves/names.dat". A path without one gives the
  // bare file name.
  return recordsPath.substr(0, slash + 1) + kExactNamesFile;
}

}  // namespace quorvale
