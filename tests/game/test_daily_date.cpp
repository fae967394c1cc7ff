// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's board: the calendar, and the rule from a date to a board number.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

#include "game/daily.h"
#include "game/game.h"

namespace quorvale {
namespace {

// Fixed: a player anywhere must get these boards on these days. A change
// here is a change of every player's daily boards.
struct DailyCase {
  CalendarDate date;
  int64_t dayIndex;
  int32_t numbers[8];  // easy normal, easy advanced, ... expert advanced
};
constexpr DailyCase kDailyCases[] = {
    {{1970, 1, 1},
     0,
     {42379768, 76720339, 33429716, 63631577, 72502522, 13799747, 60145270, 5414521}},
    {{2000, 2, 29},
     11016,
     {59165222, 27687803, 75203977, 30903399, 28778941, 85645227, 80346688, 85505525}},
    {{2026, 12, 15},
     20802,
     {38172567, 43967888, 817530, 46585541, 43706879, 56857801, 22058536, 75939401}},
    {{2026, 12, 16},
     20803,
     {81498397, 82595155, 65252719, 3500252, 8825381, 76461003, 61449501, 8058316}},
    {{2026, 12, 31},
     20818,
     {49038144, 17868137, 5948704, 40441863, 1804862, 41510944, 32121203, 69903743}},
    {{2027, 1, 1},
     20819,
     {71482298, 28118471, 322747, 84694569, 9579995, 20290057, 40294509, 32168075}},
    {{2100, 3, 1},
     47541,
     {61890031, 32889937, 10378705, 16247787, 12682000, 11550416, 27799861, 69951671}},
    {{9999, 12, 31},
     2932896,
     {49144166, 67913894, 66649191, 67269631, 47410810, 13634864, 78773855, 48501184}},
};

void ExpectTheFixedNumbers() {
  for (const DailyCase& c : kDailyCases) {
    SCOPED_TRACE(FormatDate(c.date));
    EXPECT_EQ(DayIndex(c.date), c.dayIndex);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(DailyBoardNumber(c.date, std::string(kDifficultyWords[i / 2]), i % 2 == 1),
                c.numbers[i])
          << "row " << i;
  }
}

TEST(DailyBoard, FixedDatesGiveFixedNumbers) { ExpectTheFixedNumbers(); }

// Sets TZ for the scope, and puts the old one back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(DailyBoard, NeitherLocaleNorTimeZoneChangesADatesNumber) {
  // POSIX zone strings, so no time zone database is needed: UTC, UTC-8, UTC+14.
  for (const char* zone : {"UTC0", "PST8", "LINT-14"}) {
    SCOPED_TRACE(zone);
    const ScopedTimeZone scoped(zone);
    ExpectTheFixedNumbers();
  }
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "C.UTF-8", "C"}) {
    SCOPED_TRACE(name);
    const char* set = std::setlocale(LC_ALL, name);
    if (set == nullptr) continue;  // not installed here: nothing to see
    ExpectTheFixedNumbers();
    EXPECT_EQ(FormatDate({2026, 12, 15}), "2026-12-15");
  }
  std::setlocale(LC_ALL, "C");
}

TEST(DailyBoard, LocalDateIsTheDateOnThePlayersOwnClock) {
  // 2026-12-15 23:30 UTC: still the 15th in UTC and UTC-8, already the 16th at UTC+14.
  const std::time_t moment = static_cast<std::time_t>(20802) * 86'400 + 23 * 3600 + 30 * 60;
  const struct {
    const char* zone;
    CalendarDate date;
  } cases[] = {{"UTC0", {2026, 12, 15}}, {"PST8", {2026, 12, 15}}, {"LINT-14", {2026, 12, 16}}};
  for (const auto& c : cases) {
    const ScopedTimeZone scoped(c.zone);
    EXPECT_EQ(LocalDate(moment), c.date) << c.zone;
  }
}

TEST(DailyBoard, EveryRowOfADayHasABoardOfItsOwnInRange) {
  for (int64_t day = 0; day < 3 * 365; day += 7) {
    const CalendarDate date = *DateOfDay(day);
    int32_t seen[8];
    for (int i = 0; i < 8; ++i) {
      seen[i] = DailyBoardNumber(date, std::string(kDifficultyWords[i / 2]), i % 2 == 1);
      ASSERT_GE(seen[i], 0);
      ASSERT_LE(seen[i], kLastBoardNumber);
      for (int j = 0; j < i; ++j) ASSERT_NE(seen[i], seen[j]) << FormatDate(date);
    }
  }
  // A word the options could hold by hand deals like easy, and so gets easy's board.
  EXPECT_EQ(DailyBoardNumber({2026, 12, 15}, "Easy", false),
            DailyBoardNumber({2026, 12, 15}, "easy", false));
}

TEST(DailyBoard, ADealIsKnownAsItsDaysBoardUntilTheDayAfter) {
  const CalendarDate dec15{2026, 12, 15}, dec16{2026, 12, 16}, dec17{2026, 12, 17};
  const int32_t board = DailyBoardNumber(dec15, "hard", false);
  EXPECT_EQ(DailyDateOfBoard(board, "hard", false, dec15), dec15);
  EXPECT_EQ(DailyDateOfBoard(board, "hard", false, dec16), dec15);  // finished after midnight
  EXPECT_EQ(DailyDateOfBoard(board, "hard", false, dec17), std::nullopt);
  EXPECT_EQ(DailyDateOfBoard(board, "hard", false, dec17, 2), dec15);
  EXPECT_EQ(DailyDateOfBoard(board, "hard", true, dec15), std::nullopt);  // the other mode's
  EXPECT_EQ(DailyDateOfBoard(board, "expert", false, dec15), std::nullopt);
  EXPECT_EQ(DailyDateOfBoard(board + 1, "hard", false, dec15), std::nullopt);
  EXPECT_EQ(DailyDateOfBoard(DailyBoardNumber({1970, 1, 1}, "easy", false), "easy", false,
                             {1970, 1, 1}, 5),
            CalendarDate({1970, 1, 1}));  // no day before the first
}

TEST(Calendar, DaysAndDatesGoBackAndForthOverTheWholeRange) {
  const int64_t last = DayIndex({kLastDailyYear, 12, 31});
  std::optional<CalendarDate> previous;
  for (int64_t day = 0; day <= last; ++day) {
    const std::optional<CalendarDate> date = DateOfDay(day);
    ASSERT_TRUE(date && IsValidDate(*date)) << day;
    ASSERT_EQ(DayIndex(*date), day);
    if (previous) {
      ASSERT_LT(*previous, *date);
    }
    previous = date;
  }
  EXPECT_EQ(DateOfDay(-1), std::nullopt);
  EXPECT_EQ(DateOfDay(last + 1), std::nullopt);
}

TEST(Calendar, DatesAreCheckedAndReadInOneShape) {
  const struct {
    const char* text;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"2026-12-15", CalendarDate{2026, 12, 15}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"1970-01-01", CalendarDate{1970, 1, 1}},
      {"9999-12-31", CalendarDate{9999, 12, 31}},
      {"2023-02-29", std::nullopt},  // no leap year
      {"2100-02-29", std::nullopt},  // nor this one
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-12-00", std::nullopt},
      {"1969-12-31", std::nullopt},  // before the first daily board
      {"2026-1-15", std::nullopt},
      {"2026/12/15", std::nullopt},
      {"2026-12-15 ", std::nullopt},
      {"+026-12-15", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDate(c.text), c.date) << c.text;
    if (c.date) {
      EXPECT_EQ(FormatDate(*c.date), c.text);
    }
  }
}

}  // namespace
}  // namespace quorvale
