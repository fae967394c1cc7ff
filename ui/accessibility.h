// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the main window. The window is drawn from
// bitmaps, so Qt alone shows it as one empty pane; these interfaces give it
// the skin buttons (push buttons with a press action), the SCORE and BONUS
// fields (labels with their values) and the board (a table of 10 x 15 cells
// named by what a sighted player sees), with the keyboard cursor's cell as
// the focused child.
//
// Qt makes the window's interface through the factory when something asks
// for it; its children are made when first asked for. Events are built only
// while a screen reader listens, so a game without one pays a single test
// per handler.
#include <QString>
#include <cstdint>

#include "game/game.h"

namespace quorvale {

class TGameForm;

// Lets Qt make the window's interface. Call once before the window is made.
void InstallAccessibility();

// A screen reader listens: Qt's bridge to it is active.
bool ScreenReaderListening();

// Tells a listening screen reader what changed since the last call: the
// score, the bonus, the game's phase, and the cursor's cell, which is
// announced again when the cursor moved or the position changed under it.
// refocus: the window got the keyboard back, so the cursor's cell is
// announced even if nothing changed. The window calls this whenever it
// presents what it drew.
void AnnounceChanges(TGameForm& form, bool refocus = false);

// The texts, as a screen reader gets them (translated); a skin button is
// called by its command's text (commands.h).
// What the cell shows: its colour and mark ("red dot"), or "empty".
QString CellName(const TCell& cell);
// A highlighted group of `count` boxes that would score `points`.
QString GroupDescription(int32_t count, int32_t points);
// The splash's texts, "GAME OVER" with the final score, or nothing while a game runs.
QString GameStatus(const TGameForm& form);

}  // namespace quorvale
