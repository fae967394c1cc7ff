// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "play/session.h"
#include "ui/commands.h"
#include "ui/game_form.h"

namespace quorvale {

KeyboardPlay::KeyboardPlay(TGameForm& form) : form_(form) {}

bool KeyboardPlay::KeyPress(const QKeyEvent& event) {
  const bool unmarked = form_.Play().DropHintMark();
  const bool handled = form_.Actions().TriggerKey(event);
  // A key that drew nothing (or nothing there) still takes the mark away.
  if (unmarked) form_.RedrawBoard();
  return handled;
}

void KeyboardPlay::CommandPress(Command command, bool repeat) {
  const bool unmarked = form_.Play().DropHintMark();
  form_.Actions().Trigger(command, repeat);
  if (unmarked) form_.RedrawBoard();
}

bool KeyboardPlay::HintRunning() const { return form_.Play().HintRunning(); }

// ---- the cursor ------------------------------------------------------------------

void KeyboardPlay::MoveCursor(int columns, int rows) {
  ShowAtCursor(form_.Play().MoveCursor(columns, rows));
}

void KeyboardPlay::ShowAtCursor(bool bonusChanged) {
  const CellCursor& cursor = form_.View().Cursor;
  const QPoint p = CellMiddle({cursor.Column, cursor.Row});
  form_.ShowLit(bonusChanged, p.x(), p.y());
}

bool KeyboardPlay::HoldsSelection() const { return form_.Play().CursorHoldsSelection(); }

void KeyboardPlay::PointerMoved(QPoint p) {
  // Only movement counts: a desktop may repeat the last position (after a
  // dialog, on entering) while the player is busy with the keys.
  const bool moved = !lastPointer_ || *lastPointer_ != p;
  lastPointer_ = p;
  if (!moved) return;
  form_.Play().PointerTookOver();  // the pointer's tracking draws the group bare
}

void KeyboardPlay::PointerPressed(QPoint p) {
  lastPointer_ = p;
  Session& play = form_.Play();
  play.DropHintMark();
  if (!play.HideCursor()) return;
  form_.TrackPointer(p.x(), p.y());
}

void KeyboardPlay::Reselect() {
  if (form_.View().Cursor.Shown) {
    ShowAtCursor(form_.Play().PointAt({form_.View().Cursor.Column, form_.View().Cursor.Row}));
    return;
  }
  // As after a skin button's release: off the board, nothing stays selected.
  form_.SelectAt(0, 0);
}

// ---- the cursor's group and the hint -------------------------------------------------

void KeyboardPlay::RemoveUnderCursor() {
  const CellCursor& cursor = form_.View().Cursor;
  if (!cursor.Shown) {
    // The frame is away: nothing is taken that the player cannot see aimed at.
    MoveCursor(0, 0);
    return;
  }
  // Taken as a click on the cell takes it (the Remove command's act took the
  // tooltip down), the tooltip then beside the cell.
  const CellPos cell{cursor.Column, cursor.Row};
  form_.Play().Take(cell);
  const QPoint p = CellMiddle(cell);
  form_.SelectAt(p.x(), p.y());
  form_.Play().Save();
}

void KeyboardPlay::ShowHint(bool bonusChanged) {
  ShowAtCursor(bonusChanged);
  form_.Present();
}

// ---- the window's side -----------------------------------------------------------

void TGameForm::keyPressEvent(QKeyEvent* event) {
  if (!keys_->KeyPress(*event)) QWidget::keyPressEvent(event);
}

void TGameForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  TakeKeyboardFocus();
}

void TGameForm::TakeKeyboardFocus() {
  if (!isVisible()) return;
  // Asked only when needed: some desktops refuse the request, and say so each time.
  if (!isActiveWindow()) activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace quorvale
