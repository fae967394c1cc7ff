// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules core: the board, the game state, the deal, group selection, move
// resolution and the undo history. Knows nothing of Qt or SDL; everything it
// needs from the screen, the speakers and the records goes through GameView.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/random.h"
#include "game/translatable.h"
#include "settings/settings.h"

namespace quorvale {

// Board geometry. Columns 0..16 and rows 0..11; the border is a wall, so
// the play area is columns 1..15, rows 1..10.
inline constexpr int kBoardCols = 17;
inline constexpr int kBoardRows = 12;
inline constexpr int kPlayCols = 15;
inline constexpr int kPlayRows = 10;
inline constexpr int kPlayCells = kPlayCols * kPlayRows;

inline constexpr int kUndoCapacity = 80;  // a game needs at most 76 entries
inline constexpr int kFallPauseMs = 80;   // after each falling pass, with VertAnimation
inline constexpr int kClosePauseMs = 50;  // after each closing pass, with HorizAnimation
inline constexpr int kClearBonus = 1000;  // for an emptied play area

// A random deal's board number is the clock reading it was seeded with:
// milliseconds since midnight, so 0..86,399,999.
inline constexpr int32_t kLastBoardNumber = 86'399'999;
inline constexpr uint8_t kWallColor = 6;  // colour of walls and empty cells; boxes are 0..5

// One cell of the board: its colour and nothing else. What the pointer lit
// and what is on the screen belong to the window.
struct TCell {
  uint8_t Color = 0;  // 0..5 a box of that colour (sprite index), kWallColor: wall or no box
};
static_assert(sizeof(TCell) == 1);
constexpr bool IsBox(const TCell& cell) { return cell.Color != kWallColor; }

// Board[x][y], column x first: stored column by column.
using TBoard = TCell[kBoardCols][kBoardRows];

// A position as the undo history keeps it: the colour of each play cell's
// box, kWallColor where the cell is empty. Nothing of the selection or of the
// drawing: a position is what the rules left, whatever the pointer did since.
struct PlayColors {
  uint8_t Color[kPlayCols][kPlayRows] = {};

  // column 1..15, row 1..10
  uint8_t& At(int32_t column, int32_t row) { return Color[column - 1][row - 1]; }
  uint8_t At(int32_t column, int32_t row) const { return Color[column - 1][row - 1]; }
  bool operator==(const PlayColors&) const = default;
};

// How many boxes a position holds, and whether two touching ones share a
// colour: the game goes on while one pair does.
int BoxCount(const PlayColors& position);
bool AnyMoveLeft(const PlayColors& position);

// A board file holds ten lines of fifteen characters; what lies past them is
// never read, so a reader needs no more than this of it.
inline constexpr size_t kBoardFileCap = 4096;
// A cell a board file leaves as it was (a short line, a character other than
// "1".."6"): BoardFileColors gives it this value.
inline constexpr uint8_t kCellKept = 0xFF;

// boards/<source>.brd under baseDir (the working directory when empty).
std::string BoardFilePath(const std::string& baseDir, const std::string& source);
// The colour a board file's bytes give each play cell, 0..5 or kCellKept;
// nullopt for a file of fewer than ten lines.
std::optional<PlayColors> BoardFileColors(std::string_view bytes);
// The colours the random deal `number` gives for `difficulty`, drawn from a
// generator of its own (the one of the process is not touched).
PlayColors NumberedDeal(int32_t number, const std::string& difficulty);

struct CellPos {
  int32_t column;
  int32_t row;
};

constexpr bool IsPlayCell(int32_t column, int32_t row) {
  return column >= 1 && column <= kPlayCols && row >= 1 && row <= kPlayRows;
}

// A group of two or more touching boxes of one colour: what a click on any
// of them takes, and what the pointer lights before it.
struct Group {
  uint16_t Rows[kBoardCols] = {};  // bit `row` of Rows[column]: that cell belongs to it
  int32_t Count = 0;               // boxes in it; 0: no group
  int32_t Bonus = 0;               // what taking it scores: (Count - 2)^2, 0 with none

