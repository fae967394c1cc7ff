// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Statistics" dialog: the figures of every difficulty and mode in one
// table, read from the statistics store at every showing, and below it the
// runs of today's boards at the player's difficulty and mode. "Reset" sets
// the table's figures back to 0 after asking; Ctrl+C copies all as text.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "dialogs/fixed_dialog.h"
#include "records/statistics_file.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quorvale {

class StatisticsDialog : public TFixedDialog {
  Q_OBJECT
 public:
  static constexpr int kColumns = 9;  // the figures of a row
  // The smallest client area; a language with longer words gets more.
  static constexpr int kClientWidth = 588;
  static constexpr int kClientHeight = 247;

  StatisticsDialog(StatisticsStore& store, QWidget* centreOver = nullptr);

  // Fills the table from the store.
  void ShowFigures();
  // The table as tab-separated lines of text, headings first.
  QString TableText() const;

  void BResetClick();
  void BCloseClick();

  // Asks whether to reset; production asks with a Yes/No message box over
  // the dialog, tests answer themselves.
  std::function<bool()> AskReset;
  // Hears how the save of a reset went (the window tells a failure).
  std::function<void(const WriteResult&)> ResetSaved;

  // The runs of today's boards for the player's difficulty and mode, read at
  // every showing; unset (or nothing): the figures show a dash.
  struct DailyFigures {
    int row = 0;  // the table's row of that difficulty and mode, 0..kStatisticsRows-1
    int64_t daysPlayed = 0, currentRun = 0, longestRun = 0;
  };
  static constexpr int kDailyFigures = 3;
  std::function<std::optional<DailyFigures>()> Daily;

  std::array<QLabel*, kColumns> heading{};
  std::array<QLabel*, kStatisticsRows> rowName{};
  std::array<std::array<QLabel*, kColumns>, kStatisticsRows> figure{};
  QLabel* dailyTitle = nullptr;
  std::array<QLabel*, kDailyFigures> dailyName{};
  std::array<QLabel*, kDailyFigures> dailyFigure{};
  QLabel* note = nullptr;
  QFrame* rule = nullptr;
  QFrame* gl = nullptr;
  QPushButton* BReset = nullptr;
  QPushButton* BClose = nullptr;

 protected:
  void FormShow() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Places every control for the texts it holds, and sizes the dialog.
  void LayOut();

  StatisticsStore& store_;
};

}  // namespace quorvale
