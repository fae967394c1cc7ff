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

void Game::InitWalls() {
  for (int x = 0; x < kBoardCols; ++x) {
    Board[x][0].Color = kWallColor;
    Board[x][0].State = kStateEmpty;
    Board[x][kBoardRows - 1].Color = kWallColor;
    Board[x][kBoardRows - 1].State = kStateEmpty;
  }
  for (int y = 0; y < kBoardRows; ++y) {
    Board[0][y].Color = kWallColor;
    Board[0][y].State = kStateEmpty;
    Board[kBoardCols - 1][y].Color = kWallColor;
    Board[kBoardCols - 1][y].State = kStateEmpty;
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
      ReadFileCapped(BoardFilePath(BaseDir, source), kBoardFileCap, OverCap::FirstPart);
  if (file.status != FileBytes::Status::Read || !PlaceBoardFile(file.bytes, difficulty)) {
    view_->ShowMessage(QUORVALE_TRANSLATE_NOOP("Game", "File I/O error..."),
                       QUORVALE_TRANSLATE_NOOP("Game", "Error!"), GameView::Owner::None);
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
  BoardNumber = -1;
  for (int y = 1; y <= kPlayRows; ++y) {
    for (int x = 1; x <= kPlayCols; ++x) {
      TCell& c = Board[x][y];
      c.Dirty = 1;
      const uint8_t color = colors->At(x, y);
      if (color == kCellKept) continue;
      c.Color = color;
      c.State = kStateNormal;
    }
  }
  FinishDeal(difficulty);
  return true;
}

void Game::FinishDeal(const std::string& difficulty) {
  InitWalls();
  Score = 0;
  BoardDifficulty = difficulty;
  // A game left with a hint (one continued from a save included) marks its
  // board before the next is dealt. A hidden board (under the splash, no
  // history) took its mark from that list already, and the board now on the
  // grid is the new deal, which must not be marked for it.
  if (HintUsed && UndoTop >= 1) RememberHintedDeal();
  HintUsed =
      std::find(hintedDeals_.begin(), hintedDeals_.end(), ColorsOf(Board)) != hintedDeals_.end();
  view_->PositionChanged(true);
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
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = Board[x][y];
      c.Dirty = 1;
      c.Color = dealt.At(x, y);
      c.State = kStateNormal;
    }
  }
}

void Game::DealNumber(int32_t number, const std::string& difficulty) {
  random_->Seed(static_cast<uint32_t>(number));
  BoardNumber = number;
  DealColors(ColorsFor(difficulty));
  FinishDeal(difficulty);
}

void Game::BeginGame(const NewDeal& deal, const std::string& difficulty) {
  if (!deal.hidden) {
    if (!GameOver) view_->GameEnded(Outcome(GameOutcome::Kind::Discarded));
    GameOver = false;
  }
  switch (deal.from) {
    case NewDeal::From::Source: NewBoard(BoardSource, difficulty); break;
    case NewDeal::From::Number: DealNumber(deal.number, difficulty); break;
    case NewDeal::From::SameBoard:
      // A board file deals no number: reading it again gives the same board.
      if (BoardNumber < 0)
        NewBoard(BoardSource, BoardDifficulty);
      else
        DealNumber(BoardNumber, BoardDifficulty);
      break;
  }
  if (deal.hidden) {
    UndoTop = 0;
    RedoTop = 0;
    return;
  }
  StartGame();
}

GameOutcome Game::Outcome(GameOutcome::Kind kind) const {
  GameOutcome outcome;
  outcome.kind = kind;
  outcome.difficulty = BoardDifficulty;
  outcome.advanced = kind == GameOutcome::Kind::Finished ? settings_->AdvancedMode : BoardAdvanced;
  outcome.score = Score;
  outcome.hinted = HintUsed;
  outcome.played = RedoTop > 1;
  bool empty = true;
  for (int x = 1; x <= kPlayCols && empty; ++x) {
    for (int y = 1; y <= kPlayRows && empty; ++y) empty = Board[x][y].State == kStateEmpty;
  }
  outcome.cleared = kind == GameOutcome::Kind::Finished && empty;
  return outcome;
}

namespace {

// Every box goes back to normal and is redrawn, selected or not.
void ClearSelection(TBoard& board) {
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = board[x][y];
      if (c.State != kStateEmpty) {
        c.State = kStateNormal;
        c.Dirty = 1;
      }
    }
  }
}

// One step of a fall or a slide: the box in `from` moves into the empty cell `to`.
void MoveBox(TCell& from, TCell& to) {
  to.Color = from.Color;
  to.State = kStateNormal;
  to.Dirty = 1;
  from.Color = kWallColor;
  from.State = kStateEmpty;
  from.Dirty = 1;
}

}  // namespace

