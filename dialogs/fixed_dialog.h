// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small base the game's dialogs share: a fixed-size, stay-on-top modal
// window with only a close box (no minimise, no maximise), laid out in pixels,
// transient for the main window, that centres itself over the main window the
// first time it is shown and afterwards reopens wherever it was last closed.
#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <optional>

class QComboBox;
class QKeyEvent;

namespace quorvale {

// base + offset for the 32-bit window places of config.cfg, held to the int
// range instead of overflowing when base lies near a limit.
int OffsetPlace(int32_t base, int offset);

// Fills a dialog's difficulty list with the four words, easiest first, and
// selects nothing: each showing picks the current difficulty.
void FillDifficultyList(QComboBox& list);

class TFixedDialog : public QDialog {
  Q_OBJECT
 public:
  // centreOver is the main window, and the dialog's parent: the desktop then
  // knows the dialog belongs to the game's window (X11's WM_TRANSIENT_FOR,
  // Wayland's xdg_toplevel parent) and keeps it over that window. The
  // dialog stays a window of its own; its owner may still delete it first.
  TFixedDialog(const QString& caption, int clientWidth, int clientHeight, QWidget* centreOver);

  // The first showing's place: centred over the main window's outer rectangle,
  // each coordinate raised to 0 when negative. Sizes are outer sizes.
  static QPoint CentredPlace(const QRect& mainOuter, const QSize& dialogOuter);

  // A window manager adds its frame only after the dialog is mapped, so the
  // first centring had to use the client size. Once `frame` (outer) differs
  // from `client`, this gives the place that centres the real outer size, or
  // nothing when the dialog is no longer where the first centring put it
  // (`placed`, which the manager may have kept as the frame's corner or as
  // the client's): the player has dragged it and it stays where they left it.
  static std::optional<QPoint> RecentredPlace(const QRect& mainOuter, const QRect& frame,
                                              const QRect& client, QPoint placed);

 protected:
  // Runs on every showing, before the dialog becomes visible.
  virtual void FormShow() {}

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Return or Enter without modifiers clicks the focused push button. No
  // button is the dialog's default, so without this Qt would drop the key.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RecentreOnceFramed();

  QWidget* centreOver_ = nullptr;
  bool shownBefore_ = false;
  QPoint lastPlace_;
  bool recentrePending_ = false;  // first showing, frame not known yet
  QPoint centredAt_;              // where the first showing was put
};

}  // namespace quorvale
