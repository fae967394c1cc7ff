// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three dialogs behind the main window's Dialogs seam: Options, records
// and enter, wired to the game state, the settings and the sound.
#include <QWidget>
#include <cstdint>
#include <memory>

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

  GameDialogs(Settings& settings, Game& game, Random& random, SoundControl& sound);
  ~GameDialogs() override;

  void Create(QWidget& mainWindow, int32_t windowLeft, int32_t windowTop) override;
  void ShowOptions() override;
  void ShowRecords() override;
  void CheckNewRecord(int32_t score) override;
  void GameEnded(const GameOutcome& outcome) override;
  void ShowStatistics() override;
  void Free() override;

  // Between Create and Free; empty otherwise.
  std::unique_ptr<TOptions> Options;
  std::unique_ptr<Trecords> records;
  std::unique_ptr<Tenter> enter;
  std::unique_ptr<StatisticsDialog> statistics;
  // Loaded from statistics.dat in the working folder by Create.
  StatisticsStore statisticsStore;
  // Where the statistics and the records report their saves; none: untold.
  SaveNotices* notices = nullptr;

 private:
  Settings& settings_;
  Game& game_;
  Random& random_;
  SoundControl& sound_;
};

}  // namespace quorvale
