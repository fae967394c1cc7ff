// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gamepad play on the main window: each input the pads give (gamepad.h)
// triggers the command the button map gives it, through the command table
// as a key does; while a dialog is open the pad works the dialog instead:
// the d-pad moves the focus (up and down move within a list), A presses
// what has the focus (in a text field: the dialog's default button, so the
// New Record dialog takes the name on offer), B cancels. While the game is
// not the active application, the pad does nothing.
#include "ui/pad_map.h"

class QWidget;

namespace quorvale {

class TGameForm;
class Gamepad;

class PadPlay {
 public:
  // The window, the map and the pads outlive this.
  PadPlay(TGameForm& form, ButtonMap& map, Gamepad& pads);
  ~PadPlay();
  PadPlay(const PadPlay&) = delete;
  PadPlay& operator=(const PadPlay&) = delete;

  void Press(PadInput input, bool repeat);

 private:
  // The dialog's key for the input; false when the input means nothing there.
  bool WorkDialog(QWidget& dialog, PadInput input);

  TGameForm& form_;
  ButtonMap& map_;
  Gamepad& pads_;
};

}  // namespace quorvale
