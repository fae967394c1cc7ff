// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hint_mark.h"

#include <QPainter>

#include "play/board_geometry.h"

namespace quorvale {

void DrawHintMark(Surface& dst, int32_t column, int32_t row) {
  if (dst.isNull() || !IsPlayCell(column, row)) return;
  const int left = CellLeft(column) + kHintMarkInset, top = CellTop(row) + kHintMarkInset;
  const int s = dst.scale;
  QPainter p(&dst.image);
  // Row by row in whole game pixels, so every scale draws the same blocks.
  for (int r = 0; r < kHintMarkLegs; ++r)
    p.fillRect(left * s, (top + r) * s, (kHintMarkLegs - r) * s, s, kHintMarkOutline);
  for (int r = 1; r < kHintMarkLegs - 2; ++r)
    p.fillRect((left + 1) * s, (top + r) * s, (kHintMarkLegs - 2 - r) * s, s, kHintMarkFill);
  dst.damage |= QRect(left, top, kHintMarkLegs, kHintMarkLegs);
}

}  // namespace quorvale
