// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard play on the main window: the arrow keys' cursor steps and the
// taking of the group under it, as session calls (play/session.h), drawn as
// the pointer's are; and which of pointer and keys has the board. The keys
// themselves are the command table's (commands.h), so a player who never
// presses one sees and hears the game exactly as without them.
#include <QPoint>
#include <optional>

#include "game/game.h"

class QKeyEvent;

namespace quorvale {

class TGameForm;
enum class Command;

class KeyboardPlay {
 public:
  explicit KeyboardPlay(TGameForm& form);

  // True when the key was one of the game's (the command table's). Any key
  // ends the hint's mark.
  bool KeyPress(const QKeyEvent& event);
  // Another input's command (a gamepad's button), as a key of it would:
  // the hint's mark goes too.
  void CommandPress(Command command, bool repeat);

  // The cursor's commands: a step (a cursor that was away comes back where
  // it was, without a step), and taking the group under it as a click does.
  void MoveCursor(int columns, int rows);
  void RemoveUnderCursor();
  // After a command: the selection again where the player is looking.
  void Reselect();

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

  bool HintRunning() const;
  // The hint's answer was lit and marked by the session: drawn as a cursor
  // step to it is.
  void ShowHint(bool bonusChanged);

 private:
  // The group under the cursor lit (bonusChanged: its field too), the
  // tooltip at the cursor's cell.
  void ShowAtCursor(bool bonusChanged);

  TGameForm& form_;
  std::optional<QPoint> lastPointer_;  // the last pointer position the window saw
};

}  // namespace quorvale
