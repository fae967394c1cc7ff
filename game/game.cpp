// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "game/safe_read.h"

namespace quorvale {

namespace {

inline constexpr int kRemovalEffects = 8;            // delbox1..delbox8
inline constexpr int kCtrlZ = 26;                    // old DOS end-of-file mark
inline constexpr uint32_t kAllLines = 0xFFFFu << 1;  // bits 1..16: every column, every row

// The first ten lines of a board file, at most fifteen characters each.
struct BoardLines {
  unsigned char text[kPlayRows][kPlayCols] = {};
  int length[kPlayRows] = {};
  int count = 0;
};

// Text-file rules of the platform the boards were made on: CR ends a line and
// swallows one LF right after it; a bare LF is an ordinary character; Ctrl-Z
// ends the file. A last line without CR still counts when it holds anything.
BoardLines SplitBoardLines(std::string_view bytes) {
  BoardLines lines;
  int column = 0;
  bool open_line = false;
  for (size_t i = 0; lines.count < kPlayRows; ++i) {
    if (i == bytes.size() || bytes[i] == kCtrlZ) {
      if (open_line) ++lines.count;
      break;
    }
    const char c = bytes[i];
    if (c == '\r') {
      ++lines.count;
      column = 0;
      open_line = false;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    open_line = true;
    if (column < kPlayCols) {
      lines.text[lines.count][column] = static_cast<unsigned char>(c);
      lines.length[lines.count] = ++column;
    }
  }
  return lines;
}

}  // namespace

int ColorsFor(const std::string& difficulty) {
  // "easy" deals three colours and each harder word one more. Any other word a
  // hand-edited config may hold deals three, like "easy".
  constexpr int kFewestColors = 3;
  return kFewestColors + std::max(DifficultyIndex(difficulty), 0);
}

int BoxCount(const PlayColors& position) {
  int n = 0;
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) n += position.At(x, y) != kWallColor ? 1 : 0;
  return n;
}

bool AnyMoveLeft(const PlayColors& p) {
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const uint8_t c = p.At(x, y);
      if (c == kWallColor) continue;
      if ((x < kPlayCols && p.At(x + 1, y) == c) || (y < kPlayRows && p.At(x, y + 1) == c))
        return true;
    }
  }
  return false;
}

void Game::InitWalls() {
  for (int x = 0; x < kBoardCols; ++x) {
    board_[x][0].Color = kWallColor;
    board_[x][kBoardRows - 1].Color = kWallColor;
  }
  for (int y = 0; y < kBoardRows; ++y) {
    board_[0][y].Color = kWallColor;
    board_[kBoardCols - 1][y].Color = kWallColor;
  }
}

void Game::NewBoard(const std::string& source, const std::string& difficulty) {
  if (source == "random") {
    // The clock picks the board number; dealing it draws as any numbered deal.
    random_->Randomize();
    DealNumber(static_cast<int32_t>(random_->seed()), difficulty);
    return;
  }
  // Read whole before the board is touched, so a bad file leaves no half-loaded board.
  const FileBytes file =
      ReadFileCapped(BoardFilePath(baseDir_, source), kBoardFileCap, OverCap::FirstPart);
  if (file.status != FileBytes::Status::Read || !PlaceBoardFile(file.bytes, difficulty)) {
    view_->ShowMessage(QUORVALE_TRANSLATE_NOOP("Game", "File I/O error..."),
                       QUORVALE_TRANSLATE_NOOP("Game", "Error!"));
    view_->ExitProgram(1);
  }
}

std::string BoardFilePath(const std::string& baseDir, const std::string& source) {
  std::string path = baseDir;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "boards/" + source + ".brd";
}

std::optional<PlayColors> BoardFileColors(std::string_view bytes) {
  const BoardLines lines = SplitBoardLines(bytes);
  if (lines.count < kPlayRows) return std::nullopt;
  PlayColors colors;
  for (int y = 1; y <= kPlayRows; ++y) {
    for (int x = 1; x <= kPlayCols; ++x) {
      uint8_t& c = colors.At(x, y);
      c = kCellKept;
      if (x > lines.length[y - 1]) continue;  // a short line leaves the rest as it was
      const unsigned char ch = lines.text[y - 1][x - 1];
      if (ch >= '1' && ch <= '6') c = static_cast<uint8_t>(ch - '1');
    }
  }
  return colors;
}

