// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics: the counting rules, the file's round trip, and what a
// damaged or unusable file does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "records/statistics_file.h"
#include "tests/files/file_fixture.h"

namespace quorvale {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using Kind = GameOutcome::Kind;

// Feeds made-up game outcomes to the statistics and compares the resulting rows with figures
// worked out by hand. Finished, Discarded and Hinted build the outcomes; Finished marks the board
// cleared once the score reaches kClearBonus, so Finished(1000) is a cleared game and Finished(7)
// is not. The file tests go through FormatStatistics and ParseStatistics, or through a
// StatisticsStore, which loads its path first and then writes the file as games are counted.
GameOutcome Finished(int32_t score, const char* difficulty = "easy", bool advanced = false) {
  return {Kind::Finished, difficulty, advanced, score, score >= kClearBonus, false};
}
GameOutcome Discarded(int32_t score) {
  return {Kind::Discarded, "easy", false, score, false, false};
}
GameOutcome Hinted(GameOutcome outcome) {
  outcome.hinted = true;
  return outcome;
}

constexpr int kEasyNormal = 0;

// The name also serves as the file name: CountingRules takes its first 20 characters. Names must
// differ within those, or a case would load the figures an earlier one left behind.
struct CountCase {
  const char* name;
  std::vector<GameOutcome> games;
  int row;  // the one row that may change
  // Figures of that row after all the games; the other rows must still be all zero.
  StatisticsRow expected;
};

// StatisticsRow{started, finished, cleared, scoreSum, best, currentRun, longestRun, hinted}
const CountCase kCountCases[] = {
    {"a finished game", {Finished(-12)}, kEasyNormal, {1, 1, 0, -12, -12, 0, 0, 0}},
    {"a cleared board", {Finished(1500)}, kEasyNormal, {1, 1, 1, 1500, 1500, 1, 1, 0}},
    {"a discarded game is started, not finished, and ends the run",
     {Finished(1200), Finished(1100), Discarded(50)},
     kEasyNormal,
     {3, 2, 2, 2300, 1200, 0, 2, 0}},
    {"a board left uncleared ends the run; the longest stays",
     {Finished(1000), Finished(1001), Finished(-3), Finished(1400)},
     kEasyNormal,
     {4, 4, 3, 3398, 1400, 1, 2, 0}},
    {"the best may be negative, and is the highest",
     {Finished(-40), Finished(-7), Finished(-90)},
     kEasyNormal,
     {3, 3, 0, -137, -7, 0, 0, 0}},
    {"hinted games count apart, neither extending nor ending a run",
     {Finished(1000), Hinted(Finished(5000)), Hinted(Finished(-20)), Hinted(Discarded(3)),
      Finished(1100)},
     kEasyNormal,
     {2, 2, 2, 2100, 1100, 2, 2, 3}},
    {"each difficulty and mode keeps its own row",
     {Finished(17, "hard", true), Finished(1003, "hard", true)},
     Statistics::RowIndex(2, true),
     {2, 2, 1, 1020, 1003, 1, 1, 0}},
    {"a difficulty other than the four words counts nowhere",
     {Finished(5, "Easy"), Finished(5, "")},
     kEasyNormal,
     {}},
};

class StatisticsTest : public test::FileTest {};

// Every case is counted twice: in one run, and with the file read back
// before each game, as when each game is played, or continued, in a later run.
TEST_F(StatisticsTest, CountingRules) {
  for (const CountCase& c : kCountCases) {
    SCOPED_TRACE(c.name);
    Statistics inOneRun;
    for (const GameOutcome& game : c.games) inOneRun.Count(game);

    const std::string path = Path(std::string(c.name).substr(0, 20) + ".dat");
    // A new store for each game carries nothing over in memory, so a run of cleared boards goes on
    // only if currentRun and longestRun come back from the file.
    for (const GameOutcome& game : c.games) {
      StatisticsStore store(path);
      store.Load();
      store.Count(game);
    }
    StatisticsStore reloaded(path);
    reloaded.Load();

    // as_const gives both pointers the type const Statistics*; a braced list of two different
    // pointer types would not compile here.
    for (const Statistics* s : {&std::as_const(inOneRun), &reloaded.Figures()}) {
      for (int r = 0; r < kStatisticsRows; ++r) {
        const StatisticsRow& row = s->rows[static_cast<size_t>(r)];
        EXPECT_EQ(row, r == c.row ? c.expected : StatisticsRow{}) << "row " << r;
        EXPECT_TRUE(row.Consistent()) << "row " << r;
      }
    }
  }
}

// The steps share one row, so the expected figures are running totals. Count adds no start when
// the outcome says played, but does add one for Discarded(0), which had no move. In the hinted
// step started goes from 3 to 4 and back to 3, because a hinted game leaves the plain figures and
// counts only under hinted.
TEST_F(StatisticsTest, APlayedGameIsStartedAtItsFirstMoveAndNotAgainAtItsEnd) {
  const auto played = [](GameOutcome o) {
    o.played = true;
    return o;
  };
  Statistics s;
  StatisticsRow& row = s.rows[kEasyNormal];
  const struct {
    const char* name;
    bool start;  // its first move was counted
    GameOutcome end;
    int64_t started, finished, hinted;
  } steps[] = {
      {"finished", true, played(Finished(1000)), 1, 1, 0},
      {"discarded", true, played(Discarded(4)), 2, 1, 0},
      {"discarded before any move", false, Discarded(0), 3, 1, 0},
      {"a hint leaves the started ones", true, played(Hinted(Discarded(9))), 3, 1, 1},
      {"left running by a version counting starts at the end", false, played(Finished(7)), 3, 2, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.start) {
      const int64_t before = row.started;
      EXPECT_TRUE(s.CountStart("easy", false));
      EXPECT_EQ(row.started, before + 1);  // shown while the game runs
      EXPECT_TRUE(row.Consistent());
    }
    EXPECT_TRUE(s.Count(step.end));
    EXPECT_EQ(row.started, step.started);
    EXPECT_EQ(row.finished, step.finished);
    EXPECT_EQ(row.hinted, step.hinted);
    EXPECT_TRUE(row.Consistent());
  }
  EXPECT_FALSE(s.CountStart("Easy", false));
  // Set by hand to the limit: one more start must be refused, not pushed past what a row may hold.
  row.started = kMaxCountedGames;
  EXPECT_FALSE(s.CountStart("easy", false));
  EXPECT_EQ(row.started, kMaxCountedGames);
}

// The share is taken over started games, the average over finished ones. With 1000, 1 and a
// discarded game that is 1 of 3, 33 percent, and 1001 / 2 = 500.5, rounded to 501.
TEST_F(StatisticsTest, ShareAndAverage) {
  struct {
    std::vector<GameOutcome> games;
    // Empty when nothing was started, as there is nothing to divide by; a lone discarded game
    // already gives 0, though its average is still empty.
    std::optional<int> percent;
    std::optional<int64_t> average;
  } const cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{Discarded(9)}, 0, std::nullopt},
      {{Finished(1000), Finished(1), Discarded(0)}, 33, 501},  // 500.5 rounds up
      {{Finished(-1), Finished(-2)}, 0, -2},                   // -1.5 rounds away from zero
      {{Finished(1000), Finished(1000)}, 100, 1000},
  };
  for (const auto& c : cases) {
    Statistics s;
    for (const GameOutcome& game : c.games) s.Count(game);
    EXPECT_EQ(s.rows[0].ClearedPercent(), c.percent);
    EXPECT_EQ(s.rows[0].AverageScore(), c.average);
  }
}

