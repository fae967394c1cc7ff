// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of today's boards and daily.dat.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/daily_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The defaults land in the hard normal row, the one read as Row(2, false) throughout these tests.
// The kind and the hint flag stay as GameOutcome sets them, and the tests expect such an outcome
// to count.
GameOutcome Finished(const char* difficulty = "hard", bool advanced = false) {
  GameOutcome outcome;
  outcome.difficulty = difficulty;
  outcome.advanced = advanced;
  outcome.score = 500;
  return outcome;
}

// Differs from a counted outcome in its kind alone, so a refusal can have no other cause.
GameOutcome Discarded() {
  GameOutcome outcome = Finished();
  outcome.kind = GameOutcome::Kind::Discarded;
  return outcome;
}

// Still carries the kind of a counted game; the hint flag by itself has to keep the day from
// counting.
GameOutcome Hinted() {
  GameOutcome outcome = Finished();
  outcome.hinted = true;
  return outcome;
}

// The 14th to the 18th follow one another, the 31st leaves a gap after them, and 31 December and 1
// January are neighbours across a change of year.
constexpr CalendarDate kDec14{2026, 12, 14}, kDec15{2026, 12, 15}, kDec16{2026, 12, 16},
    kDec17{2026, 12, 17}, kDec18{2026, 12, 18}, kDec31{2026, 12, 31}, kJan1{2027, 1, 1};

class DailyStatsTest : public test::FileTest {};

TEST_F(DailyStatsTest, DaysInARowMakeARunAndASkippedDayEndsIt) {
  // Each step: the day's board, how its game ended, whether it counted, and
  // the hard normal row after it (days, current run, longest run).
  const struct {
    const char* what;
    CalendarDate day;
    GameOutcome outcome;
    bool counts;
    // Expected figures of the hard normal row even when the step plays in another row. A counted
    // day adds one to days; current goes on from the day before or restarts at 1; longest never
    // falls. Skipping the 17th turns 3, 3, 3 into 4, 1, 3.
    int64_t days, current, longest;
  } steps[] = {
      {"the first day", kDec14, Finished(), true, 1, 1, 1},
      {"the next day", kDec15, Finished(), true, 2, 2, 2},
      {"that board again", kDec15, Finished(), false, 2, 2, 2},
      // Begun before midnight on the 15th's board, finished after it: the
      // window passes the board's day, which has counted already.
      {"a replay finished after midnight", kDec15, Finished(), false, 2, 2, 2},
      {"given up", kDec16, Discarded(), false, 2, 2, 2},
      {"with a hint", kDec16, Hinted(), false, 2, 2, 2},
      {"the day's first game of its own", kDec16, Finished(), true, 3, 3, 3},
      {"an older board finished late", kDec15, Finished(), false, 3, 3, 3},
      {"a day skipped", kDec18, Finished(), true, 4, 1, 3},
      {"another row", kDec18, Finished("hard", true), true, 4, 1, 3},
      {"a word that is no difficulty", kDec31, Finished("Hard"), false, 4, 1, 3},
      {"after a gap", kDec31, Finished(), true, 5, 1, 3},
      {"into the new year", kJan1, Finished(), true, 6, 2, 3},
      {"no such day", CalendarDate{2027, 2, 29}, Finished(), false, 6, 2, 3},
  };
  // One object runs through the whole table, so each step builds on those before it and their
  // order matters.
  DailyStats stats;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // The return value tells whether the day counted. The checks below then show that a refused
    // game left the row's figures as they were.
    EXPECT_EQ(stats.Record(s.day, s.outcome), s.counts);
    const DailyRow& row = stats.Row(2, false);
    EXPECT_EQ(row.daysPlayed, s.days);
    EXPECT_EQ(row.currentRun, s.current);
    EXPECT_EQ(row.longestRun, s.longest);
    EXPECT_TRUE(row.Consistent());
  }
  // The 18th was played in both modes and counted in each, so a day used up in one row is still
  // open in the other.
  const DailyRow& advanced = stats.Row(2, true);
  EXPECT_EQ(advanced.daysPlayed, 1);
  EXPECT_EQ(advanced.lastDay, kDec18);
  // The remaining rows must be untouched, which also shows that the misspelt "Hard" was not booked
  // under some other difficulty.
  for (int i = 0; i < kDailyRows; ++i) {
    if (i != DailyStats::RowIndex(2, false) && i != DailyStats::RowIndex(2, true)) {
      EXPECT_EQ(stats.rows[static_cast<size_t>(i)], DailyRow{}) << i;
    }
  }
}

