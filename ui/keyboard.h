// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard play on the main window: a cell cursor moved by the arrow keys,
// a key for every skin button, redo, board numbers and the hint. The keys only
// call what the mouse paths and the rules already do; a player who never
// presses one sees and hears the game exactly as without them.
#include <QPoint>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/game.h"
#include "ui/hint_runner.h"

class QKeyEvent;

namespace quorvale {

class TGameForm;

// What each key of the game asks for.
enum class KeyCommand {
  None,
  Left,
  Right,
  Up,
  Down,
  Remove,  // the cursor
  NewGame,
  Undo,
  Options,
  Records,
  Help,
  Close,  // the skin buttons
  Redo,
  UndoAll,
  RedoAll,
  Replay,
  BoardNumber,
  Hint,
  Statistics,
  Continue,  // the game saved last time, from the splash
};
// key: a Qt::Key. The keypad's flag is not a held modifier: its arrows,
// Home, End and Enter act like the others.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers);
// Whether a command acts while the splash is up.
bool ActsOverSplash(KeyCommand command);

class KeyboardPlay {
 public:
  explicit KeyboardPlay(TGameForm& form);

  // True when the key was one of the game's. Any key ends the hint's mark.
  bool KeyPress(const QKeyEvent& event);
  // Runs a command as its key does, whatever the phase of the game; a
  // screen reader presses the skin buttons through this.
  void RunCommand(KeyCommand command);

  // The pointer moved to window pixel p (not in the drag zone). Real movement
  // hands the board back to the pointer; the frame goes until the next arrow
  // key, the hint's mark for good.
  void PointerMoved(QPoint p);
  // A mouse button went down at p: the click is the pointer's, so whatever
  // the cursor selected gives way to what lies under the pointer first.
  void PointerPressed(QPoint p);
  // While the cursor shows, the selection is the keyboard's: a pointer
  // elsewhere must not take it away.
  bool HoldsSelection() const;

  // From the rules: the position was replaced.
  void PositionChanged(bool newDeal);

  bool HintRunning() const { return hints_.Running(); }

  // Asks for a board number to deal, showing `current` (-1: none); nothing
  // when the player cancels. Production runs the "Board number" dialog
  // modally; tests answer it themselves.
  std::function<std::optional<int32_t>(int32_t current)> AskBoardNumber;

 private:
  void MoveCursor(int columns, int rows);
  void SelectAtCursor();
  // After a command: the selection again where the player is looking.
  void Reselect();
  void RemoveUnderCursor();
  void HideCursor();
  // A new game on the board `deal` names, asking first while a game runs.
  void NewGame(const Game::NewDeal& deal);
  void Options();
  void Records();
  void Statistics();
  void Help();
  void History(const std::function<void()>& step);  // a step through the undo history
  void BoardNumber();
  bool RunKey(const QKeyEvent& event);  // KeyPress, less the hint's mark
  void Hint();
  // The question before the first hint of a game; true: the player takes it.
  bool AskToUseHint();
  void HintAnswered(CellPos cell);
  // Takes the mark off the hint's group; true when it was shown. The next
  // drawing of the board shows its boxes bare.
  bool DropHintMark();
  // Draws the changed cells now, the tooltip put back over them as it was.
  void RedrawBoard();

  TGameForm& form_;
  HintRunner hints_;
  std::optional<QPoint> lastPointer_;  // the last pointer position the window saw
};

}  // namespace quorvale