bool Game::PlaceBoardFile(std::string_view bytes, const std::string& difficulty) {
  const std::optional<PlayColors> colors = BoardFileColors(bytes);
  if (!colors) return false;
  boardNumber_ = -1;
  for (int y = 1; y <= kPlayRows; ++y) {
    // A cell the file keeps (a short line, any character but a colour) stays as it was.
    for (int x = 1; x <= kPlayCols; ++x) {
      const uint8_t color = colors->At(x, y);
      if (color != kCellKept) board_[x][y].Color = color;
    }
  }
  FinishDeal(difficulty);
  return true;
}

void Game::FinishDeal(const std::string& difficulty) {
  InitWalls();
  score_ = 0;
  boardDifficulty_ = difficulty;
  // A game left with a hint (one continued from a save included) marks its
  // board before the next is dealt. A hidden board (under the splash, no
  // history) took its mark from that list already, and the board now on the
  // grid is the new deal, which must not be marked for it.
  if (hintUsed_ && undoTop_ >= 1) RememberHintedDeal();
  hintUsed_ =
      std::find(hintedDeals_.begin(), hintedDeals_.end(), ColorsOf(board_)) != hintedDeals_.end();
}

static void DealInto(Random& random, int colors, PlayColors& out) {
  // Column by column, top to bottom: the order fixes which deal a seed gives.
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) out.At(x, y) = static_cast<uint8_t>(random.Next(colors));
}

PlayColors NumberedDeal(int32_t number, const std::string& difficulty) {
  Random random;
  random.Seed(static_cast<uint32_t>(number));
  PlayColors colors;
  DealInto(random, ColorsFor(difficulty), colors);
  return colors;
}

void Game::DealColors(int colors) {
  PlayColors dealt;
  DealInto(*random_, colors, dealt);
  PlacePosition(dealt);
}

void Game::DealNumber(int32_t number, const std::string& difficulty) {
  random_->Seed(static_cast<uint32_t>(number));
  boardNumber_ = number;
  DealColors(ColorsFor(difficulty));
  FinishDeal(difficulty);
}

void Game::BeginGame(const NewDeal& deal, const std::string& difficulty) {
  if (!deal.hidden && !gameOver_) view_->GameEnded(Outcome(GameOutcome::Kind::Discarded));
  // Before the deal, so that the view hears of it in the phase it begins.
  gameOver_ = deal.hidden;
  switch (deal.from) {
    case NewDeal::From::Source: NewBoard(boardSource_, difficulty); break;
    case NewDeal::From::Number: DealNumber(deal.number, difficulty); break;
    case NewDeal::From::SameBoard:
      // A board file deals no number: reading it again gives the same board.
      if (positionDealt_ && undoTop_ >= 1) {
        PlacePosition(undoBoards_[1]);
        FinishDeal(boardDifficulty_);
      } else if (boardNumber_ < 0)
        NewBoard(boardSource_, boardDifficulty_);
      else
        DealNumber(boardNumber_, boardDifficulty_);
      break;
    case NewDeal::From::Position:
      boardNumber_ = -1;
      PlacePosition(deal.position);
      FinishDeal(difficulty);
      break;
    case NewDeal::From::Saved: PlaceSaved(*deal.saved); break;
  }
  positionDealt_ = deal.from == NewDeal::From::Position ||
                   (deal.from == NewDeal::From::SameBoard && positionDealt_);
  if (deal.hidden) {
    undoTop_ = 0;
    redoTop_ = 0;
  } else if (deal.from != NewDeal::From::Saved) {
    StartGame();
  }
  view_->PositionChanged(true);
}

void Game::StartGame() {
  boardAdvanced_ = settings_->AdvancedMode;
  undoTop_ = 0;
  PushUndo();
}

GameOutcome Game::Outcome(GameOutcome::Kind kind) const {
  GameOutcome outcome;
  outcome.kind = kind;
  outcome.difficulty = boardDifficulty_;
  outcome.advanced = kind == GameOutcome::Kind::Finished ? settings_->AdvancedMode : boardAdvanced_;
  outcome.score = score_;
  outcome.hinted = hintUsed_;
  outcome.played = redoTop_ > 1;
  outcome.cleared = kind == GameOutcome::Kind::Finished && BoxCount(Position()) == 0;
  return outcome;
}

namespace {

// One step of a fall or a slide: the box in `from` moves into the empty cell `to`.
void MoveBox(TCell& from, TCell& to) {
  to.Color = from.Color;
  from.Color = kWallColor;
}

}  // namespace

