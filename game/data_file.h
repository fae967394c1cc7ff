// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's shipped files are read from: the pictures, sounds, help
// pages and the first records table. The working directory comes first, so a
// picture or sound the player put there wins; then the folder the game was
// installed with, found from the game's own executable, so an installed game
// reads its files in place and the player's folder holds only what the player
// or the game wrote there.
#include <string>

namespace quorvale {

// The path to open for the shipped file `relative` ("images/skin.bmp"):
// `relative` itself when the working directory has an entry of that name (or
// neither place has the file, so the caller's missing-file message names it
// as before), else the file in InstalledDataFolder(). An absolute path is
// returned as it is.
std::string DataFile(const std::string& relative);
// The same with the installed folder given; an empty one is no folder.
std::string DataFile(const std::string& relative, const std::string& installedFolder);

// The installed data folder of the running game ("" when it has none).
const std::string& InstalledDataFolder();
// The data folder of a game installed as `executable`, whether or not it
// exists: <prefix>/share/quorvale for <prefix>/libexec/quorvale/quorvale.
std::string InstalledDataFolderOf(const std::string& executable);

}  // namespace quorvale
