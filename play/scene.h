// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows of play beyond the rules' own colours and score: the
// lit group and the bonus it is worth, the keyboard's cursor, the hint's mark,
// the title picture and its lines, the line under the board. The session
// writes it and nothing else does; the drawing paints it and the screen
// reader reads it.
#include <QString>
#include <cstdint>

#include "game/game.h"
#include "play/board_line.h"

namespace quorvale {

// The keyboard's cell cursor.
struct CellCursor {
  bool Shown = false;       // never drawn until the player uses a key
  int32_t Column = 1;       // 1..15
  int32_t Row = kPlayRows;  // 1..10
};

// How one play cell looks: what the drawing keeps of a cell it painted.
struct CellLook {
  uint8_t color = kWallColor;  // a box's colour, or kWallColor for an empty cell
  bool lit = false;            // part of the lit group (boxes only)
  bool marked = false;         // lit as the hint's answer
  bool cursor = false;         // the cursor's frame is on it

  bool operator==(const CellLook&) const = default;
};

struct Scene {
  // The group the pointer or the cursor lit, as Game::GroupAt found it.
  Group Selection;
  // The bonus field: (n - 2)^2 for the n boxes last seen lit, as the field
  // and the tooltip show it. It follows the lit group when its size changes.
  int32_t SelectedCount = 0;
  int32_t Bonus = 0;
  CellCursor Cursor;
  // The lit group is the hint's answer: each of its boxes is flagged.
  bool HintMarkShown = false;
  // The title picture covers the play area: nothing of the game is drawn.
  bool SplashShown = true;
  // The line the title picture carries while it is up (the offer of a saved
  // game); empty: the picture alone.
  QString SplashNote;
  // The line under the board (see play/board_par.h); empty texts leave the
  // skin there.
  BoardLineTexts BoardLine;

  // Cell (column, row) of `game` as it is to be seen now; play cells only.
  CellLook LookOf(const Game& game, int32_t column, int32_t row) const {
    const TCell& cell = game.Cell(column, row);
    CellLook look;
    const bool box = cell.Color < kWallColor;
    if (box) look.color = cell.Color;
    look.lit = box && Selection.Contains(column, row);
    look.marked = look.lit && HintMarkShown;
    look.cursor = Cursor.Shown && Cursor.Column == column && Cursor.Row == row;
    return look;
  }
};

}  // namespace quorvale