void Game::SelectGroup(int32_t column, int32_t row) {
  InitWalls();
  if (!IsPlayCell(column, row) || Board[column][row].State == kStateEmpty) {
    ClearSelection(Board);
    return;
  }

  // The whole 4-connected group is taken, however far it winds.
  // Each cell is pushed once at most, so kPlayCells slots always suffice.
  uint8_t Marks[kBoardCols][kBoardRows];
  std::memset(Marks, 0, sizeof Marks);
  struct Pos {
    uint8_t x, y;
  };
  Pos stack[kPlayCells];
  int top = 0;
  int count = 1;
  const uint8_t color = Board[column][row].Color;
  Marks[column][row] = 1;
  stack[top++] = {static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
  while (top > 0) {
    const Pos p = stack[--top];
    const Pos around[4] = {{p.x, static_cast<uint8_t>(p.y - 1)},
                           {static_cast<uint8_t>(p.x - 1), p.y},
                           {static_cast<uint8_t>(p.x + 1), p.y},
                           {p.x, static_cast<uint8_t>(p.y + 1)}};
    for (const Pos& n : around) {
      const TCell& c = Board[n.x][n.y];
      // Walls were just rebuilt, and they are empty: the fill never leaves the play area.
      if (Marks[n.x][n.y] == 0 && c.Color == color && c.State != kStateEmpty) {
        Marks[n.x][n.y] = 1;
        stack[top++] = n;
        ++count;
      }
    }
  }

  if (count < 2) {
    ClearSelection(Board);
    return;
  }
  // Only cells whose state changes are redrawn.
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = Board[x][y];
      if (c.State == kStateEmpty) continue;
      if (Marks[x][y] != 0) {
        if (c.State != kStateSelected) {
          c.State = kStateSelected;
          c.Dirty = 1;
        }
      } else if (c.State == kStateSelected) {
        c.State = kStateNormal;
        c.Dirty = 1;
      }
    }
  }
}

void Game::UpdateBonus() {
  int32_t count = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const uint8_t s = Board[x][y].State;
      count += (s != kStateNormal && s != kStateEmpty) ? 1 : 0;
    }
  }
  if (count == SelectedCount) return;
  SelectedCount = count;
  Bonus = count == 0 ? 0 : (count - 2) * (count - 2);
  view_->DrawBonus();
}

void Game::ResolveMove() {
  if (SplashShown) return;

  int32_t removed = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = Board[x][y];
      if (c.State != kStateNormal && c.State != kStateEmpty) {
        c.State = kStateEmpty;
        c.Color = kWallColor;
        c.Dirty = 1;
        ++removed;
      }
    }
  }
  if (removed > 0) {
    view_->PositionChanged(false);
    Score += (removed - 2) * (removed - 2);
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

  if (AnyMoveLeft()) return;

  int32_t left = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) left += Board[x][y].State != kStateEmpty ? 1 : 0;
  }
  if (left == 0) {
    Score += kClearBonus;
  } else {
    Score -= left;
  }
  GameOver = true;
  IdleTicks = 0;
  view_->DrawBoard();
  view_->DrawScore();
  view_->DrawGameOver();
  // Counted before the new-record dialog, which may stay open for long: a
  // game closed or killed meanwhile is still a finished game.
  view_->GameEnded(Outcome(GameOutcome::Kind::Finished));
  // A hinted game is not the player's own: it never reaches the records.
  if (!HintUsed) {
    view_->FreezeScreen();
    view_->CheckNewRecord(Score);
    view_->ThawScreen();
  }
}

bool Game::FallStep() {
  uint32_t columns = kAllLines;
  return FallPass(columns);
}

