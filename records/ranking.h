// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a finished game's score enters the records table: the part of the
// new-record dialog's CheckNewRecord that needs no window. The dialog reads the
// file, calls RankScore, shows itself only for a record, and on Enter calls
// StoreName and WriteRecords.
#include <cstdint>
#include <string>

#include "records/records_file.h"

namespace quorvale {

inline constexpr int kMaxNameLength = 30;

struct RecordPlace {
  bool IsRecord = false;
  int32_t DiffNo = 0;  // 1..4; 0 when the difficulty is none of the four words
  int32_t Place = 0;   // 1..10 when IsRecord
};

// Ranks `score` in the section of `difficulty`. For a record it makes room in
// `recs` (entries from Place down move one place lower, the tenth is dropped)
// and puts the decimal text of the score at Place; the name at Place stays the
// old one until StoreName. A score equal to one in the table goes below it, so
// a score equal to the tenth does not enter. A points text that is not a
// decimal integer (an empty one included) is lower than every score. A
// difficulty outside the four words ranks nothing and leaves `recs` alone.
RecordPlace RankScore(RecordTable& recs, const std::string& difficulty, int32_t score);

// Puts CleanName(name) at the place found by RankScore; does nothing when
// `place` is no record.
void StoreName(RecordTable& recs, const RecordPlace& place, const std::string& name);

// A name as it may be stored: Windows-1251 bytes with every control character
// (codes below 32) dropped, then cut to 30 bytes. Such a name can never break
// a line of records.dat.
std::string CleanName(const std::string& cp1251);

}  // namespace quorvale
