// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <algorithm>

#include "platform/platform.h"
#include "ui/board_number_dialog.h"
#include "ui/game_form.h"

namespace quorvale {

namespace {

QPoint CellMiddle(int32_t column, int32_t row) {
  return {CellLeft(column) + kCell / 2, CellTop(row) + kCell / 2};
}
}  // namespace

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  if (held == Qt::NoModifier) {
    switch (key) {
      case Qt::Key_Left: return KeyCommand::Left;
      case Qt::Key_Right: return KeyCommand::Right;
      case Qt::Key_Up: return KeyCommand::Up;
      case Qt::Key_Down: return KeyCommand::Down;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter: return KeyCommand::Remove;
      case Qt::Key_N: return KeyCommand::NewGame;
      case Qt::Key_U: return KeyCommand::Undo;
      case Qt::Key_O: return KeyCommand::Options;
      case Qt::Key_R: return KeyCommand::Records;
      case Qt::Key_F1: return KeyCommand::Help;
      case Qt::Key_Home: return KeyCommand::UndoAll;
      case Qt::Key_End: return KeyCommand::RedoAll;
      case Qt::Key_H: return KeyCommand::Hint;
      case Qt::Key_S: return KeyCommand::Statistics;
      case Qt::Key_C: return KeyCommand::Continue;
      default: return KeyCommand::None;
    }
  }
  if (held == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_Z: return KeyCommand::Undo;
      case Qt::Key_Y: return KeyCommand::Redo;
      case Qt::Key_Q: return KeyCommand::Close;
      case Qt::Key_R: return KeyCommand::Replay;
      case Qt::Key_G: return KeyCommand::BoardNumber;
      default: return KeyCommand::None;
    }
  }
  if (held == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)
    return KeyCommand::Redo;
  return KeyCommand::None;
}

bool ActsOverSplash(KeyCommand command) {
  switch (command) {
    case KeyCommand::NewGame:
    case KeyCommand::Options:
    case KeyCommand::Records:
    case KeyCommand::Help:
    case KeyCommand::BoardNumber:
    case KeyCommand::Statistics:
    case KeyCommand::Continue:
    case KeyCommand::Close: return true;
    default: return false;
  }
}

