// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/setup_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <iterator>

#include "game/game.h"
#include "settings/settings.h"

namespace quorvale {

namespace {

// A check box may widen up to this far short of its group's right edge, which
// keeps its caption clear of the group's border.
constexpr int kGroupRightInset = 4;

// Where Prepare puts the dialog relative to the main window's corner; it
// holds only until the first showing centres the dialog.
constexpr int kPreparedLeft = 25;
constexpr int kPreparedTop = 120;

}  // namespace

TOptions::TOptions(Settings& settings, Game& game, MusicHooks music, QWidget* centreOver)
    : TFixedDialog(tr("Options"), kClientWidth, kClientHeight, centreOver),
      settings_(&settings),
      game_(&game),
      music_(std::move(music)) {
  setObjectName(QStringLiteral("Options"));

  auto button = [](QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* b = new QPushButton(tr(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setAutoDefault(false);  // no default button: Return does not press one
    return b;
  };
  auto group = [this](const char* name, const char* caption, QRect place) {
    auto* g = new QGroupBox(tr(caption), this);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(place);
    return g;
  };
  auto check = [](QWidget* parent, const char* name, const char* caption, QRect place,
                  bool checked) {
    auto* c = new QCheckBox(tr(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(place);
    c->setChecked(checked);
    // The fallback face runs wider than the one these places were made for:
    // let a caption that would be clipped use the rest of its group's width.
    const int room = parent->width() - place.left() - kGroupRightInset;
    const int wanted = c->sizeHint().width();
    if (wanted > place.width()) c->resize(std::min(wanted, room), place.height());
    return c;
  };

  BOk = button(this, "BOk", QT_TR_NOOP("Ok"), {56, 336, 75, 25});
  BCancel = button(this, "BCancel", QT_TR_NOOP("Cancel"), {136, 336, 75, 25});

  diff = group("diff", QT_TR_NOOP("Difficulty"), {8, 8, 201, 81});
  difficult = new QComboBox(diff);
  difficult->setObjectName(QStringLiteral("difficult"));
  difficult->setGeometry(16, 20, 161, 21);
  difficult->setEditable(false);  // pick only, no typing
  alignment =
      check(diff, "alignment", QT_TR_NOOP("Advanced mode [On/Off]"), {15, 48, 162, 17}, false);

  snd = group("snd", QT_TR_NOOP("Sound"), {8, 96, 201, 81});
  soundbox = check(snd, "soundbox", QT_TR_NOOP("Sound [on/off]"), {16, 24, 153, 17}, true);
  musicbox =
      check(snd, "musicbox", QT_TR_NOOP("Background sound [on/off]"), {16, 48, 161, 17}, true);

  anm = group("anm", QT_TR_NOOP("Animation"), {8, 184, 201, 81});
  AnimVertBox = check(anm, "AnimVertBox", QT_TR_NOOP("Vertical animation [on/off]"),
                      {16, 24, 161, 17}, false);
  AnimHorisBox = check(anm, "AnimHorisBox", QT_TR_NOOP("Horizontal animation [on/off]"),
                       {16, 48, 161, 17}, false);

  fchs = group("fchs", QT_TR_NOOP("Features"), {8, 272, 201, 57});
  BossBox = check(fchs, "BossBox", QT_TR_NOOP("Boss is coming!"), {17, 24, 152, 17}, false);

  // Tab order: Ok, Cancel, then the groups' contents group by group.
  QWidget* order[] = {BOk,      BCancel,     difficult,    alignment, soundbox,
                      musicbox, AnimVertBox, AnimHorisBox, BossBox};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // `activated` comes only from the player; selecting from code stays silent.
  connect(difficult, &QComboBox::activated, this, [this](int) { difficultChange(); });
  // `toggled` also fires when code changes the state, so FormShow clears
  // RulesChanged only after it has set the boxes.
  connect(alignment, &QCheckBox::toggled, this, [this](bool) { alignmentClick(); });
  connect(musicbox, &QCheckBox::toggled, this, [this](bool) { musicboxClick(); });
  soundbox->installEventFilter(this);
  connect(BOk, &QPushButton::clicked, this, &TOptions::BOkClick);
  connect(BCancel, &QPushButton::clicked, this, &TOptions::BCancelClick);

  FormCreate();
}

void TOptions::Prepare(std::function<void()> rulesChanged, int32_t mainLeft, int32_t mainTop) {
  RulesChangedProc = std::move(rulesChanged);
  move(OffsetPlace(mainLeft, kPreparedLeft), OffsetPlace(mainTop, kPreparedTop));
}

void TOptions::FormCreate() { FillDifficultyList(*difficult); }

void TOptions::FormShow() {
  // An unknown word keeps the list's selection.
  if (const int index = DifficultyIndex(settings_->Difficulty); index >= 0)
    difficult->setCurrentIndex(index);
  soundbox->setChecked(settings_->SoundOn);
  musicbox->setChecked(settings_->MusicOn);
  alignment->setChecked(settings_->AdvancedMode);
  AnimVertBox->setChecked(settings_->VertAnimation);
  AnimHorisBox->setChecked(settings_->HorizAnimation);
  BossBox->setChecked(settings_->BossKey);
  // Last: setting `alignment` above may have run alignmentClick.
  RulesChanged = false;
  BOk->setFocus();  // first in the tab order, so Space or Return confirms at once
}

void TOptions::difficultChange() {
  RulesChanged = true;
  BOk->setEnabled(true);
}

void TOptions::alignmentClick() { RulesChanged = true; }

void TOptions::soundboxEnter() { BOk->setEnabled(true); }

void TOptions::musicboxClick() {
  const bool on = musicbox->isChecked();
  if (on == settings_->MusicOn) return;
  // The background sound follows the box at once and stays so after Cancel.
  settings_->MusicOn = on;
  if (on) {
    if (music_.StartBackgroundSound) music_.StartBackgroundSound();
  } else {
    if (music_.StopBackgroundSound) music_.StopBackgroundSound();
  }
}

void TOptions::BOkClick() {
  settings_->SoundOn = soundbox->isChecked();
  musicboxClick();  // the box already set the music; this only catches a change it missed
  settings_->VertAnimation = AnimVertBox->isChecked();
  settings_->HorizAnimation = AnimHorisBox->isChecked();
  settings_->BossKey = BossBox->isChecked();

  if (RulesChanged) {
    // The items keep the stored word as their data; with nothing selected it is empty.
    const std::string chosen = difficult->currentData().toString().toStdString();
    if (chosen != settings_->Difficulty || alignment->isChecked() != settings_->AdvancedMode) {
      settings_->Difficulty = chosen;
      settings_->AdvancedMode = alignment->isChecked();
      RulesChanged = false;
      // The owner deals for the new rules and starts the game (GameOver off,
      // the splash away, the history restarted) once the dialog is closed.
      if (RulesChangedProc) RulesChangedProc();
    }
  }
  accept();
}

void TOptions::BCancelClick() { reject(); }

bool TOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == soundbox && event->type() == QEvent::FocusIn) soundboxEnter();
  return TFixedDialog::eventFilter(watched, event);
}

}  // namespace quorvale
