#pragma once
// The keyboard's cell cursor as the window draws it: a frame around one play
// cell, a black line at the cell's edge and a white one inside it, so one of
// the two stands out on every box colour, on the highlight and on an empty cell.
#include <cstdint>

#include "game/game.h"
#include "platform/surface.h"

namespace quorvale {

struct CursorFrame {
  bool Shown = false;        // never drawn until the player uses a key
  int32_t Column = 1;        // 1..15
  int32_t Row = kPlayRows;   // 1..10
};

inline constexpr int kCursorOuterWidth = 1;  // black, on the cell's edge
inline constexpr int kCursorInnerWidth = 2;  // white, inside the black

// Draws the frame over cell (column, row) of dst; the cell's sprite below it
// stays as it was everywhere else.
void DrawCursorFrame(Surface& dst, int32_t column, int32_t row);

}  // namespace quorvale
