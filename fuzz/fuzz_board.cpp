// SPDX-License-Identifier: GPL-3.0-or-later
// The board-file loader on arbitrary bytes (in memory, as NewBoard hands them
// over once read), then a game played on whatever it loaded. Properties: a
// file of fewer than ten lines is refused and leaves the board alone; otherwise every cell is what
// its character says (or what it was), the walls stand, and after any moves the undo history brings
// the loaded board back exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/game.h"

using namespace quorvale;

namespace {

class CountingView : public NullView {
 public:
  void ShowMessage(const std::string& text, const std::string& caption, Owner) override {
    messages.push_back(caption + ": " + text);
  }
  void ExitProgram(int code) override { exits.push_back(code); }
  std::vector<std::string> messages;
  std::vector<int> exits;
};

// The first ten lines as the platform's text rules split them: CR ends a
// line and eats one LF after it, Ctrl-Z ends the file, a last line without
// CR counts when it holds anything.
QUORVALE_FUZZ_ORACLE std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; lines.size() < static_cast<size_t>(kPlayRows); ++i) {
    if (i == bytes.size() || bytes[i] == 26) {
      if (i > start) lines.push_back(bytes.substr(start, i - start));
      break;
    }
    if (bytes[i] == '\r') {
      lines.push_back(bytes.substr(start, i - start));
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  return lines;
}

QUORVALE_FUZZ_ORACLE void CheckWalls(const Game& g) {
  for (int x = 0; x < kBoardCols; ++x)
    for (int y = 0; y < kBoardRows; ++y) {
      const TCell& c = g.Board[x][y];
      if (!IsPlayCell(x, y)) {
        fuzz::Check(c.Color == kWallColor && c.State == kStateEmpty, "a wall is missing");
      } else {
        fuzz::Check(c.State <= kStateEmpty, "bad cell state");
        fuzz::Check(c.State == kStateEmpty ? c.Color == kWallColor : c.Color < kWallColor,
                    "a box without a colour or an empty cell with one");
      }
    }
}

// Every play cell is what its character says, or what it was.
QUORVALE_FUZZ_ORACLE void CheckPlaced(const Game& game, const std::vector<std::string_view>& lines,
                                      const TBoard& previous) {
  for (int y = 1; y <= kPlayRows; ++y)
    for (int x = 1; x <= kPlayCols; ++x) {
      const std::string_view line = lines[static_cast<size_t>(y - 1)];
      const char ch = x <= static_cast<int>(line.size()) ? line[static_cast<size_t>(x - 1)] : ' ';
      const TCell& c = game.Board[x][y];
      fuzz::Check(c.Dirty == 1, "a play cell was not marked for drawing");
      if (ch >= '1' && ch <= '6')
        fuzz::Check(c.Color == ch - '1' && c.State == kStateNormal,
                    "a digit did not become its box");
      else
        fuzz::Check(c.Color == previous[x][y].Color && c.State == previous[x][y].State,
                    "a non-digit changed its cell");
    }
}

QUORVALE_FUZZ_ORACLE bool SamePlay(const TBoard& a, const TBoard& b) {
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      if (a[x][y].Color != b[x][y].Color || a[x][y].State != b[x][y].State) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool advanced = in.ConsumeBool();
  const std::vector<uint8_t> clicks =
      in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 100));
  // The rest is the file: the provider takes bytes from the front and numbers
  // from the back, so it lies right after the clicks. NewBoard reads at most
  // kBoardFileCap bytes of a file.
  const std::string_view file =
      std::string_view(reinterpret_cast<const char*>(data) + clicks.size(), in.remaining_bytes())
          .substr(0, kBoardFileCap);

  Settings settings;
  settings.AdvancedMode = advanced;
  settings.VertAnimation = settings.HorizAnimation = false;
  Random random([] { return 7u; });
  CountingView view;
  Game game(settings, random, view);
  // What was there before: a dealt board with a few boxes gone.
  game.NewBoard("random", "expert");
  for (int x = 1; x <= kPlayCols; x += 4) game.Board[x][1] = {kWallColor, kStateEmpty, 0};
  TBoard previous;
  std::memcpy(previous, game.Board, sizeof previous);
  game.Score = 55;

  // What NewBoard puts on the board once it has read the file.
  const bool placed = game.PlaceBoardFile(file, "easy");
  const std::vector<std::string_view> lines = SplitLines(file);
  if (lines.size() < static_cast<size_t>(kPlayRows)) {
    fuzz::Check(!placed, "a short file was placed");
    fuzz::Check(std::memcmp(previous, game.Board, sizeof previous) == 0,
                "a failed load changed the board");
    return 0;
  }
  fuzz::Check(placed && view.exits.empty() && view.messages.empty(), "a ten-line file was refused");
  fuzz::Check(game.Score == 0, "score not reset");
  CheckPlaced(game, lines, previous);
  CheckWalls(game);

  // Play: each click byte picks a cell. Cells the file kept from the last game
  // may be holes under boxes; the first release settles them without an undo
  // entry (nothing was removed), so the history starts from the settled board.
  game.GameOver = false;
  game.StartGame();
  game.SelectGroup(0, 0);
  game.ResolveMove();
  CheckWalls(game);
  if (game.GameOver) return 0;
  game.StartGame();
  TBoard loaded;
  std::memcpy(loaded, game.Board, sizeof loaded);
  int moves = 0;
  for (const uint8_t click : clicks) {
    if (game.GameOver) break;
    game.SelectGroup(1 + click % kPlayCols, 1 + (click / kPlayCols) % kPlayRows);
    game.UpdateBonus();
    const int32_t before = game.Score, selected = game.SelectedCount;
    game.ResolveMove();
    CheckWalls(game);
    if (selected >= 2) {
      ++moves;
      if (!game.GameOver)
        fuzz::Check(game.Score == before + (selected - 2) * (selected - 2),
                    "wrong points for a move");
    }
    fuzz::Check(game.UndoTop == moves + 1 && game.UndoTop <= kUndoCapacity,
                "undo history out of step");
  }
  // The whole board once, after the last move rather than after each: no
  // move may touch a wall or leave a cell in a state of its own, and the undo
  // below replays every position the moves went through, so a fault on the
  // way still shows (here, or as a board that does not come back).
  CheckWalls(game);
  fuzz::Check(view.messages.empty(), "a message during play");
  if (game.GameOver) return 0;
  while (game.UndoTop > 1) game.Undo();
  fuzz::Check(game.Score == 0, "undo did not bring the score back");
  fuzz::Check(SamePlay(game.Board, loaded), "undo did not bring the loaded board back");
  CheckWalls(game);
  return 0;
}