TEST_F(StatisticsTest, AFullRowCountsNoMore) {
  Statistics s;
  s.rows[0].started = kMaxCountedGames;
  s.rows[0].hinted = kMaxCountedGames;
  ASSERT_TRUE(s.rows[0].Consistent());
  const Statistics before = s;
  EXPECT_FALSE(s.Count(Finished(1000)));
  EXPECT_FALSE(s.Count(Hinted(Finished(1000))));
  EXPECT_EQ(s, before);
}

TEST_F(StatisticsTest, ScoresOutsideWhatAGameCanScoreAreHeldToIt) {
  Statistics s;
  // Too high and too low: the sum takes kHighestScore and kLowestScore instead. The first game
  // counts as cleared, the second ends its run.
  s.Count(Finished(INT32_MAX));
  s.Count(Finished(INT32_MIN));
  // Finished(7) is not cleared by itself, so the flag is set by hand; the score is then raised to
  // kClearBonus, the least a cleared board can bring.
  GameOutcome clearedLow = Finished(7);
  clearedLow.cleared = true;
  s.Count(clearedLow);
  EXPECT_EQ(s.rows[0], (StatisticsRow{3, 3, 2, kHighestScore + kLowestScore + kClearBonus,
                                      kHighestScore, 1, 1, 0}));
  EXPECT_TRUE(ParseStatistics(FormatStatistics(s)).has_value());
}

