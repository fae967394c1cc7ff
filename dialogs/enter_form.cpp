// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/enter_form.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/record_form.h"
#include "game/data_file.h"
#include "game/random.h"
#include "records/exact_names.h"
#include "records/transliteration.h"
#include "settings/settings.h"

namespace quorvale {

std::string NameToCp1251(const QString& name) { return TransliterateToCp1251(name.toStdString()); }

Tenter::Tenter(Settings& settings, Random& random, Trecords& records, QWidget* centreOver,
               std::string path)
    : TFixedDialog(tr("New Record!"), kClientWidth, kClientHeight, centreOver),
      settings_(&settings),
      random_(&random),
      records_(&records),
      path_(std::move(path)),
      namesPath_(ExactNamesPathBeside(path_)) {
  setObjectName(QStringLiteral("enter"));

  Note = new QGroupBox(tr("You got a new record"), this);
  Note->setObjectName(QStringLiteral("Note"));
  Note->setGeometry(8, 8, 257, 121);

  Congratulations = new QLabel(tr("Congratulations!"), Note);
  Congratulations->setObjectName(QStringLiteral("Congratulations"));
  Congratulations->setGeometry(80, 24, 76, 13);
  Congratulations->adjustSize();

  Cancel = new QPushButton(tr("Cancel"), Note);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  Cancel->setGeometry(176, 88, 75, 25);
  Cancel->setAutoDefault(false);

  // Created after the group box so it is drawn above it: it lies inside the
  // box's rectangle although it belongs to the form.
  winner = new QLineEdit(tr("Anonymous"), this);
  winner->setObjectName(QStringLiteral("winner"));
  winner->setGeometry(16, 64, 241, 21);
  // No label stands beside the field; a screen reader says what it is for.
  winner->setAccessibleName(tr("Your name"));
  // The name typed last, also in an earlier run.
  if (const std::optional<std::string> last = LoadExactNames(namesPath_).last)
    winner->setText(QString::fromStdString(*last));

  BEnter = new QPushButton(tr("Enter"), this);
  BEnter->setObjectName(QStringLiteral("BEnter"));
  BEnter->setGeometry(104, 96, 75, 25);
  BEnter->setAutoDefault(false);

  // Form level: winner, BEnter, then the group box's Cancel.
  setTabOrder(winner, BEnter);
  setTabOrder(BEnter, Cancel);

  winner->installEventFilter(this);
  connect(BEnter, &QPushButton::clicked, this, &Tenter::BEnterClick);
  connect(Cancel, &QPushButton::clicked, this, &Tenter::CancelClick);
}

void Tenter::CheckNewRecord(int32_t score) {
  IsRecord = false;
  RecsAsRead = ReadRecords(DataFile(path_));
  Recs = RecsAsRead;
  const RecordPlace place = RankScore(Recs, settings_->Difficulty, score);
  DiffNo = place.DiffNo;
  Place = place.Place;
  IsRecord = place.IsRecord;
  if (!IsRecord) return;
  exec();
}

void Tenter::FormShow() {
  // The field keeps the name typed last; select it so typing replaces it.
  winner->setFocus();
  winner->selectAll();
}

void Tenter::BEnterClick() {
  if (!IsRecord) return;  // only reachable through a ranking pass
  const RecordPlace place{IsRecord, DiffNo, Place};
  const std::string exact = ExactNameOf(winner->text().toStdString());
  StoreName(Recs, place, StoredFormOf(exact));
  const RecordsWrite written = WriteRecords(Recs, *random_, path_);
  if (RecordsWritten) RecordsWritten(written);
  // Written after records.dat, and only once it was saved: should the game
  // stop between the two, the old rows no longer match and the table shows
  // the stored names; a table that kept its old rows keeps its old names.
  if (written.saved.ok()) {
    ExactNames names = LoadExactNames(namesPath_);
    names.Record(RecsAsRead, place, exact, Recs.Points(DiffNo, Place));
    SaveExactNames(names, namesPath_);
  }
  hide();
  done(QDialog::Accepted);
  // The modal showing of this dialog ends only after the records dialog closes.
  records_->exec();
}

void Tenter::CancelClick() { reject(); }

bool Tenter::winnerKeyDown(int key) {
  // The keypad's Enter is the same key to the player as Return.
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  BEnterClick();
  return true;
}

bool Tenter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == winner && event->type() == QEvent::KeyPress) {
    if (winnerKeyDown(static_cast<QKeyEvent*>(event)->key())) return true;
  }
  return TFixedDialog::eventFilter(watched, event);
}

}  // namespace quorvale
