// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-record dialog (Tenter). CheckNewRecord ranks a finished game's score
// against records.dat; for a record it asks for the player's name, writes the
// whole file on Enter and then shows the records dialog on the new table.
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/fixed_dialog.h"
#include "records/ranking.h"
#include "records/records_file.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvale {

class Random;
class Trecords;
struct Settings;

// The typed name as records.dat stores it: its closest Windows-1251 form
// (see records/transliteration.h), never "?" for a letter the code page lacks.
std::string NameToCp1251(const QString& name);

class Tenter : public TFixedDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 272;
  static constexpr int kClientHeight = 137;

  // `random` is the process-wide generator the scrambler reseeds; `records`
  // is shown after a name has been entered. The exact names live in
  // names.dat beside `path`; the field starts with the name typed last there.
  Tenter(Settings& settings, Random& random, Trecords& records, QWidget* centreOver = nullptr,
         std::string path = "records.dat");

  // Once per finished game. Returns at once when the score makes no record;
  // otherwise after the dialog (and, on Enter, the records dialog) has closed.
  void CheckNewRecord(int32_t score);

  void BEnterClick();
  void CancelClick();
  // Return (with any modifiers) in the name field acts as Enter. True when handled.
  bool winnerKeyDown(int key);

  // Hears how each write of records.dat went (the window tells a failure).
  std::function<void(const RecordsWrite&)> RecordsWritten;

  // Valid during one CheckNewRecord pass.
  RecordTable Recs;
  RecordTable RecsAsRead;  // before the score made room for itself
  int32_t DiffNo = 0;
  int32_t Place = 0;
  bool IsRecord = false;

  QGroupBox* Note = nullptr;
  QLabel* Congratulations = nullptr;
  QPushButton* Cancel = nullptr;
  QLineEdit* winner = nullptr;
  QPushButton* BEnter = nullptr;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Settings* settings_;
  Random* random_;
  Trecords* records_;
  std::string path_;
  std::string namesPath_;
};

}  // namespace quorvale
