// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/daily.h"

#include <algorithm>
#include <cstdio>

#include "game/game.h"

namespace quorvale {

namespace {

// Turns calendar dates into day counts and back, and hashes a day with its difficulty and mode
// into a board number. The day count is the common currency: stepping back a day is a subtraction
// on it, and the board hash is keyed by it. DayIndex and DailyBoardNumber don't check their date,
// so callers validate first, as DailyDateOfBoard does.
constexpr int64_t kDaysBefore1970 = 719'468;  // from 0000-03-01 to 1970-01-01
constexpr uint64_t kDailySalt = 0x51756F7276616C65u;
// Part of the published rule: another value would give every date a different board.
constexpr uint64_t kBoardNumbers = static_cast<uint64_t>(kLastBoardNumber) + 1;

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month) {
  constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

uint64_t SplitMix64(uint64_t z) {
  z += 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

}  // namespace

bool IsValidDate(const CalendarDate& date) {
  if (date.year < kFirstDailyYear || date.year > kLastDailyYear) return false;
  // Must come before DaysInMonth, which indexes its table with month - 1.
  if (date.month < 1 || date.month > 12) return false;
  return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

// Days from civil dates and back, counting years from March so that the leap
// day is the last of its year.
int64_t DayIndex(const CalendarDate& date) {
  const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const int64_t era = y / 400;  // years are positive here
  const int64_t yearOfEra = y - era * 400;
  // March counts as month 0 and February as 11; (153 * m + 2) / 5 gives the days before month m,
  // so April (1) gives 31. For 1970-01-01 the year is 1969, dayOfYear 306 and dayOfEra 135,080;
  // with 4 eras that makes 719,468, hence index 0.
  const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - kDaysBefore1970;
}

std::optional<CalendarDate> DateOfDay(int64_t index) {
  if (index < 0 || index > DayIndex({kLastDailyYear, 12, 31})) return std::nullopt;
  const int64_t z = index + kDaysBefore1970;
  const int64_t era = z / 146'097;
  const int64_t dayOfEra = z - era * 146'097;
  // Takes the leap days out before dividing by 365. The last term matters only on day 146,096, the
  // era's closing 29 February, which would otherwise land in year 400 instead of 399.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  // mp counts from March: 0..9 are March to December, 10 and 11 are January and February, which
  // belong to the next civil year.
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return CalendarDate{static_cast<int32_t>(year), static_cast<int32_t>(month),
                      static_cast<int32_t>(day)};
}

std::string FormatDate(const CalendarDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CalendarDate> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int32_t fields[3] = {0, 0, 0};
  const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (size_t i = starts[f]; i < starts[f] + lengths[f]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      fields[f] = fields[f] * 10 + (text[i] - '0');
    }
  }
  const CalendarDate date{fields[0], fields[1], fields[2]};
  // The shape alone lets 2026-02-30 through; this refuses it.
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

int32_t DailyBoardNumber(const CalendarDate& date, const std::string& difficulty, bool advanced) {
  const int difficultyIndex = std::max(DifficultyIndex(difficulty), 0);
  // Difficulty and mode together fill 0..7, so no two days share a key: 1970-01-02, expert,
  // advanced gives 8 + 6 + 1 = 15.
  const uint64_t key = static_cast<uint64_t>(DayIndex(date)) * 8 +
                       static_cast<uint64_t>(difficultyIndex) * 2 + (advanced ? 1 : 0);
  return static_cast<int32_t>(SplitMix64(key ^ kDailySalt) % kBoardNumbers);
}

std::optional<CalendarDate> DailyDateOfBoard(int32_t number, const std::string& difficulty,
                                             bool advanced, const CalendarDate& today,
                                             int daysBack) {
  if (!IsValidDate(today)) return std::nullopt;
  for (int back = 0; back <= daysBack; ++back) {
    const std::optional<CalendarDate> day = DateOfDay(DayIndex(today) - back);
    // Before 1970-01-01 there are only earlier days, so the search can end.
    if (!day) break;
    if (DailyBoardNumber(*day, difficulty, advanced) == number) return day;
  }
  return std::nullopt;
}

CalendarDate LocalDate(std::time_t moment) {
  std::tm local{};
  // A failed conversion yields the default date, 1970-01-01, which passes IsValidDate.
  if (localtime_r(&moment, &local) == nullptr) return CalendarDate{};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

CalendarDate TodayLocal() { return LocalDate(std::time(nullptr)); }

}  // namespace quorvale
