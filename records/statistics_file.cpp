// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "game/safe_read.h"
#include "settings/set_aside.h"
#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

constexpr const char* kModeWords[2] = {"normal", "advanced"};
constexpr int kFigures = 8;  // numbers on a row after the two words
// Far above a real file (under 1 KB); anything larger is not ours.
constexpr size_t kLargestFile = 64 * 1024;
constexpr size_t kLongestNumber = 12;  // digits; every figure has far fewer

// A whole number as std::to_string writes it: an optional '-', then digits
// without a leading zero ("0" alone, never "-0").
std::optional<int64_t> ParseFigure(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.size() > kLongestNumber) return std::nullopt;
  if (digits[0] == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string RowWords(int index) {
  return std::string(kDifficultyWords[static_cast<size_t>(index / 2)]) + " " +
         kModeWords[index % 2];
}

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
    text += RowWords(i);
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
  std::vector<std::string_view> lines = Split(bytes, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the last line's end
  if (lines.size() != 1 + kStatisticsRows) return std::nullopt;
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines[0] != kStatisticsVersionLine) return std::nullopt;

  Statistics statistics;
  for (int i = 0; i < kStatisticsRows; ++i) {
    const std::vector<std::string_view> words = Split(lines[static_cast<size_t>(i) + 1], ' ');
    if (words.size() != 2 + kFigures) return std::nullopt;
    if (std::string(words[0]) + " " + std::string(words[1]) != RowWords(i)) return std::nullopt;
    int64_t figures[kFigures];
    for (int f = 0; f < kFigures; ++f) {
      const std::optional<int64_t> value = ParseFigure(words[static_cast<size_t>(f) + 2]);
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
  statistics_ = Statistics{};
  mayWrite_ = true;
  keptError_ = 0;
  setAsideAs_.clear();
  const FileBytes file = ReadFileCapped(path_, kLargestFile);
  switch (file.status) {
    case FileBytes::Status::Missing: return Loaded::Missing;
    case FileBytes::Status::Unreadable:
      // There but unreadable: the player's file stays untouched.
      mayWrite_ = false;
      keptError_ = file.error;
      return Loaded::Kept;
    case FileBytes::Status::Read:
      if (std::optional<Statistics> read = ParseStatistics(file.bytes)) {
        statistics_ = *read;
        return Loaded::Read;
      }
      break;
    case FileBytes::Status::Damaged: break;  // a pipe, a device, far too large
  }
  // Damaged: counting starts again from zero, and the old file is kept aside.
  setAsideAs_ = SetAside(path_);
  if (setAsideAs_.empty()) {
    mayWrite_ = false;
    keptError_ = errno != 0 ? errno : EACCES;
    return Loaded::Kept;
  }
  return Loaded::SetAside;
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
