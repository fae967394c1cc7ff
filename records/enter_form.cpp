// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/enter_form.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>

#include "game/random.h"
#include "records/record_form.h"
#include "settings/settings.h"

namespace quorvale {

std::string NameToCp1251(const QString& name) {
  std::string out;
  out.reserve(static_cast<size_t>(name.size()));
  // One code point at a time, so an unmappable one is known as such: ICU
  // substitutes Ctrl-Z, which would be indistinguishable from a typed one.
  for (char32_t cp : name.toUcs4()) {
    QStringEncoder encode("windows-1251");
    const QByteArray bytes = encode(QString::fromUcs4(&cp, 1));
    if (encode.hasError() || bytes.size() != 1 || (bytes[0] == '\x1a' && cp != 0x1a)) {
      out.push_back('?');
    } else {
      out.push_back(bytes[0]);
    }
  }
  return out;
}

Tenter::Tenter(Settings& settings, Random& random, Trecords& records, QWidget* centreOver,
               std::string path)
    : TFixedDialog(tr("New Record!"), kClientWidth, kClientHeight, centreOver),
      settings_(&settings),
      random_(&random),
      records_(&records),
      path_(std::move(path)) {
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
  Recs = ReadRecords(path_);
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
  StoreName(Recs, RecordPlace{IsRecord, DiffNo, Place}, NameToCp1251(winner->text()));
  const RecordsWrite written = WriteRecords(Recs, *random_, path_);
  if (RecordsWritten) RecordsWritten(written);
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