// The file as the game writes it: a version line, then eight rows in order.
TEST_F(StatisticsTest, FileLayoutAndRoundTrip) {
  Statistics s;
  for (int r = 0; r < kStatisticsRows; ++r) {
    // Started, sum, best and hinted depend on r, so rows that were swapped or mixed up would not
    // compare equal. Row 0 is 10 6 3 2970 1200 1 2 0, the line checked below.
    s.rows[static_cast<size_t>(r)] = {10 + r, 6, 3, 3000 + 5 * r - 30, 1200 + r, 1, 2, r};
    ASSERT_TRUE(s.rows[static_cast<size_t>(r)].Consistent()) << r;
  }
  const std::string text = FormatStatistics(s);
  // The inner find stops at the first line end and the outer one at the second, which cuts out the
  // version line and row 0.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            "Quorvale statistics 1\neasy normal 10 6 3 2970 1200 1 2 0\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
  EXPECT_EQ(ParseStatistics(text), s);

  // Also read: CR LF line ends, and no end after the last line.
  std::string crlf;
  for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  EXPECT_EQ(ParseStatistics(crlf), s);
  EXPECT_EQ(ParseStatistics(text.substr(0, text.size() - 1)), s);

  const std::string path = Path("statistics.dat");
  WriteBytes(path, text);
  StatisticsStore store(path);
  EXPECT_EQ(store.Load(), StatisticsStore::Loaded::Read);
  EXPECT_EQ(store.Figures(), s);
}

TEST_F(StatisticsTest, AMissingFileStartsAtZeroAndAppearsWithTheFirstCountedGame) {
  const std::string path = Path("statistics.dat");
  StatisticsStore store(path);
  EXPECT_EQ(store.Load(), StatisticsStore::Loaded::Missing);
  EXPECT_EQ(store.Figures(), Statistics{});
  EXPECT_TRUE(DirEntries().empty());
  EXPECT_FALSE(store.Count(Finished(3, "unknown")));
  EXPECT_TRUE(DirEntries().empty());
  EXPECT_TRUE(store.Count(Finished(3)));
  EXPECT_EQ(ParseStatistics(ReadBytes(path)), store.Figures());

  // Reset leaves a file of zero rows in place rather than deleting it.
  EXPECT_TRUE(store.Reset());
  EXPECT_EQ(ParseStatistics(ReadBytes(path)), Statistics{});
}

std::string ValidFile() {
  // Row 0 becomes 2 2 1 996 1000 0 1 0: the second game ends the run of one but leaves the
  // longest. The other seven rows stay zero.
  Statistics s;
  s.Count(Finished(1000));
  s.Count(Finished(-4));
  return FormatStatistics(s);
}

// `row` (0..7) of a valid file replaced by `text`.
std::string WithRow(int row, const std::string& text) {
  std::string file = ValidFile();
  size_t start = 0;
  // Passes row + 1 line ends, one of them the version line's: for row 2 that is three. start is
  // then the first character of the row.
  for (int i = 0; i <= row; ++i) start = file.find('\n', start) + 1;
  return file.replace(start, file.find('\n', start) - start, text);
}

