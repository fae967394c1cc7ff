// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records dialog (Trecords): the ten best names and points of one
// difficulty, read afresh from records.dat at every showing and every switch
// of the list. It only reads the file; it changes neither the file nor any
// setting. A name shows as the player typed it (names.dat) while its row
// still matches, else as records.dat stores it.
#include <array>
#include <functional>
#include <string>

#include "dialogs/fixed_dialog.h"
#include "records/records_file.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quorvale {

struct Settings;

class Trecords : public TFixedDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 266;
  static constexpr int kClientHeight = 219;
  static constexpr int kEffectRecords = 11;  // sounds/rec.wav

  // playEffect is called with 11 at every showing while SoundOn.
  Trecords(Settings& settings, std::function<void(int)> playEffect, QWidget* centreOver = nullptr,
           std::string path = "records.dat");

  // Reads the whole file and fills the twenty labels from the section of
  // `difficulty`; a word other than the four leaves every label empty.
  void LoadRecords(const std::string& difficulty);

  void FormCreate();
  void difficultChange();
  void BCloseClick();

  std::array<QLabel*, kEntries> record{};  // record1..record10
  std::array<QLabel*, kEntries> points{};  // points1..points10
  QFrame* gl = nullptr;
  QPushButton* BClose = nullptr;
  QGroupBox* dfc = nullptr;
  QComboBox* difficult = nullptr;

 protected:
  void FormShow() override;

 private:
  Settings* settings_;
  std::function<void(int)> playEffect_;
  std::string path_;
  std::string namesPath_;
};

}  // namespace quorvale
