// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs of today's boards, for each difficulty and mode: on how many days
// the day's board was played, how many days in a row up to the last one, and
// the longest such run; and the file that keeps them (daily.dat, beside
// config.cfg). statistics.dat is left as it is.
//
// Counting rules:
// - A day counts when a game on that day's board finishes (no move left). The
//   day is the date the board was dealt for, so a game begun before midnight
//   and finished after it counts for the day it began on.
// - Only the first finished game of a day counts: the board may be replayed
//   as often as the player likes, and the replays count nowhere. So does a day
//   before the last one that counted (an old board finished late).
// - A game given up (discarded), or one in which a hint was taken, counts
//   nowhere and leaves the day open for a game that counts.
// - The current run is the days in a row up to the last one that counted; it
//   is over (0) once a whole day passed without a counted game.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale daily 1
//   <difficulty> <mode> daysPlayed currentRun longestRun lastDay
// eight rows, in the order of the difficulties (easiest first), each "normal"
// then "advanced"; lastDay "2026-12-15", or "-" before the first. A file that
// breaks any rule is damaged as a whole.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/daily.h"
#include "game/game.h"
#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr const char* kDailyFile = "daily.dat";
inline constexpr const char* kDailyVersionLine = "Quorvale daily 1";
inline constexpr int kDailyRows = 8;  // four difficulties, two modes each

struct DailyRow {
  int64_t daysPlayed = 0;
  int64_t currentRun = 0;  // days in a row, ending with lastDay
  int64_t longestRun = 0;
  std::optional<CalendarDate> lastDay;  // the last day that counted

  // The run as it stands on `today`: currentRun while today is lastDay or the
  // day after it, 0 once a day was skipped.
  int64_t CurrentRun(const CalendarDate& today) const;
  // True when the figures could have come from counting days.
  bool Consistent() const;

  bool operator==(const DailyRow&) const = default;
};

struct DailyStats {
  std::array<DailyRow, kDailyRows> rows{};

  // The row of a difficulty index (0..3, see kDifficultyWords) and a mode.
  static int RowIndex(int difficultyIndex, bool advanced) {
    return difficultyIndex * 2 + (advanced ? 1 : 0);
  }
  const DailyRow& Row(int difficultyIndex, bool advanced) const {
    return rows[static_cast<size_t>(RowIndex(difficultyIndex, advanced))];
  }
  // Counts a game on the board of `day` by the rules above; true when it
  // counted (and so changed a row).
  bool Record(const CalendarDate& day, const GameOutcome& outcome);

  bool operator==(const DailyStats&) const = default;
};

// The file's bytes for `stats`; and back, nullopt when they are damaged in any way.
std::string FormatDailyStats(const DailyStats& stats);
std::optional<DailyStats> ParseDailyStats(const std::string& bytes);

// The daily runs kept in their file: loaded once, saved whole (crash-safe)
// after every day that counted. GUI thread only.
class DailyStore {
 public:
  explicit DailyStore(std::string path = kDailyFile) : path_(std::move(path)) {}

  StoredLoad Load();
  // Counts the game (DailyStats::Record) and saves; false when nothing
  // counted or the save failed.
  bool Record(const CalendarDate& day, const GameOutcome& outcome);

  const DailyStats& Figures() const { return stats_; }
  const std::string& Path() const { return path_; }
  // Why the file could not be read at the last Load (it is then kept as it
  // is); 0 when it was read, missing or damaged.
  int UnreadError() const { return unreadError_; }
  // What the last Load set aside (empty: nothing), and how the last save went.
  const std::string& SetAsideAs() const { return setAsideAs_; }
  const WriteResult& LastSave() const { return lastSave_; }

 private:
  std::string path_;
  DailyStats stats_;
  bool mayWrite_ = true;
  int unreadError_ = 0;
  std::string setAsideAs_;
  WriteResult lastSave_;
};

}  // namespace quorvale
