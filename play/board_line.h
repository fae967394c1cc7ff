// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line under the board: what it shows left and right of the skin's middle
// screw, and what a screen reader hears of it. All empty for a board without
// par (a random deal): the window then shows the skin there, as it always did.
#include <QString>

namespace quorvale {

struct BoardLineTexts {
  QString board;   // "Board 12345678"
  QString status;  // "par …", "par 1910", "par 1910: +43", "proven 1734"
  QString spoken;  // added to the window's description

  bool operator==(const BoardLineTexts&) const = default;
};

}  // namespace quorvale
