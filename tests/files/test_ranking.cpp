// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "records/ranking.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

// Checks how a score enters a table of records: RankScore finds the place and moves lower entries
// down, StoreName then puts the player's name there, and the table is written and read back. The
// tests rank into a table built by Table() or an empty one, then compare columns, or the whole
// table where nothing may change. StoreName needs the RecordPlace that RankScore returned, so
// ranking has to come first.
const std::vector<std::string> kNormalPoints = {"100", "90", "90", "80", "70",
                                                "65",  "60", "40", "30", "20"};

// Section 2 ("normal") holds the points above with names N1..N10; the other
// sections hold other entries, so a change outside section 2 shows.
RecordTable Table() {
  RecordTable recs;
  for (int s = 1; s <= kSections; ++s)
    for (int e = 1; e <= kEntries; ++e) {
      recs.Name(s, e) = test::Join("S", std::to_string(s), "E", std::to_string(e));
      // Falls from 490 to 400, so these sections start out sorted from highest to lowest.
      recs.Points(s, e) = std::to_string(500 - 10 * e);
    }
  for (int e = 1; e <= kEntries; ++e) {
    recs.Name(2, e) = test::Join("N", std::to_string(e));
    // Entries count from 1 but the vector from 0, so kEntries must not exceed the ten values
    // listed.
    recs.Points(2, e) = kNormalPoints[e - 1];
  }
  return recs;
}

// Field 1 is the name and field 2 the points; the result keeps the order of the entries.
std::vector<std::string> Column(const RecordTable& recs, int section, int field) {
  std::vector<std::string> out;
  for (int e = 1; e <= kEntries; ++e) out.push_back(recs.At(section, e, field));
  return out;
}

using Strings = std::vector<std::string>;

struct RankCase {
  int32_t score;
  int32_t place;  // 0: no record
  Strings names;  // section 2 after ranking
  Strings points;
};

