// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the desktop: message boxes, the help page, whether
// it may place its window, and sleeping. The window talks to one Platform;
// production uses QtPlatform, tests a recorder that answers question boxes
// without a modal loop.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

class QMessageBox;
class QFont;

namespace quorvale {

class Platform {
 public:
  enum class Icon { None, Error, Question };

  virtual ~Platform() = default;
  // A message box with an OK button. owner nullptr: a box of its own;
  // otherwise the box stands over the owner, transient for its window.
  virtual void ShowMessage(const QString& text, const QString& caption, Icon icon,
                           QWidget* owner) = 0;
  // A question with Yes and No buttons, Yes the default; true only for Yes.
  virtual bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) = 0;
  // The same question with No the default: for a Yes that loses something.
  virtual bool AskYesNoDefaultNo(const QString& text, const QString& caption, QWidget* owner) {
    return AskYesNo(text, caption, owner);
  }
  // Whether the desktop can open a local HTML file; decides whether help
  // works and whether the sound is started at all.
  virtual bool HelpAvailable() = 0;
  // Opens a local file with the desktop's program for it. When the desktop
  // finds no program for it, or no file, `failed` runs: at once, or later from
  // the event loop while `owner` still exists.
  virtual void OpenLocalFile(const QString& absolutePath, QWidget* owner,
                             std::function<void()> failed) = 0;
  // Whether the window system honours a program's placing of its top-level
  // windows and reports where they are. Wayland does neither: the compositor
  // places them, and Qt reports (0, 0).
  virtual bool PlacesWindows() = 0;
  virtual void Sleep(int ms) = 0;
};

// A window manager cuts a caption wider than its window ("Nouv… artie"): this
// widens a message box to hold its caption beside the title bar's buttons.
void FitCaption(QMessageBox& box);
// The width FitCaption gives a box for `caption` at least.
int CaptionRoom(const QString& caption, const QFont& font);

class QtPlatform : public Platform {
 public:
  void ShowMessage(const QString& text, const QString& caption, Icon icon, QWidget* owner) override;
  bool AskYesNo(const QString& text, const QString& caption, QWidget* owner) override;
  bool AskYesNoDefaultNo(const QString& text, const QString& caption, QWidget* owner) override;
  bool HelpAvailable() override;
  void OpenLocalFile(const QString& absolutePath, QWidget* owner,
                     std::function<void()> failed) override;
  bool PlacesWindows() override;
  void Sleep(int ms) override;
};

// Where a window of `size` saved at `saved` opens, given the available areas
// of the screens. A place that shows the whole of `dragZone` (window
// coordinates) on one area is kept as it is; otherwise the window goes to the
// nearest place that shows all of it on one area, or to `fallback` when no
// area is large enough. Without it a place from a monitor that is gone or a
// resolution that shrank opens the game where the player cannot reach it.
QPoint PlaceOnScreens(QPoint saved, QSize size, const QRect& dragZone,
                      const QList<QRect>& available, QPoint fallback);

// The available areas of the screens the application knows.
QList<QRect> AvailableScreenAreas();

}  // namespace quorvale
