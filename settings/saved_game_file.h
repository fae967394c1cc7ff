// SPDX-FileCopyrightText: 2026 The Quorvale developers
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
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/snapshot.h"
#include "settings/settings.h"
#include "settings/text_file.h"

namespace quorvale {

inline constexpr const char* kSavedGameFile = "game.sav";
inline constexpr const char* kSavedGameVersion = "Quorvale saved game 1";
inline constexpr const char* kSetAsideSuffix = ".bad";

// Twice the longest file a game can leave (80 entries): anything larger is not ours.
inline constexpr size_t kSavedGameFileCap = 32 * 1024;

// The colours a board file gives (BoardFileColors), by the file's name;
// nullopt when there is no such board to prove a game against.
using BoardFileReader = std::function<std::optional<PlayColors>(const std::string& name)>;

// The file's text for a snapshot.
std::string SavedGameText(const GameSnapshot& snapshot);

// The snapshot a text holds, when it is exactly what SavedGameText writes and
// the game in it is one that could be continued (IsPlayable, a board-file
// game proved against what `boardFiles` gives for its file); nullopt for
// anything else: another version, a missing, extra or misspelt line, a number
// out of range or with a sign or leading zeros, an entry count that does not
// match, a history no play could have left, more than kSavedGameFileCap bytes.
std::optional<GameSnapshot> ParseSavedGame(std::string_view text,
                                           const BoardFileReader& boardFiles = {});

// Writes the snapshot crash-safely (WriteFileReplacing), never in place.
WriteResult WriteSavedGame(const GameSnapshot& snapshot, const std::string& path = kSavedGameFile);

// The saved game at `path` when one can be continued: a regular file of at
// most kSavedGameFileCap bytes that ParseSavedGame accepts, whatever the
// settings say now (a game is continued at the difficulty and in the mode it
// was dealt for). A board-file game is continued only in a run that deals from
// that same file (`boardSource`, read under `baseDir`). No file: nullopt. A file
// that is there but cannot be used: renamed to path + kSetAsideSuffix (or the
// first free ".bad.N" after it, see SetAside), its new name put in
// `setAsideAs` when given, and nullopt. A file this process may not read
// (its permissions) is kept as it is: its error number in `unreadError` when
// given, and nullopt.
std::optional<GameSnapshot> LoadSavedGame(const std::string& boardSource = "random",
                                          const std::string& path = kSavedGameFile,
                                          const std::string& baseDir = {},
                                          std::string* setAsideAs = nullptr,
                                          int* unreadError = nullptr);

}  // namespace quorvale