  // column and row may be anything; off the board nothing belongs.
  bool Contains(int32_t column, int32_t row) const {
    return column >= 0 && column < kBoardCols && row >= 0 && row < kBoardRows &&
           (Rows[column] >> row & 1u) != 0;
  }
  bool operator==(const Group&) const = default;
};

// Number of colours dealt for a difficulty word (exact, case-sensitive);
// any other word deals three, like "easy".
int ColorsFor(const std::string& difficulty);

// How a game left the board, for whoever keeps count of games.
struct GameOutcome {
  enum class Kind { Finished, Discarded };
  Kind kind = Kind::Finished;  // Finished: no move left; Discarded: replaced while it ran
  std::string difficulty;      // the word the board was dealt for
  bool advanced = false;       // AdvancedMode while it was played
  int32_t score = 0;           // the final score, or the score when it was discarded
  bool cleared = false;        // the play area was emptied
  bool hinted = false;         // a hint was taken in it
  bool played = false;         // a move was made in it (the statistics counted its start then)
};

// What the rules call out for. The main window implements it; tests record it.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void DrawBoard() = 0;  // the cells that changed; ends with DrawGameOver while GameOver
  virtual void DrawScore() = 0;
  virtual void DrawGameOver() = 0;
  virtual void PlayEffect(int effect) = 0;         // 1..12; callers test SoundOn first
  virtual void Pause(int ms) = 0;                  // presents what was drawn, then sleeps
  virtual void CheckNewRecord(int32_t score) = 0;  // may run the new-record dialog modally
  // A message box with an OK button. Texts are UTF-8.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  virtual void ExitProgram(int code) = 0;  // ends the process; a test double returns
  // The position was replaced (a deal, a move, an undo or a redo), so
  // anything worked out for the old one (a lit group, a hint) is stale.
  // newDeal: a fresh board, or a saved game put back.
  virtual void PositionChanged(bool /*newDeal*/) {}
  // A game finished or was discarded (a new deal replaced it while it ran).
  // Each game reaches this once; a continued game is the same game.
  virtual void GameEnded(const GameOutcome& /*outcome*/) {}
};

// A view that does nothing: for benchmarks and for a Game before its window exists.
class NullView : public GameView {
 public:
  void DrawBoard() override {}
  void DrawScore() override {}
  void DrawGameOver() override {}
  void PlayEffect(int) override {}
  void Pause(int) override {}
  void CheckNewRecord(int32_t) override {}
  void ShowMessage(const std::string&, const std::string&) override {}
  void ExitProgram(int) override {}
};

struct GameSnapshot;  // game/snapshot.h

// The one game of the process: the board's colours, the score and the
// history. Read through the accessors; changed only by the rules' own
// operations, so every change reaches the view.
class Game {
 public:
  Game(Settings& settings, Random& random, GameView& view)
      : settings_(&settings), random_(&random), view_(&view) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void AttachView(GameView& view) { view_ = &view; }

  // Where boards come from: "random" deals, any other name loads
  // boards/<source>.brd from baseDir (empty: the working directory).
  void SetBoardSource(const std::string& source, const std::string& baseDir = {}) {
    boardSource_ = source;
    baseDir_ = baseDir;
  }

  // Which board a game begins on.
  struct NewDeal {
    enum class From {
      Source,     // BoardSource: a random deal, or its board file
      Number,     // the random deal `number`
      SameBoard,  // the current board again, from its deal
      Position,   // `position`, as it stands (a board of a test, a tool); it has no number
      Saved,      // `saved` (game/snapshot.h): a game going on where it was left
    };
    From from = From::Source;
    int32_t number = -1;             // From::Number: 0..kLastBoardNumber
    PlayColors position = {};        // From::Position
    const GameSnapshot* saved = {};  // From::Saved: one IsPlayable accepts
    // The first board of a run: dealt under the splash, with an empty history;
    // no game runs on it until the player starts one (GameOver stays on).
    bool hidden = false;
  };
  // The one way a game begins, for the window's first deal, the new-game
  // command, the Options dialog, the keys' deals and a continued game alike.
  // A game it replaces while that one runs reaches GameEnded as Discarded.
  // Then the board is dealt for `difficulty` (SameBoard: for the word it was
  // dealt for; Saved: the saved game's) and, unless hidden, the game runs:
  // GameOver off and the history holding the dealt board alone (Saved: the
  // saved history). Ends with PositionChanged(true); draws nothing.
  void BeginGame(const NewDeal& deal, const std::string& difficulty);

  // Everything the running game needs to go on exactly as it stands; and
  // going on from such a snapshot (game/snapshot.h), through BeginGame.
  GameSnapshot Snapshot() const;
  void Resume(const GameSnapshot& snapshot);

  // The group the pointer over cell (column, row) lights and a click there
  // takes: Count 0 off the board, on an empty cell or on a lone box.
  Group GroupAt(int32_t column, int32_t row) const;

  // A click: takes `group` (a GroupAt of this position, or none) away, lets
  // the boxes fall and close up, and ends the game when no move is left.
  void ResolveMove(const Group& group);
  bool FallStep();
  bool CloseStep(bool advanced);
  bool AnyMoveLeft() const { return quorvale::AnyMoveLeft(Position()); }