bool Game::FallPass(uint32_t& columns) {
  uint32_t moved = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    if ((columns & (1u << x)) == 0) continue;
    TCell* col = Board[x];
    // Top to bottom with immediate effect: the lowest box drops through a whole gap in one pass.
    for (int y = 2; y <= kPlayRows; ++y) {
      TCell& below = col[y];
      TCell& above = col[y - 1];
      if (below.State == kStateEmpty && above.State == kStateNormal) {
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
  // every empty column x close all gaps within one call. The first sweep
  // already copies at every column from the first empty one on, so exactly
  // the columns from there to 15 end up redrawn, wholly, holding the
  // non-empty columns in their order followed by empty ones. That result is
  // built here directly.
  int first_empty = 0;
  bool empty[kBoardCols] = {};
  for (int x = 1; x <= kPlayCols; ++x) {
    empty[x] = true;
    for (int y = kPlayRows; y >= 1; --y) {  // bottom first: boxes usually rest there
      if (Board[x][y].State != kStateEmpty) {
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
    for (int y = 1; y <= kPlayRows; ++y) {
      Board[to][y].Color = Board[from][y].Color;
      Board[to][y].State = Board[from][y].State;
    }
    ++to;
  }
  for (int x = first_empty; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = Board[x][y];
      if (x >= to) {
        c.Color = kWallColor;
        c.State = kStateEmpty;
      }
      c.Dirty = 1;
    }
  }
  return false;
}

bool Game::SlidePass(uint32_t& rows) {
  uint32_t moved = 0;
  // Row by row rather than column by column: a move stays within its row, and
  // within a row the cells are still visited left to right, so the result is the same.
  for (int y = 1; y <= kPlayRows; ++y) {
    if ((rows & (1u << y)) == 0) continue;
    for (int x = 1; x <= kPlayCols; ++x) {
      TCell& here = Board[x][y];
      TCell& left = Board[x - 1][y];
      if (here.State == kStateEmpty && left.State == kStateNormal) {
        MoveBox(left, here);
        moved |= 1u << y;
      }
    }
  }
  rows = moved;
  return moved != 0;
}

bool Game::AnyMoveLeft() const {
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const TCell& c = Board[x][y];
      if (c.State == kStateEmpty) continue;
      const TCell* around[4] = {&Board[x][y - 1], &Board[x - 1][y], &Board[x + 1][y],
                                &Board[x][y + 1]};
      for (const TCell* n : around) {
        if (n->State != kStateEmpty && n->Color == c.Color) return true;
      }
    }
  }
  return false;
}

void Game::PushUndo() {
  ++UndoTop;
  // A game needs at most 76 entries; should a caller ever push more, the count
  // still rises (Undo reports it) but nothing is written past the stack.
  if (UndoTop > kUndoCapacity) return;
  UndoBoards[UndoTop] = ColorsOf(Board);
  UndoScores[UndoTop] = Score;
  RedoTop = UndoTop;  // a new move forgets what could be redone
}

void Game::Undo() {
  if (GameOver) return;
  if (UndoTop > kUndoCapacity) {
    view_->ShowMessage(
        QUORVALE_TRANSLATE_NOOP("Game", "undo overloading... Please, report to e-mail"),
        QUORVALE_TRANSLATE_NOOP("Game", "!!!!!!!It is impossible!!!!!!!!"),
        GameView::Owner::MainWindow);
    return;
  }
  if (UndoTop <= 1) return;
  --UndoTop;
  RestoreEntry(UndoTop);
}

void Game::UndoAll() {
  if (GameOver) return;
  if (UndoTop > kUndoCapacity) {
    Undo();  // the same report
    return;
  }
  if (UndoTop <= 1) return;
  UndoTop = 1;
  RestoreEntry(UndoTop);
}

void Game::Redo() {
  if (GameOver || UndoTop >= std::min(RedoTop, kUndoCapacity)) return;
  ++UndoTop;
  RestoreEntry(UndoTop);
}

void Game::RedoAll() {
  if (GameOver || UndoTop >= std::min(RedoTop, kUndoCapacity)) return;
  UndoTop = std::min(RedoTop, kUndoCapacity);
  RestoreEntry(UndoTop);
}

void Game::PlacePosition(const PlayColors& position) {
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = Board[x][y];
      c.Color = position.At(x, y);
      c.State = c.Color == kWallColor ? kStateEmpty : kStateNormal;
      c.Dirty = 1;
    }
  }
}

void Game::RestoreEntry(int32_t index) {
  PlacePosition(UndoBoards[index]);
  Score = UndoScores[index];
  view_->PositionChanged(false);
  view_->DrawBoard();
  view_->DrawScore();
}

void Game::UseHint() {
  HintUsed = true;
  RememberHintedDeal();
}

PlayColors Game::ColorsOf(const TBoard& board) {
  PlayColors colors;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y)
      colors.At(x, y) = board[x][y].State == kStateEmpty ? kWallColor : board[x][y].Color;
  }
  return colors;
}

void Game::RememberHintedDeal() {
  // A running game's first undo entry is its deal; before the first push
  // the board itself is still the deal.
  const PlayColors deal = UndoTop >= 1 ? UndoBoards[1] : ColorsOf(Board);
  if (std::find(hintedDeals_.begin(), hintedDeals_.end(), deal) == hintedDeals_.end())
    hintedDeals_.push_back(deal);
}

uint32_t Game::HintSeed() const {
  // One seed for the whole game: the search keeps the best line it found and
  // carries it on to the next hint only when the seed stays the same. The
  // board number is spread over the word (Knuth's multiplicative hash).
  return static_cast<uint32_t>(BoardNumber) * 2654435761u;
}

void Game::StartGame() {
  BoardAdvanced = settings_->AdvancedMode;
  SplashShown = false;
  UndoTop = 0;
  PushUndo();
}

}  // namespace quorvale