TEST_F(StatisticsTest, ADamagedFileIsSetAsideAndCountingStartsAgain) {
  const std::string valid = ValidFile();
  // The cases with WithRow(2, ...) replace a row of zeros and leave the rest valid, so it is that
  // row that must be refused. Some break the spelling of a figure, others the sense between
  // figures: with a best of 10, two finished games can add up to 20 at most, so a sum of 30 is
  // wrong.
  const struct {
    const char* name;
    // Not a C string: the stray byte case ends in a NUL, which the explicit length of 30 keeps as
    // part of the row.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another version", "Quorvale statistics 2" + valid.substr(valid.find('\n'))},
      {"cut short", valid.substr(0, valid.size() / 2)},
      {"a row missing", valid.substr(0, valid.rfind('\n', valid.size() - 2) + 1)},
      {"a line more", valid + "\n"},
      {"rows out of order", WithRow(0, "easy advanced 0 0 0 0 0 0 0 0")},
      {"a word for a figure", WithRow(2, "normal normal 0 0 0 zero 0 0 0 0")},
      {"a figure missing", WithRow(2, "normal normal 0 0 0 0 0 0 0")},
      {"a double space", WithRow(2, "normal normal 0 0 0 0  0 0 0 0")},
      {"a leading zero", WithRow(2, "normal normal 01 0 0 0 0 0 0 0")},
      {"minus zero", WithRow(2, "normal normal 0 0 0 -0 0 0 0 0")},
      {"a negative count", WithRow(2, "normal normal -1 0 0 0 0 0 0 0")},
      {"more than a row counts", WithRow(2, "normal normal 1000000 0 0 0 0 0 0 0")},
      {"a figure beyond any type", WithRow(2, "normal normal 0 0 0 99999999999999999999 0 0 0 0")},
      {"more finished than started", WithRow(2, "normal normal 1 2 0 2 1 0 0 0")},
      {"more cleared than finished", WithRow(2, "normal normal 2 1 2 1000 1000 1 1 0")},
      {"a run longer than the longest", WithRow(2, "normal normal 3 3 3 3000 1000 3 2 0")},
      {"a best no game scores", WithRow(2, "normal normal 1 1 0 23000 23000 0 0 0")},
      {"a sum beyond the best", WithRow(2, "normal normal 2 2 0 30 10 0 0 0")},
      {"a cleared board below the bonus", WithRow(2, "normal normal 1 1 1 999 999 1 1 0")},
      {"a best without a finished game", WithRow(2, "normal normal 1 0 0 0 5 0 0 0")},
      {"a stray byte", WithRow(2, std::string("normal normal 0 0 0 0 0 0 0 0\0", 30))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseStatistics(c.bytes).has_value());

    const std::string path = Path("statistics.dat");
    WriteBytes(path, c.bytes);
    StatisticsStore store(path);
    EXPECT_EQ(store.Load(), StatisticsStore::Loaded::SetAside);
    EXPECT_EQ(store.Figures(), Statistics{});
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadBytes(path + ".bad"), c.bytes);

    EXPECT_TRUE(store.Count(Finished(8)));
    Statistics one;
    one.Count(Finished(8));
    EXPECT_EQ(ParseStatistics(ReadBytes(path)), one);
    // Frees the name, as the next case expects plain .bad again and not a numbered one.
    std::filesystem::remove(path + ".bad");
  }
}

TEST_F(StatisticsTest, AnEarlierDamagedFileIsNeverReplaced) {
  const std::string path = Path("statistics.dat");
  // Ten damaged files meet nine names, .bad and .bad.2 to .bad.9. The first eight keep theirs; the
  // tenth ends up in .bad.9.
  for (int n = 1; n <= 10; ++n) {
    WriteBytes(path, "damaged " + std::to_string(n));
    StatisticsStore store(path);
    ASSERT_EQ(store.Load(), StatisticsStore::Loaded::SetAside);
  }
  EXPECT_EQ(ReadBytes(path + ".bad"), "damaged 1");
  for (int n = 2; n <= 8; ++n)
    EXPECT_EQ(ReadBytes(path + ".bad." + std::to_string(n)), "damaged " + std::to_string(n));
  EXPECT_EQ(ReadBytes(path + ".bad.9"), "damaged 10");  // only the last one is replaced
}

// Something at the file's place that is no file of figures (a folder, a
// pipe, a file far too large) is damaged: set aside, never read or waited on,
// and counting starts again beside it.
TEST_F(StatisticsTest, NoRegularFile_IsSetAsideWithoutWaiting) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a gigabyte",
       [](const std::string& p) {
         WriteBytes(p, "");
         std::filesystem::resize_file(p, uintmax_t{1} << 30);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A path for each case, so .bad is free every time and nothing has to be removed in between.
    const std::string path = Path(std::string(c.name) + ".dat");
    c.make(path);
    StatisticsStore store(path);
    // Opening a pipe for reading in the usual blocking way waits for a writer, and none ever comes
    // here; such a Load would hang the test.
    EXPECT_EQ(store.Load(), StatisticsStore::Loaded::SetAside);
    EXPECT_EQ(store.SetAsideAs(), path + ".bad");
    EXPECT_TRUE(store.Count(Finished(8)));
    EXPECT_EQ(store.Figures().rows[0].started, 1);
  }
}

}  // namespace
}  // namespace quorvale