  // Undo history.
  void Undo();
  // Forward again over what Undo stepped back from; each is refused once
  // the game is over. The window plays the undo effect for all four steps
  // through the history, whether or not they move.
  void Redo();
  void RedoAll();
  void UndoAll();  // back to the deal; refused as Undo is

  // Marks this game as hinted, and its board with it: however the board
  // comes back in this run (replayed, dealt by its number, read from its
  // file again), its games are not recorded either. The window asks the
  // player before it calls this.
  void UseHint();
  // The hint search's seed: the same for every hint of a game on the same board.
  uint32_t HintSeed() const;

  // ---- reading the game ----
  const TBoard& Board() const { return board_; }  // Board()[column][row], walls around
  const TCell& Cell(int32_t column, int32_t row) const { return board_[column][row]; }
  PlayColors Position() const { return ColorsOf(board_); }
  int32_t Score() const { return score_; }
  bool GameOver() const { return gameOver_; }  // true until the first game begins
  const std::string& BoardSource() const { return boardSource_; }
  // The folder holding boards/; empty: the working directory.
  const std::string& BaseDir() const { return baseDir_; }
  int32_t BoardNumber() const { return boardNumber_; }  // the random deal's; -1: a board file
  const std::string& BoardDifficulty() const { return boardDifficulty_; }
  bool BoardAdvanced() const { return boardAdvanced_; }  // AdvancedMode when the game began
  // This game took a hint; its end is not recorded. A deal of a board that
  // took a hint earlier in the run starts with it set.
  bool HintUsed() const { return hintUsed_; }
  int32_t UndoTop() const { return undoTop_; }  // entries on the stack; 0 = empty
  // Entries UndoTop+1..RedoTop are positions an undo stepped back from; they
  // stay until the next push, so they can be redone.
  int32_t RedoTop() const { return redoTop_; }
  const PlayColors& UndoBoard(int32_t entry) const { return undoBoards_[entry]; }  // 1..80
  int32_t UndoScore(int32_t entry) const { return undoScores_[entry]; }            // 1..80

 private:
  // The deal alone. source "random" deals for difficulty; any other name
  // loads boards/<source>.brd.
  void NewBoard(const std::string& source, const std::string& difficulty);
  // The random deal that a clock reading of `number` (0..kLastBoardNumber)
  // gives: the same draws in the same order as NewBoard's, so a number and a
  // difficulty always deal the same board.
  void DealNumber(int32_t number, const std::string& difficulty);
  // The board a board file's bytes give (NewBoard reads the file, then puts it
  // here); false, with the board untouched, for a file of fewer than ten lines.
  bool PlaceBoardFile(std::string_view bytes, const std::string& difficulty);

  void InitWalls();
  // The history holding the dealt board alone, and the game running.
  void StartGame();
  void PushUndo();
  // One pass of FallStep / CloseStep(true) over the columns / rows whose bit
  // (1 << column, 1 << row) is set; on return only the bits of those that moved
  // stay set. Lines are independent in these passes, so a line that did not
  // move cannot move in the next pass and need not be looked at again.
  bool FallPass(uint32_t& columns);
  bool SlidePass(uint32_t& rows);
  void DealColors(int colors);
  // The board just placed becomes the deal: walls, score, what it was dealt
  // for, and whether it took a hint earlier in the run.
  void FinishDeal(const std::string& difficulty);
  void PlaceSaved(const GameSnapshot& saved);  // its position and history, its flags
  void RestoreEntry(int32_t index);  // the position of an undo entry onto the board, drawn
  void PlacePosition(const PlayColors& position);
  GameOutcome Outcome(GameOutcome::Kind kind) const;

  // The colours of the play cells, empty ones as kWallColor: an undo entry,
  // and what makes two deals the same board.
  static PlayColors ColorsOf(const TBoard& board);
  void RememberHintedDeal();  // the running game's deal, from the first undo entry

  TBoard board_{};  // zero-filled until the first deal
  int32_t score_ = 0;
  bool gameOver_ = true;
  std::string boardSource_ = "random";
  std::string baseDir_;  // folder holding boards/; empty: the working directory
  int32_t boardNumber_ = -1;
  std::string boardDifficulty_;
  bool boardAdvanced_ = false;
  bool hintUsed_ = false;
  int32_t undoTop_ = 0;
  int32_t redoTop_ = 0;
  PlayColors undoBoards_[kUndoCapacity + 1]{};  // entries 1..80
  int32_t undoScores_[kUndoCapacity + 1]{};     // entries 1..80

  bool positionDealt_ = false;           // the board is a NewDeal::From::Position, undo entry 1
  std::vector<PlayColors> hintedDeals_;  // every deal that took a hint in this run

  Settings* settings_;
  Random* random_;
  GameView* view_;
};

}  // namespace quorvale