TEST(RankScoreTest, PlacesScoresInTheTable) {
  // A tie goes below its equals: 90 passes the entries at 2 and 3 and lands at 4, 80 moves to 5,
  // and the last entry, 20, drops out. That is why a score of 20 is no record here while 21 takes
  // place 10.
  const RankCase cases[] = {
      {90,
       4,
       {"N1", "N2", "N3", "N4", "N4", "N5", "N6", "N7", "N8", "N9"},
       {"100", "90", "90", "90", "80", "70", "65", "60", "40", "30"}},
      {101,
       1,
       {"N1", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"},
       {"101", "100", "90", "90", "80", "70", "65", "60", "40", "30"}},
      {21,
       10,
       {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"},
       {"100", "90", "90", "80", "70", "65", "60", "40", "30", "21"}},
      {100,
       2,
       {"N1", "N2", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"},
       {"100", "100", "90", "90", "80", "70", "65", "60", "40", "30"}},
      {20, 0, {}, {}},
      {-7, 0, {}, {}},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.score);
    const RecordTable before = Table();
    RecordTable recs = before;
    const RecordPlace place = RankScore(recs, "normal", c.score);
    // The section number is filled in even when the score is no record.
    EXPECT_EQ(place.DiffNo, 2);
    EXPECT_EQ(place.IsRecord, c.place != 0);
    if (c.place == 0) {
      EXPECT_EQ(recs, before);
      continue;
    }
    EXPECT_EQ(place.Place, c.place);
    // The old name stays at the place until the player's name is stored.
    EXPECT_EQ(Column(recs, 2, 1), c.names);
    EXPECT_EQ(Column(recs, 2, 2), c.points);
    for (int s : {1, 3, 4}) {
      EXPECT_EQ(Column(recs, s, 1), Column(before, s, 1));
      EXPECT_EQ(Column(recs, s, 2), Column(before, s, 2));
    }
  }
}

TEST(RankScoreTest, NegativeScoresCompareSigned) {
  RecordTable recs = Table();
  for (int e = 1; e <= kEntries; ++e) recs.Points(3, e) = std::to_string(40 - 10 * e);  // 30 .. -60
  RecordTable same = recs;
  EXPECT_FALSE(RankScore(same, "hard", -60).IsRecord);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // a plain negated literal.
  EXPECT_FALSE(RankScore(same, "hard", -2147483647 - 1).IsRecord);
  EXPECT_EQ(same, recs);

  const RecordPlace place = RankScore(recs, "hard", -15);
  EXPECT_TRUE(place.IsRecord);
  EXPECT_EQ(place.Place, 6);  // below -10, above -20
  EXPECT_EQ(recs.Points(3, 6), "-15");
  EXPECT_EQ(recs.Points(3, 7), "-20");
}

TEST(RankScoreTest, PointsThatAreNoNumberRankBelowEveryScore) {
  RecordTable empty;  // what a missing file reads as
  // Even the lowest 32-bit score must beat an empty entry, so empty points cannot be treated as
  // equal to that number.
  const RecordPlace first = RankScore(empty, "easy", -2147483647 - 1);
  EXPECT_TRUE(first.IsRecord);
  EXPECT_EQ(first.Place, 1);
  EXPECT_EQ(empty.Points(1, 1), "-2147483648");

  RecordTable recs = Table();  // section 1: 490 .. 400
  recs.Points(1, 6) = "";
  recs.Points(1, 7) = "$10";
  recs.Points(1, 8) = "lots";
  recs.Points(1, 9) = "";
  recs.Points(1, 10) = "";
  const RecordPlace place = RankScore(recs, "easy", 0);
  EXPECT_EQ(place.Place, 6);
  // The first entry that is no number is at 6, so 0 goes there; the texts below move down
  // unchanged, "$10" from 7 to 8, and the last empty one drops out.
  EXPECT_EQ(Column(recs, 1, 2),
            (Strings{"490", "480", "470", "460", "450", "0", "", "$10", "lots", ""}));
}

TEST(RankScoreTest, UnknownDifficultyRanksNothing) {
  for (const char* word : {"Hard", "", "expert "}) {
    RecordTable recs = Table();
    const RecordPlace place = RankScore(recs, word, 1000000);
    EXPECT_FALSE(place.IsRecord) << word;
    EXPECT_EQ(place.DiffNo, 0);
    EXPECT_EQ(recs, Table());
    // A place that is no record must make StoreName leave the table alone.
    StoreName(recs, place, "Nobody");
    EXPECT_EQ(recs, Table());
  }
}

TEST(CleanNameTest, KeepsOnlyWhatSurvivesTheFile) {
  EXPECT_EQ(CleanName("Anonymous"), "Anonymous");
  EXPECT_EQ(CleanName(""), "");
  EXPECT_EQ(CleanName(std::string(45, 'z')), std::string(30, 'z'));
  // The literal is split because a hex escape takes every hex digit that follows, and "d" is one.
  EXPECT_EQ(CleanName("a\rb\nc\x1A"
                      "d\te\x01"),
            "abcde");
  EXPECT_EQ(CleanName("\xC8\xE2\xE0\xED ?"), "\xC8\xE2\xE0\xED ?");  // Cyrillic and "?" stay
  // Control characters go first, then the cut: 30 visible characters remain.
  EXPECT_EQ(CleanName(std::string(10, '\r') + std::string(35, 'q')), std::string(30, 'q'));
}

using RankingFileTest = test::FileTest;
using test::ReadBytes;

// The path of a record from a finished game to the file: rank, store the typed
// name, write; a hostile name cannot break the file.
TEST_F(RankingFileTest, StoredRecordSurvivesTheFile) {
  Random random;
  WriteRecords(Table(), random, Path("records.dat"));

  RecordTable recs = ReadRecords(Path("records.dat"));
  const RecordPlace place = RankScore(recs, "normal", 85);
  ASSERT_TRUE(place.IsRecord);
  const std::string typed = "Line\r\nbreak\x1A" + std::string(40, 'w');
  StoreName(recs, place, typed);
  WriteRecords(recs, random, Path("records.dat"));

  const RecordTable back = ReadRecords(Path("records.dat"));
  EXPECT_EQ(back, recs);
  // The control characters go, leaving the 9 of "Linebreak", so 21 of the 40 letters fit within
  // 30.
  EXPECT_EQ(back.Name(2, 4), "Linebreak" + std::string(21, 'w'));
  EXPECT_EQ(back.Points(2, 4), "85");
  EXPECT_EQ(back.Name(2, 5), "N4");
  // Four sections of a header and ten pairs of name and points give 4 * 21 = 84 lines; a line
  // break kept in the name would add to them.
  EXPECT_EQ(test::SplitCrLf(ReadBytes(Path("records.dat"))).size(), 84u);
}

}  // namespace
}  // namespace quorvale
