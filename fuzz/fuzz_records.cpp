// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// records.dat reader and the line scrambler on arbitrary bytes. Properties:
// every decoded text is at most 30 bytes; a table read from any file, written
// and read again is the same table; a decoded text encodes and decodes back to
// itself.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "records/kodirovka.h"
#include "records/records_file.h"

using namespace quorvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Random random([] { return 1234567u; });

  // The bytes as one stored line.
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::string text = DecodeLine(line);
  fuzz::Check(text.size() <= static_cast<size_t>(kMaxLineText),
              "DecodeLine gave more than 30 bytes");
  const std::string encoded = EncodeLine(text, random);
  fuzz::Check(encoded.size() == static_cast<size_t>(kStoredLineLength), "EncodeLine length");
  fuzz::Check(DecodeLine(encoded) == text, "a decoded text does not come back");

  // The bytes as a whole records.dat.
  const RecordTable table = RecordsFromBytes(line);
  for (int s = 1; s <= kSections; ++s)
    for (int e = 1; e <= kEntries; ++e)
      for (int f = 1; f <= 2; ++f)
        fuzz::Check(table.At(s, e, f).size() <= static_cast<size_t>(kMaxLineText),
                    "a text read from records.dat is longer than 30 bytes");

  fuzz::Check(RecordsFromBytes(FormatRecords(table, random)) == table,
              "a table read from a file does not survive a rewrite");
  return 0;
}
