// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows of play beyond the rules' own colours and score: the
// lit group and the bonus it is worth, the keyboard's cursor, the hint's mark,
// the title picture and its lines, the line under the board. A play cell's
// look is its colour from the rules, lit when its box is in Selection,
// flagged when lit while HintMarkShown, framed under a shown Cursor. The session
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
};

}  // namespace quorvale
