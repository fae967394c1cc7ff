// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortcuts window (every command with its current keys, by group) and the
// Keys dialog (the player changes them). Both read the key map, the one table
// of the keys; neither keeps a list of its own.
#include <QDialog>
#include <functional>

#include "settings/preferences_file.h"
#include "ui/key_map.h"
#include "ui/pad_map.h"

class QComboBox;
class QCheckBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace quorvale {

class TGameForm;

// The keys of a command as the player reads them ("U, Ctrl+Z"), or "none".
QString KeysText(const QList<QKeySequence>& keys);

class ShortcutsWindow : public QDialog {
 public:
  // `openKeys` runs the Keys dialog; `preferencesChanged` follows a change of
  // the animation speed, the contrast, the sound's keeping or a volume made
  // here (already saved, or told that it could not be).
  // `buttons` (may be none): the gamepad's buttons, listed beside the keys
  // once a controller has been connected.
  ShortcutsWindow(KeyMap& map, PreferencesStore& store, std::function<void()> openKeys,
                  std::function<void()> preferencesChanged, QWidget* parent = nullptr,
                  ButtonMap* buttons = nullptr);

  QTreeWidget& List() const { return *list_; }
  QComboBox& Speed() const { return *speed_; }
  QCheckBox& Contrast() const { return *contrast_; }
  QCheckBox& KeepSound() const { return *keepSound_; }
  QComboBox& EffectsVolume() const { return *effectsVolume_; }
  QComboBox& BackgroundVolume() const { return *backgroundVolume_; }
  QLabel& Message() const { return *message_; }

  // Lists every command with its keys again.
  void Fill();

 protected:
  // The columns as wide as what they hold, at the font the window opens with
  // (the game's zoom sets it as the window is readied to show).
  void showEvent(QShowEvent* event) override;

 private:
  void Store();

  KeyMap& map_;
  ButtonMap* buttons_;
  PreferencesStore& store_;
  std::function<void()> preferencesChanged_;
  QTreeWidget* list_;
  QComboBox* speed_;
  QCheckBox* contrast_;
  QCheckBox* keepSound_;
  QComboBox* effectsVolume_;
  QComboBox* backgroundVolume_;
  QPushButton* keys_;
  QLabel* message_;
};

class KeysDialog : public QDialog {
 public:
  // `buttons` (may be none): the gamepad's buttons, changed here too once a
  // controller has been connected.
  explicit KeysDialog(KeyMap& map, QWidget* parent = nullptr, ButtonMap* buttons = nullptr);

  QTreeWidget& List() const { return *list_; }
  QKeySequenceEdit& NewKey() const { return *edit_; }
  QLabel& Message() const { return *message_; }
  // The command's row is chosen in the list; `slot` 0 or 1 its key.
  void Choose(const QString& id, int slot);

  // What the buttons do; each says the outcome in Message().
  void SetChosen();    // the new key in place of the chosen one
  void AddToChosen();  // the new key as the chosen command's next
  void ClearChosen();  // the chosen key taken away
  void Restore();      // "Restore defaults"
  // The chosen command's gamepad button: the one chosen in NewButton(), or none.
  void SetChosenButton();
  void ClearChosenButton();
  // The gamepad buttons to choose from; none until a controller has been connected.
  QComboBox* NewButton() const { return button_; }

 protected:
  void showEvent(QShowEvent* event) override;  // as the shortcuts window's

 private:
  void Fill();
  void Tell(const KeyMap::Change& change, const QString& done);
  QString ChosenId() const;
  int ChosenSlot() const;
  QKeySequence Key() const;

  void ShowButtons();

  KeyMap& map_;
  ButtonMap* buttons_;
  QTreeWidget* list_;
  QKeySequenceEdit* edit_;
  QLabel* message_;
  QComboBox* button_ = nullptr;
};

// Ties the window to the player's preferences: the actions take the map's
// keys, Ctrl+? and the Keys command open the windows above, the tooltip takes
// the contrast asked for, the animations' pauses the speed, the sound the
// volumes, and the window the size kept last (each zoom step is kept). While
// the player keeps the sound settings, the sound boxes are kept each time
// config.cfg is saved. All three outlive the
// window's commands.
// `buttons` (may be none) are the gamepad's, which the two windows show.
void WirePlayerPreferences(TGameForm& form, KeyMap& map, PreferencesStore& store,
                           ButtonMap* buttons = nullptr);
// What a change made in the shortcuts window sets going on the window: the
// tooltip's contrast, the volumes, and the sound boxes kept when they are.
void FollowPreferences(TGameForm& form, PreferencesStore& store);

}  // namespace quorvale
