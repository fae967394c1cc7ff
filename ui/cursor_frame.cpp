// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cursor_frame.h"

#include <QPainter>

namespace quorvale {

namespace {
// A ring `width` game pixels wide, `inset` pixels inside the square at (left, top).
void Ring(QPainter& p, int scale, int left, int top, int inset, int width, QColor colour) {
  const int x = (left + inset) * scale, y = (top + inset) * scale;
  const int size = (kCell - 2 * inset) * scale, w = width * scale;
  p.fillRect(x, y, size, w, colour);
  p.fillRect(x, y + size - w, size, w, colour);
  p.fillRect(x, y, w, size, colour);
  p.fillRect(x + size - w, y, w, size, colour);
}
}  // namespace

void DrawCursorFrame(Surface& dst, int32_t column, int32_t row) {
  if (dst.isNull() || !IsPlayCell(column, row)) return;
  const int left = CellLeft(column), top = CellTop(row);
  QPainter p(&dst.image);
  Ring(p, dst.scale, left, top, 0, kCursorOuterWidth, kCursorOuterColor);
  Ring(p, dst.scale, left, top, kCursorOuterWidth, kCursorInnerWidth, kCursorInnerColor);
  dst.damage |= QRect(left, top, kCell, kCell);
}

}  // namespace quorvale
