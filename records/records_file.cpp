// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/records_file.h"

#include <stdexcept>

#include "records/kodirovka.h"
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
  RecordTable recs;
  TextLineReader in(path);
  for (int s = 1; s <= kSections; ++s) {
    in.ReadLine();  // header: its number plays no part in reading
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = DecodeLine(in.ReadLine());
      recs.Points(s, e) = DecodeLine(in.ReadLine());
    }
  }
  return recs;
}

std::string FormatRecords(const RecordTable& recs, Random& random) {
  std::string text;
  text.reserve(kRecordLines * (kStoredLineLength + 2));
  const auto put = [&](const std::string& line) {
    text += EncodeLine(line, random);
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

void WriteRecords(const RecordTable& recs, Random& random, const std::string& path) {
  WriteFileReplacing(path, FormatRecords(recs, random));
}

}  // namespace quorvale
