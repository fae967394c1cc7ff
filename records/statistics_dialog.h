// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Statistics" dialog: the figures of every difficulty and mode in one
// table, read from the statistics store at every showing. "Reset" sets them
// all back to 0 after asking; Ctrl+C copies the table as text.
#include <array>
#include <functional>

#include "records/statistics_file.h"
#include "settings/fixed_dialog.h"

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

  std::array<QLabel*, kColumns> heading{};
  std::array<QLabel*, kStatisticsRows> rowName{};
  std::array<std::array<QLabel*, kColumns>, kStatisticsRows> figure{};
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
