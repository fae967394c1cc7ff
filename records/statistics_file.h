// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics: for each difficulty and mode, how many games were
// started, finished and cleared, their scores and the runs of cleared boards;
// and the file that keeps them (statistics.dat, beside config.cfg).
//
// Counting rules:
// - A game counts as started at its first move, so a game in progress shows;
//   one that ends before any move counts as started when it ends. Its other
//   figures count when it ends: finished (no move left) or discarded (a new
//   deal replaced it while it ran). A discarded game is started, not
//   finished, and ends the current run of cleared boards.
// - A game in which a hint was taken is not the player's own: when it ends it
//   counts only in `hinted` (and leaves `started` again), never in the other
//   figures (counts, average, best or runs).
// - A game of a difficulty other than the four words has no row and counts nowhere.
//
// The file, one line each, LF (a CR before it is accepted):
//   Quorvale statistics 1
//   <difficulty> <mode> started finished cleared scoreSum best currentRun longestRun hinted
// eight rows, in the order of the difficulties (easiest first), each "normal"
// then "advanced"; figures in plain decimal, scoreSum and best may be negative.
// A file that breaks any rule below is damaged as a whole.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/game.h"
#include "settings/stored_file.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr const char* kStatisticsFile = "statistics.dat";
inline constexpr const char* kStatisticsVersionLine = "Quorvale statistics 1";
inline constexpr int kStatisticsRows = 8;  // four difficulties, two modes each

// A row that has counted this many games counts no more: its figures always
// fit the dialog's columns, and no sum can overflow.
inline constexpr int64_t kMaxCountedGames = 999'999;
// The lowest and the highest final score a game can have: 150 boxes left,
// or one move of all 150 boxes and the clearing bonus.
inline constexpr int32_t kLowestScore = -kPlayCells;
inline constexpr int32_t kHighestScore = (kPlayCells - 2) * (kPlayCells - 2) + kClearBonus;

struct StatisticsRow {
  // Games without a hint only, except `hinted`.
  int64_t started = 0;     // finished or discarded
  int64_t finished = 0;    // ended with no move left
  int64_t cleared = 0;     // finished with the play area empty
  int64_t scoreSum = 0;    // the final scores of the finished games
  int32_t best = 0;        // the best final score; 0 while none finished
  int64_t currentRun = 0;  // cleared boards in a row, up to the last game
  int64_t longestRun = 0;
  int64_t hinted = 0;  // games with a hint, finished or discarded

  // Whole percent of started games that were cleared; nullopt before any start.
  std::optional<int> ClearedPercent() const;
  // The average final score of the finished games, rounded to the nearest
  // whole point (halves away from zero); nullopt before any finished game.
  std::optional<int64_t> AverageScore() const;
  // True when the figures could have come from counting games.
  bool Consistent() const;

  bool operator==(const StatisticsRow&) const = default;
};

struct Statistics {
  std::array<StatisticsRow, kStatisticsRows> rows{};

  // The row of a difficulty index (0..3, see kDifficultyWords) and a mode.
  static int RowIndex(int difficultyIndex, bool advanced) {
    return difficultyIndex * 2 + (advanced ? 1 : 0);
  }
  // Counts one game by the rules above; false when it counted nowhere (an
  // unknown difficulty, or a full row).
  bool Count(const GameOutcome& outcome);
  // A game's first move: it counts as started from now on.
  bool CountStart(const std::string& difficulty, bool advanced);

  bool operator==(const Statistics&) const = default;
};

// The file's bytes for `statistics`.
std::string FormatStatistics(const Statistics& statistics);
// Statistics from a file's bytes; nullopt when they are damaged in any way.
std::optional<Statistics> ParseStatistics(const std::string& bytes);

// The statistics of the game, kept in their file: loaded once, saved whole
// (crash-safe) after every change.
class StatisticsStore {
 public:
  explicit StatisticsStore(std::string path = kStatisticsFile) : path_(std::move(path)) {}

  // Missing: no file yet, every figure 0. Read: the file's figures.
  // SetAside: a damaged file was renamed aside, every figure 0. Kept: the
  // file could not be read or set aside: every figure 0, and nothing is saved
  // this run, so the file stays as it is.
  using Loaded = StoredLoad;
  Loaded Load();
  // Counts the game and saves; false when nothing was counted or the save failed.
  bool Count(const GameOutcome& outcome);
  // Counts a game's start at its first move and saves; false as Count.
  bool CountStart(const std::string& difficulty, bool advanced);
  // Every figure back to 0, saved; false when the save failed.
  bool Reset();

  const Statistics& Figures() const { return statistics_; }
  const std::string& Path() const { return path_; }
  // Why the file could not be read at the last Load (it is then kept as it
  // is); 0 when it was read, missing or damaged.
  int UnreadError() const { return unreadError_; }
  // After Load gave SetAside: the name the damaged file now has.
  const std::string& SetAsideAs() const { return setAsideAs_; }
  // The last save's outcome; a save skipped because the file is Kept fails
  // with the reason it could not be read.
  const WriteResult& LastSave() const { return lastSave_; }

 private:
  bool Save();

  std::string path_;
  Statistics statistics_;
  bool mayWrite_ = true;
  int unreadError_ = 0;
  int keptError_ = 0;
  std::string setAsideAs_;
  WriteResult lastSave_;
};

}  // namespace quorvale