Group Game::GroupAt(int32_t column, int32_t row) const {
  Group group;
  if (!IsPlayCell(column, row) || !IsBox(board_[column][row])) return group;

  // The whole 4-connected group is taken, however far it winds.
  // Each cell is pushed once at most, so kPlayCells slots always suffice.
  struct Pos {
    uint8_t x, y;
  };
  Pos stack[kPlayCells];
  int top = 0;
  int count = 1;
  const uint8_t color = board_[column][row].Color;
  group.Rows[column] = static_cast<uint16_t>(1u << row);
  stack[top++] = {static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
  while (top > 0) {
    const Pos p = stack[--top];
    const Pos around[4] = {{p.x, static_cast<uint8_t>(p.y - 1)},
                           {static_cast<uint8_t>(p.x - 1), p.y},
                           {static_cast<uint8_t>(p.x + 1), p.y},
                           {p.x, static_cast<uint8_t>(p.y + 1)}};
    for (const Pos& n : around) {
      // Walls are never a box's colour: the fill never leaves the play area.
      const uint16_t bit = static_cast<uint16_t>(1u << n.y);
      if ((group.Rows[n.x] & bit) == 0 && board_[n.x][n.y].Color == color) {
        group.Rows[n.x] |= bit;
        stack[top++] = n;
        ++count;
      }
    }
  }
  if (count < 2) return Group{};
  group.Count = count;
  group.Bonus = (count - 2) * (count - 2);
  return group;
}

void Game::ResolveMove(const Group& group) {
  int32_t removed = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    if (group.Rows[x] == 0) continue;
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = board_[x][y];
      if (group.Contains(x, y) && IsBox(c)) {
        c.Color = kWallColor;
        ++removed;
      }
    }
  }
  // `group` may be the view's own, which PositionChanged clears: not read from here on.
  if (removed > 0) {
    view_->PositionChanged(false);
    score_ += (removed - 2) * (removed - 2);
    if (settings_->SoundOn) view_->PlayEffect(random_->Next(kRemovalEffects) + 1);
    view_->DrawScore();
  }

  // The same passes as FallStep and CloseStep, skipping lines that have settled.
  bool moved;
  uint32_t columns = kAllLines;
  do {
    moved = FallPass(columns);
    if (settings_->VertAnimation) view_->Pause(kFallPauseMs);
    view_->DrawBoard();
  } while (moved);

  uint32_t rows = kAllLines;
  do {
    moved = settings_->AdvancedMode ? SlidePass(rows) : CloseStep(false);
    if (settings_->HorizAnimation) view_->Pause(kClosePauseMs);
    view_->DrawBoard();
  } while (moved);

  // Pushed before the end-of-game adjustment: the snapshot keeps the score of the position.
  if (removed > 0) PushUndo();

  const PlayColors position = Position();
  if (quorvale::AnyMoveLeft(position)) return;

  const int32_t left = BoxCount(position);
  if (left == 0) {
    score_ += kClearBonus;
  } else {
    score_ -= left;
  }
  gameOver_ = true;
  view_->DrawBoard();
  view_->DrawScore();
  view_->DrawGameOver();
  // Counted before the new-record dialog, which may stay open for long: a
  // game closed or killed meanwhile is still a finished game.
  view_->GameEnded(Outcome(GameOutcome::Kind::Finished));
  // A hinted game is not the player's own: it never reaches the records.
  if (!hintUsed_) view_->CheckNewRecord(score_);
}

bool Game::FallStep() {
  uint32_t columns = kAllLines;
  return FallPass(columns);
}

bool Game::FallPass(uint32_t& columns) {
  uint32_t moved = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    if ((columns & (1u << x)) == 0) continue;
    TCell* col = board_[x];
    // Top to bottom with immediate effect: the lowest box drops through a whole gap in one pass.
    for (int y = 2; y <= kPlayRows; ++y) {
      TCell& below = col[y];
      TCell& above = col[y - 1];
      if (!IsBox(below) && IsBox(above)) {
        MoveBox(above, below);
        moved |= 1u << x;
      }
    }
  }
  columns = moved;
  return moved != 0;
}