// The row is filled once, with a run of 3 ending on the 16th, and then asked about different days.
// The stored run does not change; CurrentRun weighs the row's last day against the day it is
// given.
TEST_F(DailyStatsTest, TheCurrentRunIsOverOnceAWholeDayPassesWithoutAGame) {
  DailyStats stats;
  for (const CalendarDate& day : {kDec14, kDec15, kDec16}) stats.Record(day, Finished());
  const DailyRow& row = stats.Row(2, false);
  const struct {
    CalendarDate today;
    int64_t run;
  } cases[] = {
      {kDec16, 3},  // played today
      {kDec17, 3},  // today's board still to play: the run holds
      {kDec18, 0},  // the 17th passed without a game
      {kJan1, 0},
      {kDec15, 3},  // a clock set back shows the run as it was left
      {CalendarDate{2026, 2, 30}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(row.CurrentRun(c.today), c.run) << FormatDate(c.today);
  // A row that has never counted a day has no last day to compare with and must answer 0.
  EXPECT_EQ(DailyRow{}.CurrentRun(kDec16), 0);
}

// The 14th and 15th make a run of 2 and the 17th starts anew after the missed 16th, so hard normal
// holds 3 days, current run 1, longest 2. Easy advanced gets a single day.
DailyStats Played() {
  DailyStats stats;
  for (const CalendarDate& day : {kDec14, kDec15, kDec17}) stats.Record(day, Finished());
  stats.Record(kDec31, Finished("easy", true));
  return stats;
}

TEST_F(DailyStatsTest, FileLayoutAndRoundTrip) {
  const DailyStats stats = Played();
  const std::string bytes = FormatDailyStats(stats);
  // Pins the exact text: a header, then the difficulties in order, normal before advanced, with a
  // dash where a row has no last day. Rows without games are written too.
  EXPECT_EQ(bytes,
            "Quorvale daily 1\n"
            "easy normal 0 0 0 -\n"
            "easy advanced 1 1 1 2026-12-31\n"
            "normal normal 0 0 0 -\n"
            "normal advanced 0 0 0 -\n"
            "hard normal 3 1 2 2026-12-17\n"
            "hard advanced 0 0 0 -\n"
            "expert normal 0 0 0 -\n"
            "expert advanced 0 0 0 -\n");
  EXPECT_EQ(ParseDailyStats(bytes), stats);
  std::string crlf;
  // Turns every LF into CR LF; the parser must give the same figures for either line end.
  for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ParseDailyStats(crlf), stats);
  EXPECT_EQ(ParseDailyStats(bytes.substr(0, bytes.size() - 1)), stats);  // no last line end
}

// Replaces one row of a valid file and leaves its line end in place. Rows count from 0 after the
// header: row 0 takes one search and lands on "easy normal", row 4 takes five and lands on "hard
// normal". The row must be 0 to 7; with 9 the search would wrap round to the header.
std::string WithRow(int row, const std::string& text) {
  std::string file = FormatDailyStats(Played());
  size_t start = 0;
  for (int i = 0; i <= row; ++i) start = file.find('\n', start) + 1;
  return file.replace(start, file.find('\n', start) - start, text);
}

TEST_F(DailyStatsTest, ADamagedFileIsSetAsideAndCountingStartsAgain) {
  const std::string valid = FormatDailyStats(Played());
  const struct {
    const char* name;
    // A std::string because one case ends in a NUL byte: its length of 29 is the 28 visible
    // characters plus that NUL, which a plain C string would lose.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another version", "Quorvale daily 2" + valid.substr(valid.find('\n'))},
      {"the statistics' file", "Quorvale statistics 1" + valid.substr(valid.find('\n'))},
      {"cut short", valid.substr(0, valid.size() / 2)},
      {"a line more", valid + "easy normal 0 0 0 -\n"},
      {"an empty line", valid + "\n"},
      {"rows out of order", WithRow(0, "easy advanced 0 0 0 -")},
      {"a figure missing", WithRow(4, "hard normal 3 1 2026-12-17")},
      {"a leading zero", WithRow(4, "hard normal 03 1 2 2026-12-17")},
      {"a negative figure", WithRow(4, "hard normal -3 1 2 2026-12-17")},
      {"a run longer than the longest", WithRow(4, "hard normal 3 3 2 2026-12-17")},
      {"a run longer than the days", WithRow(4, "hard normal 3 1 4 2026-12-17")},
      {"days without a last day", WithRow(4, "hard normal 3 1 2 -")},
      {"a last day without days", WithRow(4, "hard normal 0 0 0 2026-12-17")},
      {"no run after a day", WithRow(4, "hard normal 3 0 2 2026-12-17")},
      {"more days than the calendar had", WithRow(4, "hard normal 3 1 2 1970-01-02")},
      {"no such day", WithRow(4, "hard normal 3 1 2 2026-02-29")},
      {"a day in another shape", WithRow(4, "hard normal 3 1 2 17.12.2026")},
      {"a double space", WithRow(4, "hard normal 3  1 2 2026-12-17")},
      {"a stray byte", WithRow(4, std::string("hard normal 3 1 2 2026-12-17\0", 29))},
      {"far too large", valid + std::string(20'000, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The parser is tried on its own first, then the same bytes go through the store, which has to
    // act on the refusal.
    EXPECT_FALSE(ParseDailyStats(c.bytes).has_value());

    const std::string path = Path(kDailyFile);
    WriteBytes(path, c.bytes);
    DailyStore store(path);
    EXPECT_EQ(store.Load(), StoredLoad::SetAside);
    EXPECT_EQ(store.Figures(), DailyStats{});
    EXPECT_FALSE(std::filesystem::exists(path));
    // The damaged bytes must survive unchanged under the new name.
    EXPECT_EQ(ReadBytes(path + ".bad"), c.bytes);
    EXPECT_EQ(store.SetAsideAs(), path + ".bad") << "so the player can be told its name";

    EXPECT_TRUE(store.Record(kDec15, Finished()));
    EXPECT_EQ(store.LastSave().error, 0);
    // The file written after the damage must equal a table with this single day, so no figure from
    // the damaged file was carried over.
    DailyStats one;
    one.Record(kDec15, Finished());
    EXPECT_EQ(ParseDailyStats(ReadBytes(path)), one);
    // Cleared so that the next case finds no set-aside file from this one.
    std::filesystem::remove(path + ".bad");
  }
}

TEST_F(DailyStatsTest, TheStoreKeepsEveryCountedDayAndOnlyThose) {
  const std::string path = Path(kDailyFile);
  {
    // The inner scope ends this store before the next one opens, so the second can know the days
    // only from the file.
    DailyStore store(path);
    EXPECT_EQ(store.Load(), StoredLoad::Missing);
    EXPECT_FALSE(store.Record(kDec15, Discarded()));
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing counted, nothing written
    EXPECT_TRUE(store.Record(kDec15, Finished()));
    EXPECT_FALSE(store.Record(kDec15, Finished()));  // the replay
    EXPECT_TRUE(store.Record(kDec16, Finished()));
  }
  DailyStore again(path);
  EXPECT_EQ(again.Load(), StoredLoad::Read);
  EXPECT_EQ(again.Figures().Row(2, false).currentRun, 2);
  // The refusal rests on the last day read back from the file.
  EXPECT_FALSE(again.Record(kDec16, Finished()));  // the replay, after a restart too
  EXPECT_EQ(again.Figures().Row(2, false).daysPlayed, 2);
}

TEST_F(DailyStatsTest, AnUnreadableFileIsKeptAndNeverWritten) {
  const std::string path = Path(kDailyFile);
  MakeUnreadable(path);
  DailyStore store(path);
  EXPECT_EQ(store.Load(), StoredLoad::Kept);
  // The same call counts in the other tests; here the store refuses it because Load kept a file it
  // could not read.
  EXPECT_FALSE(store.Record(kDec15, Finished()));
  // Looks at the link itself without following it, so it shows that the file was neither renamed
  // nor replaced. The directory listing below also rules out a ".bad" copy or a leftover temporary
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(DirEntries(), std::vector<std::string>{kDailyFile});
}

}  // namespace
}  // namespace quorvale
