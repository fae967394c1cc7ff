// SPDX-FileCopyrightText: 2026 The Quorvale developers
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

  // Keeps the main window and its place; each dialog is built on its first
  // use, so the start shows the window sooner.
  void Create(QWidget& mainWindow, int32_t windowLeft, int32_t windowTop) override;
  bool ShowOptions() override;
  void ShowRecords() override;
  void CheckNewRecord(int32_t score) override;
  void ShowStatistics() override;
  void Free() override;

  // Each dialog, built at the place it waits at until its first showing
  // centres it. Between Create and Free only.
  TOptions& Options();
  Trecords& Records();
  Tenter& Enter();
  StatisticsDialog& Statistics();
  // Whether any dialog has been built since Create.
  bool AnyBuilt() const { return options_ || records_ || enter_ || statistics_; }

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
  StatisticsStore& store_;
  bool rulesChanged_ = false;      // Options said so since it was last shown
  QWidget* mainWindow_ = nullptr;  // between Create and Free
  int32_t windowLeft_ = 0, windowTop_ = 0;
  std::unique_ptr<TOptions> options_;
  std::unique_ptr<Trecords> records_;
  std::unique_ptr<Tenter> enter_;
  std::unique_ptr<StatisticsDialog> statistics_;
};

}  // namespace quorvale
