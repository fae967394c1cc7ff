// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// records.dat: four sections (easy, normal, hard, expert), each a header line
// "[n]" and ten entries of a name line and a points line, best first; 84 lines,
// every one scrambled by kodirovka, every one ended by CR LF.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/random.h"
#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr int kSections = 4;  // difficulty numbers 1..4
static_assert(static_cast<size_t>(kSections) == kDifficultyWords.size(),
              "one section per difficulty word");
inline constexpr int kEntries = 10;                                  // places 1..10, 1 the best
inline constexpr int kRecordLines = kSections * (1 + 2 * kEntries);  // 84

// "easy" 1, "normal" 2, "hard" 3, "expert" 4, exact and case-sensitive;
// 0 for any other word (no section belongs to it).
int DifficultyNumber(const std::string& word);

// The table as read from the file. Indexes count from 1 as the file does:
// Name(s, e) / Points(s, e) for section s 1..4 and entry e 1..10; At(s, e, f)
// with f 1 for the name and 2 for the points. Out-of-range indexes throw
// std::out_of_range. Points stay text; only the ranking reads them as numbers.
class RecordTable {
 public:
  std::string& At(int section, int entry, int field);
  const std::string& At(int section, int entry, int field) const;

  std::string& Name(int section, int entry) { return At(section, entry, 1); }
  const std::string& Name(int section, int entry) const { return At(section, entry, 1); }
  std::string& Points(int section, int entry) { return At(section, entry, 2); }
  const std::string& Points(int section, int entry) const { return At(section, entry, 2); }

  bool operator==(const RecordTable&) const = default;

 private:
  std::array<std::array<std::array<std::string, 2>, kEntries>, kSections> recs_{};
};

inline constexpr const char* kRecordsFile = "records.dat";
// What is read of the file at most: a whole table is under 3 KiB, so a larger
// file is no table of ours (damaged).
inline constexpr size_t kRecordsFileCap = 16 * 1024;

// Reads all 84 lines. Header lines are skipped without decoding. A missing or
// short file and empty lines give empty texts; so does a damaged file (no
// regular file, or larger than kRecordsFileCap). Nothing is reported.
RecordTable ReadRecords(const std::string& path = kRecordsFile);
// The same from a file's bytes.
RecordTable RecordsFromBytes(std::string_view bytes);

struct RecordsWrite {
  WriteResult saved;
  std::string setAsideAs;  // the name a damaged file was set aside under, or empty
};
// Writes the whole table, every line through EncodeLine (which reseeds
// `random`). The old file is replaced only once the new one is complete on
// disk, so a crash or a full disk mid-write leaves the previous table whole.
// A link, the file's mode and a read-only file are kept as WriteFileReplacing
// describes. A damaged file there (see ReadRecords) is set aside first.
RecordsWrite WriteRecords(const RecordTable& recs, Random& random,
                          const std::string& path = kRecordsFile);

// The bytes WriteRecords puts in the file.
std::string FormatRecords(const RecordTable& recs, Random& random);

}  // namespace quorvale
