// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/records_file.h"

#include <stdexcept>
#include <utility>

#include "game/safe_read.h"
#include "records/kodirovka.h"
#include "settings/set_aside.h"
#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

int DifficultyNumber(const std::string& word) { return DifficultyIndex(word) + 1; }

std::string& RecordTable::At(int section, int entry, int field) {
  return const_cast<std::string&>(static_cast<const RecordTable&>(*this).At(section, entry, field));
}

const std::string& RecordTable::At(int section, int entry, int field) const {
  if (section < 1 || section > kSections || entry < 1 || entry > kEntries || field < 1 || field > 2)
    throw std::out_of_range("records table index");
  return recs_[section - 1][entry - 1][field - 1];
}

RecordTable ReadRecords(const std::string& path) {
  // A file that is no regular file or is far too large reads as a missing
  // one; the next record sets it aside (WriteRecords).
  return RecordsFromBytes(ReadFileCapped(path, kRecordsFileCap).bytes);
}

RecordTable RecordsFromBytes(std::string_view bytes) {
  RecordTable recs;
  TextLineReader in(bytes);
  for (int s = 1; s <= kSections; ++s) {
    in.NextLine();  // header: its number plays no part in reading
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = DecodeLine(in.NextLine());
      recs.Points(s, e) = DecodeLine(in.NextLine());
    }
  }
  return recs;
}

std::string FormatRecords(const RecordTable& recs, Random& random) {
  std::string text;
  text.reserve(kRecordLines * (kStoredLineLength + 2));
  const auto put = [&](const std::string& line) {
    AppendEncodedLine(text, line, random);
    text += "\r\n";
  };
  for (int s = 1; s <= kSections; ++s) {
    // Built by appending: GCC 12 at -O3 misreads the inlined
    // "[" + std::to_string(s) as an overlapping copy (-Wrestrict).
    std::string header(1, '[');
    header += std::to_string(s);
    header += ']';
    put(header);
    for (int e = 1; e <= kEntries; ++e) {
      put(recs.Name(s, e));
      put(recs.Points(s, e));
    }
  }
  return text;
}

RecordsWrite WriteRecords(const RecordTable& recs, Random& random, const std::string& path) {
  RecordsWrite result;
  // A damaged file is kept aside rather than overwritten: it may be the only
  // copy of a table the player had.
  if (ReadFileCapped(path, kRecordsFileCap).status == FileBytes::Status::Damaged)
    result.setAsideAs = SetAside(path);
  result.saved = WriteFileReplacing(path, FormatRecords(recs, random));
  return result;
}

}  // namespace quorvale