KeyboardPlay::KeyboardPlay(TGameForm& form)
    : form_(form), hints_([this](CellPos cell) { HintAnswered(cell); }) {
  AskBoardNumber = [this](int32_t current) -> std::optional<int32_t> {
    BoardNumberDialog dialog(current, form_.settings.Difficulty, form_.settings.AdvancedMode,
                             &form_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Number();
  };
}

bool KeyboardPlay::KeyPress(const QKeyEvent& event) {
  const bool unmarked = DropHintMark();
  const bool handled = RunKey(event);
  // A key that drew nothing (or nothing there) still takes the mark away.
  if (unmarked) RedrawBoard();
  return handled;
}

bool KeyboardPlay::RunKey(const QKeyEvent& event) {
  const KeyCommand command = CommandForKey(event.key(), event.modifiers());
  if (command == KeyCommand::None) return false;
  if (form_.draw.SplashShown && !ActsOverSplash(command)) return true;
  const bool cursorKey = command == KeyCommand::Left || command == KeyCommand::Right ||
                         command == KeyCommand::Up || command == KeyCommand::Down;
  // A held key repeats only the cursor's steps: a held Space or N must not
  // take a second group or ask a second question.
  if (event.isAutoRepeat() && !cursorKey) return true;
  RunCommand(command);
  return true;
}

void KeyboardPlay::RunCommand(KeyCommand command) {
  // A command may deal a new board after a dialog closed and the window was
  // repainted; as in a release, the tooltip goes up only at the end, so it
  // never saves pixels (the old score) that are about to be drawn over.
  const QScopedValueRollback<bool> commanding(form_.inRelease_, true);
  switch (command) {
    case KeyCommand::Left: MoveCursor(-1, 0); break;
    case KeyCommand::Right: MoveCursor(1, 0); break;
    case KeyCommand::Up: MoveCursor(0, -1); break;
    case KeyCommand::Down: MoveCursor(0, 1); break;
    case KeyCommand::Remove: RemoveUnderCursor(); break;
    case KeyCommand::NewGame: NewGame({}); break;
    case KeyCommand::Undo: History([this] { form_.UndoCommand(); }); break;
    case KeyCommand::Options: Options(); break;
    case KeyCommand::Records: Records(); break;
    case KeyCommand::Help: Help(); break;
    case KeyCommand::Close: form_.close(); break;  // settings are saved as the window goes
    case KeyCommand::Redo: History([this] { form_.game.Redo(); }); break;
    case KeyCommand::UndoAll: History([this] { form_.game.UndoAll(); }); break;
    case KeyCommand::RedoAll: History([this] { form_.game.RedoAll(); }); break;
    case KeyCommand::Replay: NewGame({.from = Game::NewDeal::From::SameBoard}); break;
    case KeyCommand::BoardNumber: BoardNumber(); break;
    case KeyCommand::Hint: Hint(); break;
    case KeyCommand::Statistics: Statistics(); break;
    case KeyCommand::Continue:
      if (form_.ContinueCommand()) Reselect();
      break;
    case KeyCommand::None: break;
  }
  form_.SaveChangedGame();
  form_.Present();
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

// ---- commands ----------------------------------------------------------------------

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

void KeyboardPlay::NewGame(const Game::NewDeal& deal) {
  form_.draw.HideBonusTip();
  form_.NewGameCommand(deal);
  Reselect();
}

void KeyboardPlay::Options() {
  form_.draw.HideBonusTip();
  form_.OptionsCommand();
  Reselect();
}

void KeyboardPlay::Records() {
  form_.draw.HideBonusTip();
  form_.RecordsCommand();
  Reselect();
}

void KeyboardPlay::Statistics() {
  form_.draw.HideBonusTip();
  form_.StatisticsCommand();
  Reselect();
}

void KeyboardPlay::Help() {
  if (form_.HelpAvailable) form_.OpenHelp();
}

void KeyboardPlay::History(const std::function<void()>& step) {
  form_.draw.HideBonusTip();
  step();
  Reselect();
}

void KeyboardPlay::BoardNumber() {
  form_.draw.HideBonusTip();
  form_.FreezeScreen();
  const std::optional<int32_t> number =
      AskBoardNumber ? AskBoardNumber(form_.game.BoardNumber()) : std::nullopt;
  form_.ThawAfterDialog();
  if (!number) {
    Reselect();
    return;
  }
  NewGame({.from = Game::NewDeal::From::Number, .number = *number});
}

void KeyboardPlay::Hint() {
  Game& game = form_.game;
  if (game.GameOver() || hints_.Running()) return;
  // Asked once in a game: after a Yes the game is out of the records anyway.
  if (!game.HintUsed()) {
    if (!AskToUseHint()) {
      Reselect();
      return;
    }
    game.UseHint();
  }
  hints_.Start(game.Board(), form_.settings.AdvancedMode, game.HintSeed());
}

bool KeyboardPlay::AskToUseHint() {
  form_.draw.HideBonusTip();
  return form_.AskQuestion(QCoreApplication::translate(
                               "KeyboardPlay", "Use a hint? This game will then not be recorded."),
                           QCoreApplication::translate("KeyboardPlay", "Hint"));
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

void TGameForm::PositionChanged(bool newDeal) {
  // What was lit belonged to the old position; and once a game runs, the
  // splash is gone.
  draw.Selection = {};
  if (!game.GameOver()) draw.SplashShown = false;
  keys_->PositionChanged(newDeal);
  NotePositionChanged(newDeal);
}

}  // namespace quorvale
