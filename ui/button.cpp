// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button.h"

#include <QCoreApplication>

#include "platform/platform.h"

namespace quorvale {

TButton::TButton(QWidget* Wnd, Surface* TargetDC, int32_t Left, int32_t Top, int32_t CellWidth,
                 int32_t CellHeight, const QString& FileName, Platform& platform)
    : Wnd(Wnd),
      Left(Left),
      Top(Top),
      CellWidth(CellWidth),
      CellHeight(CellHeight),
      TargetDC(TargetDC) {
  // The strip is loaded at the target's scale to match the surface Draw copies it to; without a
  // target the scale is 1 and Draw copies nothing.
  const int scale = TargetDC != nullptr ? TargetDC->scale : 1;
  if (!LoadSurface(ImageDC, FileName, 3 * CellWidth, CellHeight, scale)) {
    platform.ShowMessage(
        QCoreApplication::translate("TButton", "Не могу загрузить скин кнопки из ") + FileName,
        QCoreApplication::translate("TButton", "Ошибка"), Platform::Icon::None, nullptr);
  }
}

void TButton::Draw() {
  int32_t sourceX;
  switch (Face) {
    case 0: sourceX = 0; break;
    case 1: sourceX = CellWidth; break;
    // Face 3 takes the third cell: with CellWidth 40 the copy starts at x 80.
    case 3: sourceX = 2 * CellWidth; break;
    default: return;
  }
  if (TargetDC != nullptr) BitBlt(*TargetDC, Left, Top, CellWidth, CellHeight, ImageDC, sourceX, 0);
}

// The edges themselves miss: between 10 and 50 only 11 to 49 hit, and two equal bounds never do.
bool TButton::HitTest(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const bool betweenX = (x1 < x && x < x2) || (x2 < x && x < x1);
  const bool betweenY = (y1 < y && y < y2) || (y2 < y && y < y1);
  return betweenX && betweenY;
}

void TButton::MouseMove(int32_t x, int32_t y) {
  const bool inside = HitTest(x, y, Left, Top, Left + CellWidth, Top + CellHeight);
  if (inside) {
    // While a press is in progress, entering does not light the button up:
    // only a press that started on it may click it.
    if (!Pressed) {
      Hover = true;
      Face = 1;
      Draw();
    }
    return;
  }
  // Leaving during a press clears both Face and Hover, so coming back before the release cannot
  // turn it into a click.
  if (Face != 0) {
    Face = 0;
    Hover = false;
    Draw();
  }
}

void TButton::MouseDown() {
  Pressed = true;
  if (Hover) {
    Face = 3;
    Draw();
  }
}

// Clicked needs Face 3, which this sets back to 1 on a hovered button, so ask it before this call.
void TButton::MouseUp() {
  Pressed = false;
  if (Hover) {
    Face = 1;
    Draw();
  }
}

}  // namespace quorvale
