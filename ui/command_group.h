// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvale {

// How a list of the commands groups them: playing the board, the game as a
// whole, and the windows the game opens (the shortcuts window's order).
enum class CommandGroup { Play, Game, Windows };

}  // namespace quorvale
