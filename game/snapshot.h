// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A running game as it stands, free of anything the screen or the pointer
// put on it: what continuing the game later needs, and nothing more.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"

namespace quorvale {

struct GameSnapshot {
  std::string Difficulty;              // the word the board was dealt for
  bool Advanced = false;               // AdvancedMode the game is played in
  int32_t BoardNumber = -1;            // the random deal's number; -1: a board file
  std::string BoardSource = "random";  // where the board came from (a file's name)
  bool HintUsed = false;               // a hint was taken in this game
  // The undo history: entry i (1..RedoTop) is Boards[i - 1] with Scores[i - 1].
  // The position on the board is entry UndoTop; the entries above it are the
  // ones an undo stepped back from, which can be redone.
  int32_t UndoTop = 0;
  int32_t RedoTop = 0;
  std::vector<PlayColors> Boards;
  std::vector<int32_t> Scores;

  const PlayColors& Position() const { return Boards[static_cast<size_t>(UndoTop) - 1]; }
  int32_t Score() const { return Scores[static_cast<size_t>(UndoTop) - 1]; }
  bool operator==(const GameSnapshot&) const = default;
};

// Whether a game played by these rules could have left this snapshot while
// running: a known difficulty, a board number in range, 1 <= UndoTop <=
// RedoTop <= kUndoCapacity with as many entries, colours 0..5 or empty, a
// start score of 0, and a move left on the board; entry 1 the board the game
// began on (the deal of its number at its difficulty, or what its board file
// gives, `boardFile` as BoardFileColors read it; without one a board-file game
// is refused); and every later entry what removing one group of the entry
// before leaves in the saved mode, scoring exactly (n - 2)^2 more for its n
// boxes. Only such a snapshot may be resumed.
bool IsPlayable(const GameSnapshot& snapshot,
                const std::optional<PlayColors>& boardFile = std::nullopt);

// A saved game the player chose not to continue, as GameEnded reports it.
GameOutcome DiscardedOutcome(const GameSnapshot& snapshot);

}  // namespace quorvale
