// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pad_play.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/game_form.h"
#include "ui/gamepad.h"
#include "ui/keyboard.h"

namespace quorvale {

namespace {

// Turns pad input into commands or into key events for whatever window is in front. PadPlay hooks
// itself into the pads' two callbacks; each press is dropped, sent as keys to an open popup or
// dialog, or looked up in the button map and handed to the form's command keys. Which of these
// happens is decided anew at each press from the application's active windows, so no mode is
// stored.
void SendKey(QWidget& to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&to, &press);
  // Qt's buttons click when the space bar is let go, so a press alone would not work them.
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&to, &release);
}

// Widgets where a space would be typed or taken as input, so A must send Return to them.
bool TakesText(const QWidget& w) {
  return qobject_cast<const QLineEdit*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr ||
         qobject_cast<const QTextEdit*>(&w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(&w) != nullptr;
}

}  // namespace

PadPlay::PadPlay(TGameForm& form, ButtonMap& map, Gamepad& pads)
    : form_(form), map_(map), pads_(pads) {
  // Both callbacks capture this object, which is why the destructor empties them; the pads outlive
  // it and would otherwise call into a destroyed object.
  pads.Pressed = [this](PadInput input, bool repeat) { Press(input, repeat); };
  pads.Connected = [this] { map_.ControllerConnected(); };
}

PadPlay::~PadPlay() {
  pads_.Pressed = {};
  pads_.Connected = {};
}

void PadPlay::Press(PadInput input, bool repeat) {
  // The player is in another program: its pad is not meant for the game.
  if (QApplication::activeWindow() == nullptr && QApplication::activePopupWidget() == nullptr)
    return;
  // The order matters: a popup, such as a menu opened from a dialog, lies above the modal window
  // and must get the input first. Last comes another active window that is not modal.
  QWidget* dialog = QApplication::activePopupWidget();
  if (dialog == nullptr) dialog = QApplication::activeModalWidget();
  if (dialog == nullptr && QApplication::activeWindow() != &form_)
    dialog = QApplication::activeWindow();
  if (dialog != nullptr) {
    WorkDialog(*dialog, input);
    return;
  }
  if (const std::optional<Command> command = map_.CommandOf(input))
    form_.Keys().CommandPress(*command, repeat);
}

bool PadPlay::WorkDialog(QWidget& dialog, PadInput input) {
  QWidget* focus = QApplication::focusWidget();
  // With no focus, or focus in another window, the keys go to the dialog itself.
  if (focus == nullptr || focus->window() != dialog.window()) focus = &dialog;
  const bool popup = dialog.windowType() == Qt::Popup;
  const bool list = popup || qobject_cast<QAbstractItemView*>(focus) != nullptr;
  // Only the button is looked at, so the left trigger held with A works a dialog just as A does.
  switch (input.button) {
    case PadButton::DpadUp:
      SendKey(*focus, list ? Qt::Key_Up : Qt::Key_Backtab,
              list ? Qt::NoModifier : Qt::ShiftModifier);
      return true;
    case PadButton::DpadDown: SendKey(*focus, list ? Qt::Key_Down : Qt::Key_Tab); return true;
    case PadButton::DpadLeft:
      // A popup gets no Tab keys; in a list inside a dialog, left and right still move the focus
      // out of it.
      if (popup) return false;
      SendKey(*focus, Qt::Key_Backtab, Qt::ShiftModifier);
      return true;
    case PadButton::DpadRight:
      if (popup) return false;
      SendKey(*focus, Qt::Key_Tab);
      return true;
    case PadButton::A:
      // A button, a box or a choice is pressed as the space bar presses it;
      // in a text field or a list, Return takes the dialog's default button.
      SendKey(*focus,
              list || focus == &dialog || TakesText(*focus) ? Qt::Key_Return : Qt::Key_Space);
      return true;
    case PadButton::B: SendKey(*focus, Qt::Key_Escape); return true;
    default: return false;
  }
}

}  // namespace quorvale
