// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Board number": shows the current board's number, selected so it can be
// copied, and takes another to deal, or a result code to play again. It says
// at which difficulty and in which mode that board will be dealt. A text that
// is no board number, and a code that is refused, get a message inside the
// dialog, which then stays open.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/fixed_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvale {

// The number a text names, 0..kLastBoardNumber, spaces around it allowed; or
// nothing, with *problem (when given) telling the player what is wrong.
std::optional<int32_t> ParseBoardNumber(const QString& text, QString* problem = nullptr);

class BoardNumberDialog : public TFixedDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 240, kHeight = 150;
  static constexpr int kLongestText = 1000;  // a result line of the longest game fits

  // current: the number to show, or -1 for a board without one (an empty field).
  // difficulty and advanced: what the new board will be dealt for and played in.
  BoardNumberDialog(int32_t current, const std::string& difficulty, bool advanced,
                    QWidget* centreOver);

  // After Ok: the number to deal, or the result code to play again
  // (checked: VerifyResult accepts it); empty for a number.
  int32_t Number() const { return number_; }
  const QString& Code() const { return code_; }

  QLabel* Label;
  QLineEdit* Field;
  QLabel* Dealt;  // the difficulty and the mode of the deal
  QLabel* Problem;
  QPushButton* Ok;
  QPushButton* Cancel;

 private:
  void OkClick();
  int32_t number_ = -1;
  QString code_;
};

}  // namespace quorvale
