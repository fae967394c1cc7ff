// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics_file.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "records/stored_lines.h"
#include "settings/settings.h"
#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

constexpr int kFigures = 8;  // numbers on a row after the two words
// Far above a real file (under 1 KB); anything larger is not ours.
constexpr size_t kLargestFile = 64 * 1024;

// The row words of row `index`: the difficulties in order, each normal then advanced.
std::string RowWordsOf(int index) { return RowWords(index / 2, index % 2 == 1); }

}  // namespace

std::optional<int> StatisticsRow::ClearedPercent() const {
  if (started == 0) return std::nullopt;
  return static_cast<int>(cleared * 100 / started);
}

std::optional<int64_t> StatisticsRow::AverageScore() const {
  if (finished == 0) return std::nullopt;
  const int64_t half = finished / 2;
  return scoreSum >= 0 ? (scoreSum + half) / finished : -((-scoreSum + half) / finished);
}

bool StatisticsRow::Consistent() const {
  for (int64_t count : {started, finished, cleared, currentRun, longestRun, hinted})
    if (count < 0 || count > kMaxCountedGames) return false;
  if (finished > started || cleared > finished || longestRun > cleared || currentRun > longestRun)
    return false;
  if (finished == 0) return scoreSum == 0 && best == 0;
  if (best < kLowestScore || best > kHighestScore) return false;
  // A cleared board scores the clearing bonus at least.
  if (cleared > 0 && best < kClearBonus) return false;
  // Every score lies between the lowest possible and the best, which one game reached.
  return scoreSum <= finished * best && scoreSum >= best + (finished - 1) * kLowestScore;
}

bool Statistics::Count(const GameOutcome& outcome) {
  const int difficulty = DifficultyIndex(outcome.difficulty);
  if (difficulty < 0) return false;
  StatisticsRow& row = rows[static_cast<size_t>(RowIndex(difficulty, outcome.advanced))];
  // A played game's start was counted at its first move (unless it is the
  // one game left running from a version that counted starts at the end).
  const bool startCounted = outcome.played && row.started > row.finished;
  if (outcome.hinted) {
    if (row.hinted >= kMaxCountedGames) return false;
    ++row.hinted;
    if (startCounted) --row.started;  // it turned out not to be the player's own
    return true;
  }
  if (!startCounted) {
    if (row.started >= kMaxCountedGames) return false;
    ++row.started;
  }
  const bool cleared = outcome.kind == GameOutcome::Kind::Finished && outcome.cleared;
  if (outcome.kind == GameOutcome::Kind::Finished) {
    // Held to the range such a game can score, so the figures stay
    // consistent whatever they are told.
    const int32_t score =
        std::clamp(outcome.score, cleared ? kClearBonus : kLowestScore, kHighestScore);
    row.best = row.finished == 0 ? score : std::max(row.best, score);
    ++row.finished;
    row.scoreSum += score;
    if (cleared) ++row.cleared;
  }
  // A board that was not cleared, given up or not, ends the run.
  row.currentRun = cleared ? row.currentRun + 1 : 0;
  row.longestRun = std::max(row.longestRun, row.currentRun);
  return true;
}

bool Statistics::CountStart(const std::string& difficulty, bool advanced) {
  const int index = DifficultyIndex(difficulty);
  if (index < 0) return false;
  StatisticsRow& row = rows[static_cast<size_t>(RowIndex(index, advanced))];
  if (row.started >= kMaxCountedGames) return false;
  ++row.started;
  return true;
}

std::string FormatStatistics(const Statistics& statistics) {
  std::string text = kStatisticsVersionLine;
  text += '\n';
  for (int i = 0; i < kStatisticsRows; ++i) {
    const StatisticsRow& r = statistics.rows[static_cast<size_t>(i)];
    text += RowWordsOf(i);
    for (int64_t figure : {r.started, r.finished, r.cleared, r.scoreSum, int64_t{r.best},
                           r.currentRun, r.longestRun, r.hinted}) {
      text += ' ';
      text += std::to_string(figure);
    }
    text += '\n';
  }
  return text;
}

std::optional<Statistics> ParseStatistics(const std::string& bytes) {
  const std::vector<std::string_view> lines = FileLines(bytes);
  if (lines.size() != 1 + kStatisticsRows) return std::nullopt;
  if (lines[0] != kStatisticsVersionLine) return std::nullopt;

  Statistics statistics;
  for (int i = 0; i < kStatisticsRows; ++i) {
    const std::vector<std::string_view> words = SplitText(lines[static_cast<size_t>(i) + 1], ' ');
    if (words.size() != 2 + kFigures) return std::nullopt;
    const std::optional<RowKey> key = ParseRowWords(words[0], words[1]);
    if (!key || Statistics::RowIndex(key->difficultyIndex, key->advanced) != i) return std::nullopt;
    int64_t figures[kFigures];
    for (int f = 0; f < kFigures; ++f) {
      const std::optional<int64_t> value = ParseWholeNumber(words[static_cast<size_t>(f) + 2]);
      if (!value) return std::nullopt;
      figures[f] = *value;
    }
    if (figures[4] < INT32_MIN || figures[4] > INT32_MAX) return std::nullopt;
    StatisticsRow row{
        figures[0], figures[1], figures[2], figures[3], static_cast<int32_t>(figures[4]),
        figures[5], figures[6], figures[7]};
    if (!row.Consistent()) return std::nullopt;
    statistics.rows[static_cast<size_t>(i)] = row;
  }
  return statistics;
}

StatisticsStore::Loaded StatisticsStore::Load() {
  // A damaged file (a pipe, a device, far too large, not ours): counting
  // starts again from zero, and the old file is kept aside. One that cannot
  // be read is left untouched, and nothing is saved over it this run.
  std::optional<Statistics> read;
  StoredLoadDetail detail;
  const StoredLoad loaded = LoadStoredFile(path_, kLargestFile, ParseStatistics, read, &detail);
  statistics_ = read.value_or(Statistics{});
  mayWrite_ = loaded != StoredLoad::Kept;
  unreadError_ = detail.unread ? detail.error : 0;
  keptError_ = detail.error;
  setAsideAs_ = std::move(detail.setAsideAs);
  return loaded;
}

bool StatisticsStore::Count(const GameOutcome& outcome) {
  return statistics_.Count(outcome) && Save();
}

bool StatisticsStore::CountStart(const std::string& difficulty, bool advanced) {
  return statistics_.CountStart(difficulty, advanced) && Save();
}

bool StatisticsStore::Reset() {
  statistics_ = Statistics{};
  return Save();
}

bool StatisticsStore::Save() {
  // Never rewritten in place: where the folder takes no new file, the save
  // fails and the player is told.
  lastSave_ = mayWrite_ ? WriteFileReplacing(path_, FormatStatistics(statistics_), InPlace::Never)
                        : WriteResult{keptError_};
  return lastSave_.ok();
}

}  // namespace quorvale
