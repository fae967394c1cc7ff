// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>

#include "ui/commands.h"
#include "ui/game_form.h"

namespace quorvale {

namespace {

QPoint CellMiddle(int32_t column, int32_t row) {
  return {CellLeft(column) + kCell / 2, CellTop(row) + kCell / 2};
}
}  // namespace

KeyboardPlay::KeyboardPlay(TGameForm& form)
    : form_(form), hints_([this](CellPos cell) { HintAnswered(cell); }) {}

bool KeyboardPlay::KeyPress(const QKeyEvent& event) {
  const bool unmarked = DropHintMark();
  const bool handled = form_.Actions().TriggerKey(event);
  // A key that drew nothing (or nothing there) still takes the mark away.
  if (unmarked) RedrawBoard();
  return handled;
}

void KeyboardPlay::CommandPress(Command command, bool repeat) {
  const bool unmarked = DropHintMark();
  form_.Actions().Trigger(command, repeat);
  if (unmarked) RedrawBoard();
}

// ---- the cursor ------------------------------------------------------------------

void KeyboardPlay::MoveCursor(int columns, int rows) {
  CursorFrame& cursor = form_.draw.Cursor;
  form_.draw.HideBonusTip();
  // A cursor that was away comes back where it was, without a step.
  if (cursor.Shown) {
    cursor.Column = std::clamp(cursor.Column + columns, 1, kPlayCols);
    cursor.Row = std::clamp(cursor.Row + rows, 1, kPlayRows);
  }
  cursor.Shown = true;
  SelectAtCursor();
}

void KeyboardPlay::SelectAtCursor() {
  const CursorFrame& cursor = form_.draw.Cursor;
  form_.draw.HideBonusTip();
  const QPoint p = CellMiddle(cursor.Column, cursor.Row);
  form_.SelectAt(p.x(), p.y());
}

void KeyboardPlay::HideCursor() {
  CursorFrame& cursor = form_.draw.Cursor;
  if (!cursor.Shown) return;
  cursor.Shown = false;  // the next DrawBoard paints its cell bare
}

bool KeyboardPlay::HoldsSelection() const { return form_.draw.Cursor.Shown; }

void KeyboardPlay::PointerMoved(QPoint p) {
  // Only movement counts: a desktop may repeat the last position (after a
  // dialog, on entering) while the player is busy with the keys.
  const bool moved = !lastPointer_ || *lastPointer_ != p;
  lastPointer_ = p;
  if (!moved) return;
  DropHintMark();  // the pointer's tracking draws the group bare
  HideCursor();
}

void KeyboardPlay::PointerPressed(QPoint p) {
  lastPointer_ = p;
  DropHintMark();
  if (!form_.draw.Cursor.Shown) return;
  HideCursor();
  form_.TrackPointer(p.x(), p.y());
}

void KeyboardPlay::Reselect() {
  if (form_.draw.Cursor.Shown) {
    SelectAtCursor();
    return;
  }
  // As after a skin button's release: off the board, nothing stays selected.
  form_.draw.HideBonusTip();
  form_.SelectAt(0, 0);
}

void KeyboardPlay::PositionChanged(bool newDeal) {
  hints_.Cancel();
  DropHintMark();  // the rules draw the new position next
  if (newDeal) {
    // Every game starts with the cursor on the bottom-left box; the next
    // DrawBoard takes the old frame away.
    form_.draw.Cursor.Column = 1;
    form_.draw.Cursor.Row = kPlayRows;
  }
}

// ---- the cursor's group and the hint -------------------------------------------------

void KeyboardPlay::RemoveUnderCursor() {
  if (!form_.draw.Cursor.Shown) {
    // The frame is away: nothing is taken that the player cannot see aimed at.
    MoveCursor(0, 0);
    return;
  }
  // The same path as a click on the cell.
  const QPoint p = CellMiddle(form_.draw.Cursor.Column, form_.draw.Cursor.Row);
  form_.FormMouseUp(p.x(), p.y());
}

void KeyboardPlay::StartHint() {
  hints_.Start(form_.game.Board(), form_.settings.AdvancedMode, form_.game.HintSeed());
}

void KeyboardPlay::HintAnswered(CellPos cell) {
  // Shown as the pointer would show the group, with the cursor on it. Not
  // while a dialog holds the picture: the player has moved on.
  if (!IsPlayCell(cell.column, cell.row) || form_.draw.SplashShown || form_.game.GameOver() ||
      form_.draw.Frozen)
    return;
  CursorFrame& cursor = form_.draw.Cursor;
  form_.draw.HideBonusTip();
  cursor.Column = cell.column;
  cursor.Row = cell.row;
  cursor.Shown = true;
  // Boxes already lit may stay so; they take the mark as well.
  form_.draw.HintMarkShown = true;
  SelectAtCursor();
  form_.Present();
}

bool KeyboardPlay::DropHintMark() {
  if (!form_.draw.HintMarkShown) return false;
  form_.draw.HintMarkShown = false;
  return true;
}

void KeyboardPlay::RedrawBoard() {
  Drawing& draw = form_.draw;
  const bool tip = draw.TipShown;
  draw.HideBonusTip();
  draw.DrawBoard();
  if (tip) draw.ShowBonusTip(draw.TipX, draw.TipY);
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
