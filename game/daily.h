// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's board: the calendar date names a board number, the same for every
// player on that date whatever their language or time zone setting. The
// window takes the local date from a DateClock (injectable, so a test can fix
// the day) and deals DailyBoardNumber's number as any numbered board.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace quorvale {

// A day of the Gregorian calendar (also before 1582). The daily boards run
// from kFirstDailyYear to kLastDailyYear.
struct CalendarDate {
  int32_t year = 1970;
  int32_t month = 1;  // 1..12
  int32_t day = 1;    // 1..31, as the month has

  auto operator<=>(const CalendarDate&) const = default;
};

inline constexpr int32_t kFirstDailyYear = 1970;
inline constexpr int32_t kLastDailyYear = 9999;

// A real day between 1970-01-01 and 9999-12-31.
bool IsValidDate(const CalendarDate& date);
// Days since 1970-01-01 (that day is 0); the date must be valid.
int64_t DayIndex(const CalendarDate& date);
// The date `index` days after 1970-01-01; nullopt outside the valid range.
std::optional<CalendarDate> DateOfDay(int64_t index);
// "2026-12-15"; and back (exactly that shape, a valid date), nullopt otherwise.
std::string FormatDate(const CalendarDate& date);
std::optional<CalendarDate> ParseDate(const std::string& text);

// The board number of a date for a difficulty word and a mode, in
// 0..kLastBoardNumber. The rule, so anyone can work it out:
//   key    = DayIndex(date) * 8 + difficulty * 2 + mode
//            (difficulty: 0 easy .. 3 expert, any other word 0 as it deals
//            like easy; mode: 0 normal, 1 advanced)
//   h      = SplitMix64(key XOR 0x51756F7276616C65)   ("Quorvale" in ASCII)
//   number = h mod 86,400,000
// where SplitMix64(z): z += 0x9E3779B97F4A7C15; z = (z ^ z >> 30) *
// 0xBF58476D1CE4E5B9; z = (z ^ z >> 27) * 0x94D049BB133111EB; z ^ z >> 31, all
// modulo 2^64. Each difficulty and mode gets a board of its own every day,
// unrelated to the day before. The date must be valid.
int32_t DailyBoardNumber(const CalendarDate& date, const std::string& difficulty, bool advanced);

// Which day's board `number` is, for that difficulty and mode: `today` or
// one of the `daysBack` days before it, the latest first; nullopt when it is
// none of them (a random deal matches by chance once in tens of millions).
// So the window can tell a game on a day's board by its deal alone, a game
// continued from a save or finished after midnight included, and pass the
// board's day to DailyStore::Record.
std::optional<CalendarDate> DailyDateOfBoard(int32_t number, const std::string& difficulty,
                                             bool advanced, const CalendarDate& today,
                                             int daysBack = 1);

// The local calendar date of a moment, by the process's time zone setting.
CalendarDate LocalDate(std::time_t moment);
// Where the window reads today's date: the local date now in production, a
// fixed day in tests.
using DateClock = std::function<CalendarDate()>;
CalendarDate TodayLocal();

}  // namespace quorvale
