// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs behind the main window's Dialogs seam: Options, records, enter
// and statistics, wired to the game state, the settings, the sound and the
// statistics store (which a StatisticsCounter, not the dialogs, counts into).
#include <QWidget>
#include <cstdint>
#include <memory>

#include "game/daily.h"
#include "records/daily_file.h"
#include "records/statistics_file.h"
#include "ui/game_form.h"

namespace quorvale {

class Game;
class Random;
class TOptions;
class Trecords;
class Tenter;
class StatisticsDialog;
struct Settings;
class SaveNotices;

class GameDialogs : public Dialogs {
 public:
  // Where records and enter wait, from the main window's corner, until their
  // first showing centres them.
  static constexpr int kRecordsLeft = 70;
  static constexpr int kRecordsTop = 90;
  static constexpr int kEnterLeft = 70;
  static constexpr int kEnterTop = 120;

  GameDialogs(Settings& settings, Game& game, Random& random, SoundControl& sound,
              StatisticsStore& statistics);
  ~GameDialogs() override;

  void Create(QWidget& mainWindow, int32_t windowLeft, int32_t windowTop) override;
  bool ShowOptions() override;
  void ShowRecords() override;
  void CheckNewRecord(int32_t score) override;
  void ShowStatistics() override;
  void Free() override;

  // Between Create and Free; empty otherwise.
  std::unique_ptr<TOptions> Options;
  std::unique_ptr<Trecords> records;
  std::unique_ptr<Tenter> enter;
  std::unique_ptr<StatisticsDialog> statistics;
  // Where the records and a reset of the statistics report their saves; none: untold.
  SaveNotices* notices = nullptr;
  // The runs of today's boards the statistics show, and today's date (unset:
  // the local date now); none: the statistics show dashes there.
  const DailyStore* daily = nullptr;
  DateClock today;

 private:
  Settings& settings_;
  Game& game_;
  Random& random_;
  SoundControl& sound_;
  StatisticsStore& statistics_;
  bool rulesChanged_ = false;  // Options said so since it was last shown
};

}  // namespace quorvale
