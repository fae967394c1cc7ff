// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title picture's texts that name a key, with the player's keys: the
// picture's call to play names N for a new game, the offer of an unfinished
// game names C to continue it. Where the player's keys for the command still
// hold the key named, the texts are the game's own (the picture as shipped);
// otherwise they name the player's first key, or only the click when the
// command has no key.
#include <QString>
#include <cstdint>

class QAction;

namespace quorvale {

// The call to lay over the picture's own; empty while N still starts a new game.
QString SplashCallLine(const QAction& newGame);
// The offer of an unfinished game of `score` points.
QString ContinueLine(int32_t score, const QAction& continueGame);

}  // namespace quorvale
