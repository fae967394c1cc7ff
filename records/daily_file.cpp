// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/daily_file.h"

#include <algorithm>
#include <utility>

#include "records/stored_lines.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

constexpr int kFigures = 3;  // numbers on a row between the words and the day
// Stands where a date would, so a row that never counted still has its sixth word.
constexpr const char* kNoDay = "-";
// Far above a real file (under 1 KB); anything larger is not ours.
constexpr size_t kLargestFile = 16 * 1024;

}  // namespace

int64_t DailyRow::CurrentRun(const CalendarDate& today) const {
  if (!lastDay || !IsValidDate(today)) return 0;
  // The gap is 0 on the last day itself and 1 on the day after. With a last day of the 14th, the
  // run still stands on the 15th and reads 0 from the 16th. A today before lastDay gives a
  // negative gap and keeps the run.
  const int64_t since = DayIndex(today) - DayIndex(*lastDay);
  return since <= 1 ? currentRun : 0;
}

bool DailyRow::Consistent() const {
  if (!lastDay) return daysPlayed == 0 && currentRun == 0 && longestRun == 0;
  if (!IsValidDate(*lastDay)) return false;
  // Every counted day lies on or before the last one.
  const int64_t daysUpToLast = DayIndex(*lastDay) + 1;
  // A counted day makes every figure at least 1, and no run can be longer than the days played.
  return currentRun >= 1 && currentRun <= longestRun && longestRun <= daysPlayed &&
         daysPlayed <= daysUpToLast;
}

bool DailyStats::Record(const CalendarDate& day, const GameOutcome& outcome) {
  if (outcome.kind != GameOutcome::Kind::Finished || outcome.hinted) return false;
  const int difficulty = DifficultyIndex(outcome.difficulty);
  if (difficulty < 0 || !IsValidDate(day)) return false;
  // From here the row is changed in place, so each check that can refuse the game comes before the
  // first write.
  DailyRow& row = rows[static_cast<size_t>(RowIndex(difficulty, outcome.advanced))];
  if (row.lastDay && day <= *row.lastDay) return false;  // a replay, or an older day
  // Must be worked out before lastDay is overwritten below. After the 14th, the 15th extends the
  // run, while the 17th, or a first day ever, starts again at 1.
  const bool nextDay = row.lastDay && DayIndex(day) == DayIndex(*row.lastDay) + 1;
  row.currentRun = nextDay ? row.currentRun + 1 : 1;
  row.longestRun = std::max(row.longestRun, row.currentRun);
  ++row.daysPlayed;
  row.lastDay = day;
  return true;
}

std::string FormatDailyStats(const DailyStats& stats) {
  std::string text = kDailyVersionLine;
  text += '\n';
  for (int i = 0; i < kDailyRows; ++i) {
    const DailyRow& r = stats.rows[static_cast<size_t>(i)];
    // Undoes RowIndex: row 5 is difficulty 2, advanced. ParseDailyStats checks the same words at
    // the same position.
    text += RowWords(i / 2, i % 2 == 1);
    for (int64_t figure : {r.daysPlayed, r.currentRun, r.longestRun}) {
      text += ' ';
      text += std::to_string(figure);
    }
    text += ' ';
    text += r.lastDay ? FormatDate(*r.lastDay) : kNoDay;
    text += '\n';
  }
  return text;
}

std::optional<DailyStats> ParseDailyStats(const std::string& bytes) {
  const std::vector<std::string_view> lines = FileLines(bytes);
  if (lines.size() != 1 + kDailyRows || lines[0] != kDailyVersionLine) return std::nullopt;
  DailyStats stats;
  for (int i = 0; i < kDailyRows; ++i) {
    const std::vector<std::string_view> words = SplitText(lines[static_cast<size_t>(i) + 1], ' ');
    // Six words: two for the row's name, three figures, one day.
    if (words.size() != 2 + kFigures + 1) return std::nullopt;
    if (std::string(words[0]) + " " + std::string(words[1]) != RowWords(i / 2, i % 2 == 1))
      return std::nullopt;
    DailyRow& row = stats.rows[static_cast<size_t>(i)];
    int64_t* figures[kFigures] = {&row.daysPlayed, &row.currentRun, &row.longestRun};
    for (int f = 0; f < kFigures; ++f) {
      const std::optional<int64_t> value = ParseWholeNumber(words[static_cast<size_t>(f) + 2]);
      if (!value) return std::nullopt;
      *figures[f] = *value;
    }
    const std::string_view day = words[2 + kFigures];
    if (day != kNoDay) {
      row.lastDay = ParseDate(std::string(day));
      // An unreadable date must fail here, as an empty lastDay would otherwise mean that no day
      // ever counted.
      if (!row.lastDay) return std::nullopt;
    }
    // Checked only once figures and day are both in, since the limits tie them together.
    if (!row.Consistent()) return std::nullopt;
  }
  return stats;
}

StoredLoad DailyStore::Load() {
  std::optional<DailyStats> read;
  StoredLoadDetail detail;
  const StoredLoad loaded = LoadStoredFile(path_, kLargestFile, ParseDailyStats, read, &detail);
  setAsideAs_ = std::move(detail.setAsideAs);
  stats_ = read.value_or(DailyStats{});
  // Kept means the file stays as it is, so saving is switched off until a later Load; otherwise
  // the empty figures set above would replace it.
  mayWrite_ = loaded != StoredLoad::Kept;
  unreadError_ = detail.unread ? detail.error : 0;
  return loaded;
}

bool DailyStore::Record(const CalendarDate& day, const GameOutcome& outcome) {
  // The game counts in memory even when the save is barred or fails; the next successful save
  // writes all rows and so includes it.
  if (!stats_.Record(day, outcome)) return false;
  // A file of the game's own: replaced whole, never rewritten in place.
  lastSave_ = mayWrite_ ? WriteFileReplacing(path_, FormatDailyStats(stats_), InPlace::Never)
                        : WriteResult{};
  return mayWrite_ && lastSave_.ok();
}

}  // namespace quorvale
