// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// records.dat for the end-to-end run, through the game's own file code:
//   e2e_records fill <records.dat> <name> <points>
//       every entry of every section gets the name and the points text
//   e2e_records show <records.dat> <section 1..4> <entry 1..10>
//       prints the entry's name on one line and its points text on the next
// Exit status 2 on bad arguments, 1 when a filled file does not read back.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "records/records_file.h"

namespace {

int Usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s fill <records.dat> <name> <points>\n"
               "       %s show <records.dat> <section> <entry>\n",
               self, self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return Usage(argv[0]);
  const std::string command = argv[1];
  const std::string path = argv[2];

  if (command == "fill") {
    quorvale::RecordTable recs;
    for (int s = 1; s <= quorvale::kSections; ++s)
      for (int e = 1; e <= quorvale::kEntries; ++e) {
        recs.Name(s, e) = argv[3];
        recs.Points(s, e) = argv[4];
      }
    quorvale::Random random;
    quorvale::WriteRecords(recs, random, path);
    if (quorvale::ReadRecords(path) != recs) {
      std::fprintf(stderr, "%s: could not write %s\n", argv[0], path.c_str());
      return 1;
    }
    return 0;
  }

  if (command == "show") {
    try {
      const quorvale::RecordTable recs = quorvale::ReadRecords(path);
      const int section = std::stoi(argv[3]), entry = std::stoi(argv[4]);
      std::printf("%s\n%s\n", recs.Name(section, entry).c_str(),
                  recs.Points(section, entry).c_str());
      return 0;
    } catch (const std::exception&) {
      return Usage(argv[0]);
    }
  }
  return Usage(argv[0]);
}
