// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// names.dat reader on arbitrary bytes. Properties: whatever it accepts is
// written back as it was read (but for CR before LF), every name in it has a
// Windows-1251 form that records.dat can hold, and a record placed into it
// keeps it readable. (What the game does with a refused file, set it aside,
// the unit tests cover on real files.)
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "records/exact_names.h"
#include "records/ranking.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<ExactNames> parsed = ParseExactNames(bytes);

  if (!parsed) return 0;
  fuzz::Check(ParseExactNames(FormatExactNames(*parsed)) == parsed, "a rewrite changed it");

  // The table the rows describe, then a record from the input's first bytes.
  RecordTable table;
  for (const ExactRow& row : parsed->rows) {
    const std::string stored = StoredFormOf(row.name);
    fuzz::Check(CleanName(stored) == stored, "a stored form records.dat cannot hold");
    table.Name(row.section, row.place) = stored;
    table.Points(row.section, row.place) = row.points;
    fuzz::Check(parsed->NameOf(table, row.section, row.place) == row.name, "a row lost its name");
  }
  const auto byte = [&](size_t i) { return size > i ? data[i] : uint8_t{0}; };
  const RecordPlace place{true, 1 + byte(0) % kSections, 1 + byte(1) % kEntries};
  ExactNames recorded = *parsed;
  recorded.Record(table, place, ExactNameOf(bytes.substr(0, 40)), std::to_string(byte(2)));
  fuzz::Check(ParseExactNames(FormatExactNames(recorded)) == recorded,
              "names after a record do not read back");
  return 0;
}
