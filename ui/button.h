// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TButton: one of the six command buttons painted on the skin. Not a widget:
// it draws one cell of a three-cell image strip onto the window's surface and
// follows the pointer; the main window asks it whether it was clicked and
// runs the command itself.
#include <QString>
#include <cstdint>

#include "platform/surface.h"

class QWidget;

namespace quorvale {

class Platform;

class TButton {
 public:
  // Loads FileName as a strip of three cells, scaled to 3*CellWidth x
  // CellHeight at TargetDC's scale; draws nothing. A strip that cannot be
  // loaded is reported and the button goes on with a black strip.
  TButton(QWidget* Wnd, Surface* TargetDC, int32_t Left, int32_t Top, int32_t CellWidth,
          int32_t CellHeight, const QString& FileName, Platform& platform);
  TButton(const TButton&) = delete;
  TButton& operator=(const TButton&) = delete;

  void Draw();  // the cell for Face; Face values other than 0, 1, 3 draw nothing
  // x strictly between x1 and x2 and y strictly between y1 and y2; the
  // corners may come in either order.
  static bool HitTest(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void MouseMove(int32_t x, int32_t y);  // window coordinates
  void MouseDown();                      // a left press anywhere on the window
  void MouseUp();                        // any release anywhere on the window
  bool Clicked() const { return Face == 3 && Hover; }

  QWidget* Wnd;
  Surface ImageDC;       // the strip
  int32_t Face = 0;      // 0 normal, 1 hover, 3 pressed
  bool Hover = false;    // the pointer is over the hot area
  bool Pressed = false;  // a left press is in progress on the window
  int32_t Left, Top;
  int32_t CellWidth, CellHeight;
  Surface* TargetDC;
};

}  // namespace quorvale
