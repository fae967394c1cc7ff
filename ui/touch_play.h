// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Touch play on the main window, from Qt's touch events (the window takes
// them, so Qt makes no mouse clicks of them and a tap never removes a group
// at once):
// - a tap on a box lights its group and shows its points; a second tap on
//   the lit group takes it, and lights nothing after; a tap on another group
//   lights that one instead; a tap where nothing can be taken lights nothing;
// - the points' tooltip stands where the finger (coming from below) does not
//   cover it: a box and a half above the finger's point, its left edge 5
//   pixels left of it; on the top three rows, where above would cover the
//   score, a box and a half beside the finger at its height, to its right
//   (to its left near the board's right edge);
// - a tap on a skin button presses it, running its command as a click does;
//   the splash's offer to continue is a tap;
// - dragging from the upper part moves the window, as with the mouse;
// - the mouse goes on working beside the finger: what a touch lit stays lit,
//   with no hover look left on a button, until the mouse really moves.
// Only the first finger of a touch counts; a finger that moved farther than
// a box's half from where it came down taps nothing.
#include <QPoint>
#include <optional>

class QTouchEvent;

namespace quorvale {

class TGameForm;

class TouchPlay {
 public:
  explicit TouchPlay(TGameForm& form) : form_(form) {}

  // A touch event of the window; true when it was the game's.
  bool Touch(QTouchEvent& event);
  // The mouse moved to window pixel p: real movement hands the board back to it.
  void PointerMoved(QPoint p);
  // What the last touch lit holds until the mouse really moves.
  bool HoldsSelection() const { return holds_; }
  // A mouse press: the board is the pointer's again.
  void Release() { holds_ = holdsLit_ = false; }

  // Where the tooltip goes for a finger at window pixel p: its top left.
  static QPoint TipPlace(QPoint p);

 private:
  void Begin(QPoint p, QPointF global);
  void Tap(QPoint p);
  void TapBoard(QPoint p);
  void ButtonsUntouched();

  TGameForm& form_;
  std::optional<int> finger_;  // the id of the finger that counts
  QPoint start_;               // where it came down (window pixel)
  bool dragging_ = false;      // moving the window ourselves
  QPoint dragOffset_;
  bool holds_ = false;               // the board is the finger's until the mouse really moves
  bool holdsLit_ = false;            // and what is lit is the finger's last tap's
  std::optional<QPoint> lastMouse_;  // where the mouse was when last seen
};

}  // namespace quorvale
