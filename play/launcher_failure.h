// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A start the launcher (packaging/quorvale.in) could not prepare. A player
// who started the game from the menu sees no terminal, so the launcher hands
// its failure to the game, which tells it in a message box and ends:
//   QUORVALE_LAUNCHER_FAILURE  what failed: no-home, folder or files
//   QUORVALE_LAUNCHER_PATH     the folder concerned
#include <QString>

namespace quorvale {

struct LauncherFailure {
  QString caption;
  QString text;
};

// The failure the launcher named, in the player's language; an empty text
// when it named none and the game starts as usual.
LauncherFailure DescribeLauncherFailure(const QString& kind, const QString& path);

// The same for this process, from its environment.
LauncherFailure LauncherFailureOfThisStart();

}  // namespace quorvale
