// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game at a larger size on top of the screen's own scale: the round
// window, its pictures and its dialogs at 100%, 125%, 150% or 200%
// (kZoomSteps). At 100% everything is the game's own size, untouched.
#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

namespace quorvale {

// The largest zoom step not above `percent` at which a square window of
// `side` pixels (at 100%) fits into `area`; 100 where none larger does. An
// empty area (no screen known) takes any step.
int FittingZoom(int percent, int side, const QSize& area);

// A window of the game's (a dialog, a message box) at the zoom `factor`
// (1.25 for 125%): its fonts grow by it, and where it is laid out in pixels
// (it has no layout) so do its fixed size and every control's rectangle; a
// window with a layout lays itself out anew around the larger font. The
// window's own sizes are remembered the first time it is zoomed, so every
// later call starts from them, and factor 1 gives them back exactly. A
// window never zoomed is left alone at factor 1. Windows of its own (a
// dialog's message box) are not its part.
void ZoomWindow(QWidget& window, double factor);

// Keeps every window below `owner` (its dialogs and message boxes, and
// theirs) at the zoom `factor()`: each is zoomed when it is first made ready
// to show (polished), before it takes its size. Lives as long as the owner.
class ZoomFollower : public QObject {
 public:
  ZoomFollower(QWidget& owner, std::function<double()> factor);
  // The zoom changed: every window below the owner follows now.
  void ZoomAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& owner_;
  std::function<double()> factor_;
};

}  // namespace quorvale
