// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's cell cursor (play/scene.h) as the window draws it: a frame around one play
// cell, a white line on the cell's edge and a black one inside it. The white
// one stands out on the dark gaps between boxes and on empty cells, the black
// one on the light boxes and on the highlight's gold rim.
#include <QColor>
#include <cstdint>

#include "platform/surface.h"
#include "play/board_geometry.h"

namespace quorvale {

inline constexpr int kCursorOuterWidth = 1;  // on the cell's edge
inline constexpr int kCursorInnerWidth = 2;  // inside the outer line
inline const QColor kCursorOuterColor{255, 255, 255};
inline const QColor kCursorInnerColor{0, 0, 0};

// Draws the frame over cell (column, row) of dst; the cell's sprite below it
// stays as it was everywhere else.
void DrawCursorFrame(Surface& dst, int32_t column, int32_t row);

}  // namespace quorvale
