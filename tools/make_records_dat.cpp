// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the first records.dat, the one a new player finds: modest scores, so
// the first good games make it onto every table.
//   make_records_dat assets/records.dat
#include <cstdio>
#include <string>

#include "records/records_file.h"

namespace {

struct Entry {
  const char* name;  // Windows-1251 bytes
  int points;
};

// Best first, per difficulty. The Cyrillic names are spelled as their
// Windows-1251 bytes because that is how the file stores them.
const Entry kTables[quorvale::kSections][quorvale::kEntries] = {
    {{"Marta", 412},
     {"\xC2\xE5\xF0\xE0", 365},
     {"Oskar", 318},
     {"Lina", 260},
     {"Tobias", 214},
     {"\xC4\xE8\xEC\xE0", 171},
     {"Greta", 125},
     {"Pim", 84},
     {"Nadia", 47},
     {"Bruno", 21}},
    {{"Ilse", 268},
     {"Felix", 231},
     {"\xD1\xEE\xED\xFF", 190},
     {"Hugo", 152},
     {"Mila", 118},
     {"Arno", 87},
     {"Wren", 60},
     {"Kasper", 38},
     {"Ada", 22},
     {"Rolf", 11}},
    {{"Clara", 164},
     {"Jonas", 133},
     {"Yara", 104},
     {"\xC3\xEE\xF8\xE0", 79},
     {"Edda", 58},
     {"Viggo", 41},
     {"Lotte", 27},
     {"Sven", 16},
     {"Mara", 8},
     {"Otto", 3}},
    {{"Quill", 96},
     {"Runa", 74},
     {"Bram", 55},
     {"Tilde", 39},
     {"Juno", 26},
     {"Emil", 17},
     {"Frida", 10},
     {"Knut", 5},
     {"Hanne", 2},
     {"Ivo", 0}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <records.dat>\n", argv[0]);
    return 2;
  }
  quorvale::RecordTable recs;
  for (int s = 1; s <= quorvale::kSections; ++s)
    for (int e = 1; e <= quorvale::kEntries; ++e) {
      recs.Name(s, e) = kTables[s - 1][e - 1].name;
      recs.Points(s, e) = std::to_string(kTables[s - 1][e - 1].points);
    }
  quorvale::Random random;
  quorvale::WriteRecords(recs, random, argv[1]);
  if (quorvale::ReadRecords(argv[1]) != recs) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
