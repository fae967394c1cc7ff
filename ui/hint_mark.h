// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint's mark, as the window draws it: a small outlined flag in the top
// left corner of every box of the suggested group. Neither the cursor's frame
// (a ring on one cell's edge) nor the highlight (the sprite's rim) uses that
// shape or that colour, so a hint tells itself from a cursor step on a single
// picture, a pair worth no points included.
#include <QColor>
#include <cstdint>

#include "platform/surface.h"

namespace quorvale {

// The flag is a right triangle: its legs run along the cell's top and left
// edges, inside the cursor's three-pixel frame, so both can show on one cell.
inline constexpr int kHintMarkInset = 3;  // game pixels from the cell's corner
inline constexpr int kHintMarkLegs = 9;   // the outline's legs; the fill is inside it
inline const QColor kHintMarkOutline{0, 0, 0};
inline const QColor kHintMarkFill{255, 70, 210};

// Draws the flag over the box of cell (column, row) of dst; every other
// pixel of the cell stays as it was. Play cells only.
void DrawHintMark(Surface& dst, int32_t column, int32_t row);

}  // namespace quorvale
