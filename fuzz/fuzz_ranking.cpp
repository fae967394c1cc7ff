// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking of a finished game on arbitrary tables: tables read from any
// records.dat, and tables of any texts at all (the dialogs hold both). Checks
// what ranking promises (where the score goes, what moves, what stays), that
// a section in order stays in order, and that the table written after the
// name is stored reads back the same (texts cleaned as the writer relies on).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <utility>

#include "fuzz/fuzz_support.h"
#include "records/kodirovka.h"
#include "records/ranking.h"
#include "records/records_file.h"
#include "settings/text_file.h"

using namespace quorvale;

namespace {

const char* const kWords[] = {"easy", "normal", "hard", "expert", "Easy", "", "hard "};

QUORVALE_FUZZ_ORACLE bool InOrder(const RecordTable& t, int s) {
  for (int e = 1; e <= kEntries; ++e) {
    const auto p = ParseDecimal32(t.Points(s, e));
    if (!p) return false;
    if (e > 1 && *ParseDecimal32(t.Points(s, e - 1)) < *p) return false;
  }
  return true;
}

QUORVALE_FUZZ_ORACLE bool SameEntry(const RecordTable& a, int s, int e, const RecordTable& b, int t,
                                    int f) {
  return a.Name(s, e) == b.Name(t, f) && a.Points(s, e) == b.Points(t, f);
}

// What ranking promises: where the score goes, what moves, what stays.
QUORVALE_FUZZ_ORACLE void CheckRanked(const RecordTable& before, const RecordTable& recs,
                                      const std::string& difficulty, int32_t score,
                                      const RecordPlace& place) {
  fuzz::Check(place.DiffNo == DifficultyNumber(difficulty), "wrong section");
  if (!place.IsRecord) {
    fuzz::Check(recs == before, "no record, yet the table changed");
  } else {
    const int s = place.DiffNo;
    fuzz::Check(s >= 1 && s <= kSections && place.Place >= 1 && place.Place <= kEntries,
                "record outside the table");
    fuzz::Check(recs.Points(s, place.Place) == std::to_string(score),
                "the score is not at its place");
    fuzz::Check(recs.Name(s, place.Place) == before.Name(s, place.Place), "the name moved early");
    for (int e = 1; e <= kEntries; ++e) {
      if (e < place.Place)
        fuzz::Check(SameEntry(recs, s, e, before, s, e), "an entry above the record changed");
      if (e > place.Place)
        fuzz::Check(SameEntry(recs, s, e, before, s, e - 1),
                    "an entry below the record did not move down by one");
    }
    for (int other = 1; other <= kSections; ++other)
      for (int e = 1; e <= kEntries && other != s; ++e)
        fuzz::Check(SameEntry(recs, other, e, before, other, e), "another section changed");
  }
  if (place.DiffNo != 0 && InOrder(before, place.DiffNo)) {
    const int s = place.DiffNo;
    fuzz::Check(place.IsRecord == (score > *ParseDecimal32(before.Points(s, kEntries))),
                "record decision on an ordered section");
    fuzz::Check(InOrder(recs, s), "an ordered section lost its order");
    if (place.IsRecord && place.Place > 1)
      fuzz::Check(*ParseDecimal32(recs.Points(s, place.Place - 1)) >= score, "a tie went above");
  }
}

QUORVALE_FUZZ_ORACLE void CheckStoredName(const RecordTable& recs, const RecordPlace& place,
                                          const std::string& name) {
  if (!place.IsRecord) return;
  const std::string& stored = recs.Name(place.DiffNo, place.Place);
  fuzz::Check(stored == CleanName(name), "the stored name is not the cleaned one");
  fuzz::Check(stored.size() <= static_cast<size_t>(kMaxNameLength), "the stored name is too long");
  for (const char c : stored)
    fuzz::Check(static_cast<uint8_t>(c) >= 32, "a control character was stored");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool fromFile = in.ConsumeBool();
  const std::string difficulty = in.PickValueInArray(kWords);
  const int32_t score = in.ConsumeIntegral<int32_t>();
  fuzz::FrontReader front(in, data);
  const std::string name = front.Text(64);

  RecordTable recs;
  if (fromFile) {
    recs = RecordsFromBytes(front.Rest());
  } else {
    // Points mostly numbers, so the comparisons get exercised; sometimes anything.
    for (int s = 1; s <= kSections; ++s)
      for (int e = 1; e <= kEntries; ++e) {
        recs.Name(s, e) = front.Text(40);
        recs.Points(s, e) =
            in.ConsumeBool() ? std::to_string(in.ConsumeIntegral<int32_t>()) : front.Text(12);
      }
  }
  const RecordTable before = recs;

  const RecordPlace place = RankScore(recs, difficulty, score);
  CheckRanked(before, recs, difficulty, score, place);
  StoreName(recs, place, name);
  CheckStoredName(recs, place, name);

  // What goes to disk, which only a record writes: a table from a file and a
  // fresh record need no cleaning; texts of unknown origin get the cleaning
  // names get.
  if (!place.IsRecord) return 0;
  RecordTable expected = std::move(recs);
  if (!fromFile)
    for (int s = 1; s <= kSections; ++s)
      for (int e = 1; e <= kEntries; ++e)
        for (int f = 1; f <= 2; ++f) expected.At(s, e, f) = CleanName(expected.At(s, e, f));
  Random random([] { return 99u; });
  fuzz::Check(RecordsFromBytes(FormatRecords(expected, random)) == expected,
              "the written table does not read back");
  return 0;
}
