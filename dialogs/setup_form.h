// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options dialog (TOptions).
#include <cstdint>
#include <functional>

#include "dialogs/fixed_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace quorvale {

class Game;
struct Settings;

// Applies the player's choices to the settings. Everything but the background
// sound waits for "Ok"; a change of difficulty or of advanced mode deals a new
// board and starts a new game without asking.
class TOptions : public TFixedDialog {
  Q_OBJECT
 public:
  struct MusicHooks {
    std::function<void()> StartBackgroundSound;
    std::function<void()> StopBackgroundSound;
  };

  static constexpr int kClientWidth = 219;
  static constexpr int kClientHeight = 367;

  TOptions(Settings& settings, Game& game, MusicHooks music, QWidget* centreOver = nullptr);

  // Called once by the main window right after creating the dialog. Ok after
  // a change of the rules reports it through `rulesChanged` (the owner starts
  // the new game). The place holds only until the first showing centres the dialog.
  void Prepare(std::function<void()> rulesChanged, int32_t mainLeft, int32_t mainTop);

  // Handlers, named after their controls and events.
  void FormCreate();
  void difficultChange();
  void alignmentClick();
  void soundboxEnter();
  void musicboxClick();
  void BOkClick();
  void BCancelClick();

  // True once the difficulty list or the advanced-mode box changed since the
  // dialog was last shown; cleared at every showing and after a rules change.
  bool RulesChanged = false;
  std::function<void()> RulesChangedProc;

  QPushButton* BOk = nullptr;
  QPushButton* BCancel = nullptr;
  QGroupBox* diff = nullptr;
  QComboBox* difficult = nullptr;
  QCheckBox* alignment = nullptr;
  QGroupBox* snd = nullptr;
  QCheckBox* soundbox = nullptr;
  QCheckBox* musicbox = nullptr;
  QGroupBox* anm = nullptr;
  QCheckBox* AnimVertBox = nullptr;
  QCheckBox* AnimHorisBox = nullptr;
  QGroupBox* fchs = nullptr;
  QCheckBox* BossBox = nullptr;

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Settings* settings_;
  Game* game_;
  MusicHooks music_;
};

}  // namespace quorvale
