// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Result codes: a finished game written as one short, chat-safe word that
// anyone can check by playing it again, e.g. "QV1-…". The code holds the deal
// (difficulty, mode, board number) and every move, and a checksum that
// catches a damaged copy. It is no seal: anyone can write a code for any line
// of play, but the score it proves is the score that line scores by the rules.
//
// The code: "QV1-", then Crockford base32 (0-9 A-Z without I L O U) of these
// bits, most significant first:
//   difficulty  2 bits (0 easy .. 3 expert)
//   mode        1 bit  (1 advanced)
//   number     27 bits (0..kLastBoardNumber)
//   each move   the index of the group taken among the groups of the position
//               (two or more boxes), ordered by their first cell in column
//               order, top to bottom; as few bits as that count needs (none
//               for a single group). The moves run until no move is left.
//   padding     zero bits, fewer than five, so the whole fills the characters
//   checksum   32 bits: CRC-32 (IEEE) of "QV1", the bits above up to the
//               checksum packed into bytes (last byte filled with zeros), and
//               their count as two bytes, high first.
// When read, letters may be lower case, "O" reads as 0, "I" and "L" as 1, and
// hyphens after the first are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvale {

class Game;
struct CalendarDate;
struct CellPos;

struct ResultDeal {
  int difficultyIndex = 0;  // 0..3, see kDifficultyWords
  bool advanced = false;
  int32_t number = 0;  // 0..kLastBoardNumber

  bool operator==(const ResultDeal&) const = default;
};

// A game from its deal to its end.
struct ResultGame {
  ResultDeal deal;
  std::vector<int> moves;  // each the index of the group taken, as in the code
  int32_t score = 0;       // the final score, the end's adjustment included
  bool cleared = false;    // the play area was emptied

  bool operator==(const ResultGame&) const = default;
};

enum class ResultError {
  None,
  NotACode,            // no "QV<version>-" word in the text: something else was pasted
  UnsupportedVersion,  // a code of another version of the game
  Damaged,             // characters that are no code's, a wrong length, or the checksum fails
  Altered,             // the checksum holds but the content is no game the rules allow
};

struct ResultCheck {
  ResultError error = ResultError::None;
  ResultGame game;  // with error None: the game as played again, its score proven
};

// Plays the moves from the deal with the game's own rules; nullopt when a
// move is out of range, or the game is not over after the last one.
std::optional<ResultGame> PlayResult(const ResultDeal& deal, const std::vector<int>& moves);

// The cell to click for `move` (an index as in ResultGame::moves) in the
// position on the board of a running game: a box of that group. nullopt when
// the game is over or the index is out of range. So the window plays a
// verified code again with its own clicks, drawing and pauses.
std::optional<CellPos> ResultMoveCell(const Game& game, bool advanced, int move);

// The code of a finished game: nullopt when the moves do not play a whole
// game from the deal (see PlayResult).
std::optional<std::string> EncodeResult(const ResultDeal& deal, const std::vector<int>& moves);

// The code of the game on the board, once it is over: the deal from its
// board number, difficulty and mode, the moves from its undo history. nullopt
// for a board read from a file, a game not over, or a history the rules could
// not have made (a mode changed while it ran).
std::optional<std::string> EncodeGame(const Game& game);

// The code of `bits` (the fields above, from the difficulty through the
// moves): padding and checksum added. For writing a code by hand, as tests do.
std::string SealResultBits(std::vector<bool> bits);

// Finds a code in `text` (a bare code or a whole result line) and plays it
// again. Never fails on any input; short work for any length.
ResultCheck VerifyResult(std::string_view text);

// The line a player shares, e.g.
//   "Quorvale 2026-12-15 hard 1,734 (par 1,910) QV1-…"
//   "Quorvale board 12345678 expert advanced -41 QV1-…"
// date: set for today's board (its date stands for the board number); par
// when known. The mode is written only when advanced. The same in every
// language, so anyone can read it.
std::string FormatResultLine(const std::optional<CalendarDate>& date, const ResultDeal& deal,
                             int32_t score, std::optional<int32_t> par, const std::string& code);

// 1734 -> "1,734", -1234 -> "-1,234".
std::string GroupDigits(int64_t value);

}  // namespace quorvale
