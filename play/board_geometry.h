// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the board lies in the window: cell (x, y) is the kCell square at
// (kGridLeft + kCell*x, kGridTop + kCell*y), in game pixels.
#include <cstdint>

#include "game/game.h"

namespace quorvale {

inline constexpr int kCell = 20;
inline constexpr int kGridLeft = 30;
inline constexpr int kGridTop = 80;

// Window position -> cell, truncating toward zero. Off-board results are
// returned as they are; GroupAt treats them as "nothing under the pointer".
constexpr CellPos CellAt(int32_t x, int32_t y) {
  return {(x - kGridLeft) / kCell, (y - kGridTop) / kCell};
}
constexpr int32_t CellLeft(int32_t column) { return kGridLeft + kCell * column; }
constexpr int32_t CellTop(int32_t row) { return kGridTop + kCell * row; }

}  // namespace quorvale
