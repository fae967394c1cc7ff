// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/snapshot.h"

#include <algorithm>

#include "game/search_board.h"
#include "settings/settings.h"

namespace quorvale {

namespace {

// Whether one move on `before` (taking a group of `taken` boxes, then the
// falling and closing passes of the mode) leaves `after`. Only groups of that
// size are tried, so a history is proved in a few milliseconds at most.
bool FollowsByOneMove(const PlayColors& before, const PlayColors& after, bool advanced, int taken) {
  const SearchBoard board(before, advanced);
  SearchBoard::Group groups[kPlayCells / 2];
  const int count = board.Groups(groups);
  for (int i = 0; i < count; ++i) {
    if (groups[i].size != taken) continue;
    SearchBoard next = board;
    next.Remove(groups[i].cell);
    if (next.Colors() == after) return true;
  }
  return false;
}

// Whether the first entry is the board the game began on: the deal of its
// number, or what its board file gives (a cell the file leaves as it was may
// hold anything).
bool IsDealtBoard(const GameSnapshot& s, const std::optional<PlayColors>& boardFile) {
  if (s.BoardNumber >= 0) return s.Boards[0] == NumberedDeal(s.BoardNumber, s.Difficulty);
  if (!boardFile) return false;
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) {
      const uint8_t given = boardFile->At(x, y);
      if (given != kCellKept && given != s.Boards[0].At(x, y)) return false;
    }
  return true;
}

}  // namespace

bool IsPlayable(const GameSnapshot& s, const std::optional<PlayColors>& boardFile) {
  if (DifficultyIndex(s.Difficulty) < 0) return false;
  if (s.BoardNumber < -1 || s.BoardNumber > kLastBoardNumber) return false;
  // A board file's game names the file; a random deal's the word "random".
  if (s.BoardSource.empty() || (s.BoardNumber < 0) != (s.BoardSource != "random")) return false;
  if (s.UndoTop < 1 || s.UndoTop > s.RedoTop || s.RedoTop > kUndoCapacity) return false;
  const auto entries = static_cast<size_t>(s.RedoTop);
  if (s.Boards.size() != entries || s.Scores.size() != entries) return false;
  int before = 0;
  for (size_t i = 0; i < entries; ++i) {
    const PlayColors& p = s.Boards[i];
    for (int x = 1; x <= kPlayCols; ++x)
      for (int y = 1; y <= kPlayRows; ++y)
        if (p.At(x, y) > kWallColor) return false;
    const int boxes = BoxCount(p);
    if (i == 0) {
      if (s.Scores[0] != 0 || !IsDealtBoard(s, boardFile)) return false;
    } else {
      const int taken = before - boxes;
      if (taken < 2 || s.Scores[i] != s.Scores[i - 1] + (taken - 2) * (taken - 2)) return false;
      if (!FollowsByOneMove(s.Boards[i - 1], p, s.Advanced, taken)) return false;
    }
    before = boxes;
  }
  return AnyMoveLeft(s.Position());
}

GameOutcome DiscardedOutcome(const GameSnapshot& snapshot) {
  GameOutcome outcome;
  outcome.kind = GameOutcome::Kind::Discarded;
  outcome.difficulty = snapshot.Difficulty;
  outcome.advanced = snapshot.Advanced;
  outcome.score = snapshot.Score();
  outcome.hinted = snapshot.HintUsed;
  outcome.played = snapshot.RedoTop > 1;
  return outcome;
}

GameSnapshot Game::Snapshot() const {
  GameSnapshot s;
  s.Difficulty = boardDifficulty_;
  s.Advanced = boardAdvanced_;
  s.BoardNumber = boardNumber_;
  s.BoardSource = boardNumber_ < 0 ? boardSource_ : "random";
  s.HintUsed = hintUsed_;
  // An overfull history cannot arise in play; what it would hold is no game to keep.
  s.UndoTop = std::min(undoTop_, kUndoCapacity);
  s.RedoTop = std::min(std::max(redoTop_, undoTop_), kUndoCapacity);
  s.Boards.assign(undoBoards_ + 1, undoBoards_ + 1 + s.RedoTop);
  s.Scores.assign(undoScores_ + 1, undoScores_ + 1 + s.RedoTop);
  return s;
}

void Game::Resume(const GameSnapshot& s) {
  BeginGame({.from = NewDeal::From::Saved, .saved = &s}, s.Difficulty);
}

void Game::PlaceSaved(const GameSnapshot& s) {
  // A game left with a hint marks its board, as before any deal.
  if (hintUsed_) RememberHintedDeal();
  boardDifficulty_ = s.Difficulty;
  boardAdvanced_ = s.Advanced;
  boardNumber_ = s.BoardNumber;
  hintUsed_ = s.HintUsed;
  undoTop_ = s.UndoTop;
  redoTop_ = s.RedoTop;
  for (int32_t i = 1; i <= s.RedoTop; ++i) {
    undoBoards_[i] = s.Boards[static_cast<size_t>(i) - 1];
    undoScores_[i] = s.Scores[static_cast<size_t>(i) - 1];
  }
  PlacePosition(s.Position());
  InitWalls();
  score_ = s.Score();
}

}  // namespace quorvale
