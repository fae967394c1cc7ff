// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unfinished game: a file of its own beside config.cfg, written after
// every completed move, undo and redo and when the window closes, and offered
// at the next start. config.cfg and records.dat know nothing of it.
//
// The file is plain text, lines ending in LF:
//   Quorvale saved game 1          the version line
//   difficulty easy                the word the board was dealt for
//   advanced TRUE                  the mode it is played in (TRUE or FALSE)
//   board 43210987                 the random deal's number, or "board file <name>"
//   hint FALSE                     whether a hint was taken (TRUE or FALSE)
//   undo 3 of 5                    UndoTop, then the entries kept (RedoTop)
// then for each entry i = 1..RedoTop:
//   entry <i> score <points>
//   ten lines of fifteen characters, top row first: "1".."6" a box of colour
//   0..5 (as in a board file), "." an empty cell
// The position on the board is entry UndoTop.
#include <optional>
#include <string>
#include <string_view>

#include "game/snapshot.h"
#include "settings/settings.h"

namespace quorvale {

inline constexpr const char* kSavedGameFile = "game.sav";
inline constexpr const char* kSavedGameVersion = "Quorvale saved game 1";
inline constexpr const char* kSetAsideSuffix = ".bad";

// The file's text for a snapshot.
std::string SavedGameText(const GameSnapshot& snapshot);

// The snapshot a text holds, when it is exactly what SavedGameText writes and
// the game in it is one that could be continued (IsPlayable); nullopt for
// anything else: another version, a missing, extra or misspelt line, a number
// out of range or with a sign or leading zeros, an entry count that does not
// match, an impossible history.
std::optional<GameSnapshot> ParseSavedGame(std::string_view text);

// Writes the snapshot crash-safely (WriteFileReplacing). False on failure.
bool WriteSavedGame(const GameSnapshot& snapshot, const std::string& path = kSavedGameFile);

// The saved game at `path` when one can be continued now: readable, whole,
// and dealt for the difficulty and played in the mode that `settings` hold,
// on a board from `boardSource` (a random deal when that is "random").
// No file: nullopt. A file that is there but cannot be used: renamed to
// path + kSetAsideSuffix (or the first free ".bad.N" after it, see SetAside), and nullopt.
std::optional<GameSnapshot> LoadSavedGame(const Settings& settings,
                                          const std::string& boardSource = "random",
                                          const std::string& path = kSavedGameFile);

// Removes the file, if there is one.
void RemoveSavedGame(const std::string& path = kSavedGameFile);

}  // namespace quorvale
