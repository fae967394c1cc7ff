// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/record_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>

#include "game/data_file.h"
#include "records/exact_names.h"
#include "records/records_file.h"
#include "settings/settings.h"

namespace quorvale {

namespace {

constexpr int kNameLeft = 16;
constexpr int kNameWidth = 36;
constexpr int kName10Width = 42;  // "record10" is the one wider design caption
constexpr int kPointsLeft = 205;
constexpr int kPoints10Left = 206;  // the tenth row sits one pixel further right
constexpr int kPointsWidth = 28;
// The tenth row starts at 9 * 16 = 144 and, at the nominal height of 13, ends at 157, just clear
// of the line drawn at 160. A larger pitch would run the table into it.
constexpr int kRowPitch = 16;
constexpr int kLabelHeight = 13;

// Labels size themselves to their text, growing right from their left edge.
void SetAutoSizedText(QLabel* label, const QString& text) {
  label->setText(text);
  // Must follow setText, since the size is taken from the current text. Only the size changes; the
  // left and top edges stay where setGeometry put them.
  label->adjustSize();
}

}  // namespace

// namesPath_ is derived from the member path_, not from the parameter, which has been moved from
// by then. This relies on path_ being declared before namesPath_ in the class.
Trecords::Trecords(Settings& settings, std::function<void(int)> playEffect, QWidget* centreOver,
                   std::string path)
    : TFixedDialog(tr("Records"), kClientWidth, kClientHeight, centreOver),
      settings_(&settings),
      playEffect_(std::move(playEffect)),
      path_(std::move(path)),
      namesPath_(ExactNamesPathBeside(path_)) {
  setObjectName(QStringLiteral("records"));

  for (int i = 0; i < kEntries; ++i) {
    const bool last = i == kEntries - 1;
    const int top = kRowPitch * i;
    auto* name = new QLabel(this);
    name->setObjectName(QStringLiteral("record%1").arg(i + 1));
    // Names come from a file anyone can edit: never let them be read as markup.
    name->setTextFormat(Qt::PlainText);
    name->setGeometry(kNameLeft, top, last ? kName10Width : kNameWidth, kLabelHeight);
    // Placeholder text until the first LoadRecords. The call also replaces the width and height
    // set just above, so only the position lasts.
    SetAutoSizedText(name, QStringLiteral("record%1").arg(i + 1));
    record[i] = name;

    auto* pts = new QLabel(this);
    pts->setObjectName(QStringLiteral("points%1").arg(i + 1));
    pts->setTextFormat(Qt::PlainText);
    pts->setGeometry(last ? kPoints10Left : kPointsLeft, top, kPointsWidth, kLabelHeight);
    SetAutoSizedText(pts, QStringLiteral("points"));
    points[i] = pts;
  }

  gl = new QFrame(this);
  gl->setObjectName(QStringLiteral("gl"));
  gl->setFrameShape(QFrame::HLine);
  gl->setFrameShadow(QFrame::Sunken);
  gl->setGeometry(0, 160, 265, 2);

  BClose = new QPushButton(tr("Ok"), this);
  BClose->setObjectName(QStringLiteral("BClose"));
  BClose->setGeometry(184, 184, 75, 25);
  BClose->setAutoDefault(false);

  dfc = new QGroupBox(tr("Difficulty"), this);
  dfc->setObjectName(QStringLiteral("dfc"));
  dfc->setGeometry(8, 168, 169, 49);

  difficult = new QComboBox(dfc);
  difficult->setObjectName(QStringLiteral("difficult"));
  difficult->setGeometry(16, 20, 137, 21);
  difficult->setEditable(false);

  setTabOrder(BClose, difficult);

  // Only the player's picks switch the table; FormShow selects silently.
  connect(difficult, &QComboBox::activated, this, [this](int) { difficultChange(); });
  connect(BClose, &QPushButton::clicked, this, &Trecords::BCloseClick);

  // Has to come after difficult is created, because it fills that list.
  FormCreate();
}

void Trecords::FormCreate() { FillDifficultyList(*difficult); }

// The base class calls this from its show event, so every showing returns to the difficulty in the
// settings, whatever the player last picked in the list. Selecting from code does not emit
// activated, hence the explicit LoadRecords.
void Trecords::FormShow() {
  difficult->setCurrentIndex(DifficultyIndex(settings_->Difficulty));  // unknown: none
  LoadRecords(settings_->Difficulty);
  // An empty std::function throws when called, so a dialog built without an effect callback must
  // be caught here.
  if (settings_->SoundOn && playEffect_) playEffect_(kEffectRecords);
  BClose->setFocus();
}

// Uses the item's data, the untranslated difficulty word, because the visible caption changes with
// the language.
void Trecords::difficultChange() { LoadRecords(difficult->currentData().toString().toStdString()); }

void Trecords::BCloseClick() { accept(); }

void Trecords::LoadRecords(const std::string& difficulty) {
  const RecordTable table = ReadRecords(DataFile(path_));
  const ExactNames exact = LoadExactNames(namesPath_);
  // Sections and places count from 1, and 0 means the word matched no difficulty; label index 9
  // therefore shows place 10.
  const int section = DifficultyNumber(difficulty);
  // Windows-1251 uses one byte per character, so nothing carries over from one string to the next
  // and one decoder serves all rows.
  QStringDecoder decode("windows-1251");
  for (int i = 0; i < kEntries; ++i) {
    QString name, pts;
    if (section != 0) {
      // Shown exactly as stored: no place numbers, points not reformatted.
      const std::string& n = table.Name(section, i + 1);
      const std::string& p = table.Points(section, i + 1);
      const std::optional<std::string> typed = exact.NameOf(table, section, i + 1);
      name = typed ? QString::fromStdString(*typed)
                   : decode(QByteArrayView(n.data(), static_cast<qsizetype>(n.size())));
      pts = decode(QByteArrayView(p.data(), static_cast<qsizetype>(p.size())));
    }
    // Outside the section test on purpose: with section 0 the empty strings wipe whatever the
    // previous table left in the labels.
    SetAutoSizedText(record[i], name);
    SetAutoSizedText(points[i], pts);
  }
}

}  // namespace quorvale