bool Game::CloseStep(bool advanced) {
  if (advanced) {
    uint32_t rows = kAllLines;
    return SlidePass(rows);
  }
  // Columns left to right: fourteen sweeps that each copy column x + 1 into
  // every empty column x close all gaps within one call. The result, the
  // non-empty columns in their order followed by empty ones, is built here
  // directly.
  int first_empty = 0;
  bool empty[kBoardCols] = {};
  for (int x = 1; x <= kPlayCols; ++x) {
    empty[x] = true;
    for (int y = kPlayRows; y >= 1; --y) {  // bottom first: boxes usually rest there
      if (IsBox(board_[x][y])) {
        empty[x] = false;
        break;
      }
    }
    if (empty[x] && first_empty == 0 && x < kPlayCols) first_empty = x;
  }
  if (first_empty == 0) return false;
  int to = first_empty;
  for (int from = first_empty + 1; from <= kPlayCols; ++from) {
    if (empty[from]) continue;
    for (int y = 1; y <= kPlayRows; ++y) board_[to][y].Color = board_[from][y].Color;
    ++to;
  }
  for (int x = to; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) board_[x][y].Color = kWallColor;
  return false;
}

bool Game::SlidePass(uint32_t& rows) {
  uint32_t moved = 0;
  // Row by row rather than column by column: a move stays within its row, and
  // within a row the cells are still visited left to right, so the result is the same.
  for (int y = 1; y <= kPlayRows; ++y) {
    if ((rows & (1u << y)) == 0) continue;
    for (int x = 1; x <= kPlayCols; ++x) {
      TCell& here = board_[x][y];
      TCell& left = board_[x - 1][y];
      if (!IsBox(here) && IsBox(left)) {
        MoveBox(left, here);
        moved |= 1u << y;
      }
    }
  }
  rows = moved;
  return moved != 0;
}

void Game::PushUndo() {
  ++undoTop_;
  // A game needs at most 76 entries; should a caller ever push more, the count
  // still rises (Undo reports it) but nothing is written past the stack.
  if (undoTop_ > kUndoCapacity) return;
  undoBoards_[undoTop_] = ColorsOf(board_);
  undoScores_[undoTop_] = score_;
  redoTop_ = undoTop_;  // a new move forgets what could be redone
}

void Game::Undo() {
  if (gameOver_) return;
  if (undoTop_ > kUndoCapacity) {
    view_->ShowMessage(
        QUORVALE_TRANSLATE_NOOP("Game", "undo overloading... Please, report to e-mail"),
        QUORVALE_TRANSLATE_NOOP("Game", "!!!!!!!It is impossible!!!!!!!!"));
    return;
  }
  if (undoTop_ <= 1) return;
  --undoTop_;
  RestoreEntry(undoTop_);
}

void Game::UndoAll() {
  if (gameOver_) return;
  if (undoTop_ > kUndoCapacity) {
    Undo();  // the same report
    return;
  }
  if (undoTop_ <= 1) return;
  undoTop_ = 1;
  RestoreEntry(undoTop_);
}

void Game::Redo() {
  if (gameOver_ || undoTop_ >= std::min(redoTop_, kUndoCapacity)) return;
  ++undoTop_;
  RestoreEntry(undoTop_);
}

void Game::RedoAll() {
  if (gameOver_ || undoTop_ >= std::min(redoTop_, kUndoCapacity)) return;
  undoTop_ = std::min(redoTop_, kUndoCapacity);
  RestoreEntry(undoTop_);
}

void Game::PlacePosition(const PlayColors& position) {
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) board_[x][y].Color = position.At(x, y);
}

void Game::RestoreEntry(int32_t index) {
  PlacePosition(undoBoards_[index]);
  score_ = undoScores_[index];
  view_->PositionChanged(false);
  view_->DrawBoard();
  view_->DrawScore();
}

void Game::UseHint() {
  hintUsed_ = true;
  RememberHintedDeal();
}

PlayColors Game::ColorsOf(const TBoard& board) {
  PlayColors colors;
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) colors.At(x, y) = board[x][y].Color;
  return colors;
}

void Game::RememberHintedDeal() {
  // A running game's first undo entry is its deal; before the first push
  // the board itself is still the deal.
  const PlayColors deal = undoTop_ >= 1 ? undoBoards_[1] : ColorsOf(board_);
  if (std::find(hintedDeals_.begin(), hintedDeals_.end(), deal) == hintedDeals_.end())
    hintedDeals_.push_back(deal);
}

uint32_t Game::HintSeed() const {
  // One seed for the whole game: the search keeps the best line it found and
  // carries it on to the next hint only when the seed stays the same. The
  // board number is spread over the word (Knuth's multiplicative hash).
  return static_cast<uint32_t>(boardNumber_) * 2654435761u;
}

}  // namespace quorvale
