// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/touch_play.h"

#include <QTouchEvent>
#include <QWindow>
#include <cstdlib>

#include "play/board_geometry.h"
#include "play/session.h"
#include "ui/commands.h"
#include "ui/game_form.h"
#include "ui/keyboard.h"

namespace quorvale {

namespace {

constexpr int kTapSlack = kCell / 2;
// A box and a half: clear of a fingertip on a handheld's screen.
constexpr int kTipAboveFinger = kCell + kCell / 2;
// How wide a tooltip is taken to be, for one beside the finger: a few digits.
constexpr int kTipReach = 2 * kCell;

constexpr Command kButtonCommands[kButtonCount] = {Command::Close,   Command::NewGame,
                                                   Command::Options, Command::Records,
                                                   Command::Undo,    Command::Help};

}  // namespace

QPoint TouchPlay::TipPlace(QPoint p) {
  // The mouse's tooltip stands kTipOffsetY above the pointer; the finger's
  // a box and a half higher, where it stays over the board's rows.
  const int above = p.y() - kTipOffsetY - kTipAboveFinger;
  if (above >= CellTop(1)) return {p.x() - kTipOffsetX, above};
  // On the top rows: beside the finger, at its height, to its right where
  // the tooltip's area goes on far enough, else to its left.
  const int top = p.y() - kTipOffsetY / 3;
  const int right = p.x() + kTipAboveFinger;
  if (right + kTipOffsetX + kTipReach <= kTipAreaRight) return {right, top};
  return {p.x() - kTipAboveFinger - kTipReach, top};
}

bool TouchPlay::Touch(QTouchEvent& event) {
  switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: break;
    case QEvent::TouchCancel:
      finger_.reset();
      dragging_ = false;
      ButtonsUntouched();
      form_.Present();
      return true;
    default: return false;
  }
  event.accept();
  for (const QEventPoint& point : event.points()) {
    const QPoint p = form_.ToGame(point.position());
    if (point.state() == QEventPoint::Pressed && !finger_) {
      finger_ = point.id();
      Begin(p, point.globalPosition());
      continue;
    }
    if (!finger_ || point.id() != *finger_) continue;
    if (point.state() == QEventPoint::Updated) {
      if (dragging_) {
        form_.move(PixelOf(point.globalPosition()) - dragOffset_);
      } else {
        for (auto& button : form_.Picture().Buttons) button->MouseMove(p.x(), p.y());
        form_.Present();
      }
    } else if (point.state() == QEventPoint::Released) {
      finger_.reset();
      if (dragging_) {
        dragging_ = false;
        continue;
      }
      const QPoint moved = p - start_;
      if (std::abs(moved.x()) <= kTapSlack && std::abs(moved.y()) <= kTapSlack) Tap(p);
      ButtonsUntouched();
      form_.Present();
    }
  }
  return true;
}

void TouchPlay::Begin(QPoint p, QPointF global) {
  start_ = p;
  const int32_t screenRow = form_.frameGeometry().top() + p.y();
  if (form_.DragZoneTest(screenRow)) {
    // The window manager moves the window where one runs; without one, we do.
    QWindow* handle = form_.windowHandle();
    if (handle == nullptr || !handle->startSystemMove()) {
      dragging_ = true;
      dragOffset_ = PixelOf(global) - form_.frameGeometry().topLeft();
    }
    return;
  }
  // The button under the finger shows its pressed look.
  for (auto& button : form_.Picture().Buttons) button->MouseMove(p.x(), p.y());
  for (auto& button : form_.Picture().Buttons) button->MouseDown();
  form_.Present();
}

void TouchPlay::Tap(QPoint p) {
  auto& buttons = form_.Picture().Buttons;
  for (int i = 0; i < kButtonCount; ++i) {
    if (!buttons[static_cast<size_t>(i)]->Clicked()) continue;
    ButtonsUntouched();
    form_.Actions().Run(kButtonCommands[i]);
    return;
  }
  const bool onSplash = p.x() >= kSplashLeft && p.x() < kSplashLeft + kSplashWidth &&
                        p.y() >= kSplashTop && p.y() < kSplashTop + kSplashHeight;
  if (form_.View().SplashShown) {
    if (onSplash) form_.Actions().Run(Command::Continue);
    return;
  }
  TapBoard(p);
}

void TouchPlay::TapBoard(QPoint p) {
  Session& play = form_.Play();
  // The keyboard's cursor and the hint's mark give way, as to a click.
  form_.Keys().PointerPressed(p);
  const CellPos cell = CellAt(p.x(), p.y());
  const Group& lit = form_.View().Selection;
  holds_ = true;
  if (holdsLit_ && lit.Count > 0 && lit.Contains(cell.column, cell.row)) {
    {
      // The take is an act: the tooltip comes down, and a dialog at the
      // game's end keeps it down.
      const TGameForm::Act act = form_.BeginAct();
      play.TakeLit();
    }
    // Nothing lit after: the next tap lights the next group. The tooltip
    // stays down, off the board.
    form_.ShowLit(play.PointAt({0, 0}), 0, 0);
    play.Save();
    holdsLit_ = false;
    return;
  }
  const bool bonusChanged = play.PointAt(cell);
  holdsLit_ = form_.View().Selection.Count > 0;
  // ShowLit puts the tooltip up kTipOffset from the point it is given.
  const QPoint tip = holdsLit_ ? TipPlace(p) + QPoint(kTipOffsetX, kTipOffsetY) : QPoint(0, 0);
  form_.ShowLit(bonusChanged, tip.x(), tip.y());
}

void TouchPlay::ButtonsUntouched() {
  for (auto& button : form_.Picture().Buttons) {
    button->MouseUp();
    button->MouseMove(0, 0);  // no hover look stays where no pointer is
  }
}

void TouchPlay::PointerMoved(QPoint p) {
  const bool moved = lastMouse_ && *lastMouse_ != p;
  lastMouse_ = p;
  if (moved) Release();
}

}  // namespace quorvale
