// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_number_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/game.h"
#include "game/result_code.h"
#include "ui/result_codes.h"

namespace quorvale {

std::optional<int32_t> ParseBoardNumber(const QString& text, QString* problem) {
  const QString trimmed = text.trimmed();
  bool digitsOnly = !trimmed.isEmpty();
  for (const QChar c : trimmed) digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
  const QString range = BoardNumberDialog::tr("from 0 to %1").arg(kLastBoardNumber);
  if (!digitsOnly) {
    if (problem)
      *problem = BoardNumberDialog::tr("Type a board number, digits only, ") + range + ".";
    return std::nullopt;
  }
  bool fits = false;  // a run of digits too long for a 64-bit number does not fit
  const qlonglong value = trimmed.toLongLong(&fits);
  if (!fits || value > kLastBoardNumber) {
    if (problem)
      *problem = BoardNumberDialog::tr("There is no such board: numbers go ") + range + ".";
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

BoardNumberDialog::BoardNumberDialog(int32_t current, const std::string& difficulty, bool advanced,
                                     QWidget* centreOver)
    : TFixedDialog(tr("Board number"), kWidth, kHeight, centreOver),
      Label(new QLabel(tr("Board number:"), this)),
      Field(new QLineEdit(this)),
      Dealt(new QLabel(this)),
      Problem(new QLabel(this)),
      Ok(new QPushButton(tr("Ok"), this)),
      Cancel(new QPushButton(tr("Cancel"), this)) {
  // Laid out in pixels, like the game's other dialogs. The label stands on
  // a line of its own above the field, so no text length can make them meet.
  Label->setGeometry(12, 10, 216, 16);
  Field->setGeometry(12, 28, 216, 21);
  // Room for a whole result line pasted in.
  Field->setMaxLength(kLongestText);
  if (current >= 0) Field->setText(QString::number(current));
  Field->selectAll();
  const QString word = QCoreApplication::translate("Difficulty", difficulty.c_str());
  Dealt->setText(advanced ? tr("Dealt at difficulty “%1”, in advanced mode.").arg(word)
                          : tr("Dealt at difficulty “%1”, in normal mode.").arg(word));
  Dealt->setGeometry(12, 54, 216, 28);
  Dealt->setWordWrap(true);
  Problem->setGeometry(12, 84, 216, 28);
  Problem->setWordWrap(true);
  Ok->setGeometry(72, 118, 75, 23);
  Cancel->setGeometry(153, 118, 75, 23);
  Label->setBuddy(Field);
  Field->setFocus();
  connect(Ok, &QPushButton::clicked, this, &BoardNumberDialog::OkClick);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Field, &QLineEdit::returnPressed, this, &BoardNumberDialog::OkClick);
  // A new try clears the last complaint.
  connect(Field, &QLineEdit::textEdited, Problem, &QLabel::clear);
}

void BoardNumberDialog::OkClick() {
  QString problem;
  const std::optional<int32_t> number = ParseBoardNumber(Field->text(), &problem);
  if (!number) {
    // Not a number: perhaps a result code.
    const ResultCheck check = VerifyResult(Field->text().toStdString());
    if (check.error == ResultError::None) {
      code_ = Field->text();
      accept();
      return;
    }
    if (check.error != ResultError::NotACode) problem = ResultRefusal(check.error);
    Problem->setText(problem);
    Field->setFocus();
    Field->selectAll();
    return;
  }
  number_ = *number;
  accept();
}

}  // namespace quorvale
