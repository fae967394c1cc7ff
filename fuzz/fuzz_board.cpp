// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board-file reader on arbitrary bytes (in memory, as NewBoard hands them
// over once read), then a game played on whatever it placed. Properties: a
// file of fewer than ten lines is refused; otherwise every cell is what its
// character says (or what it was), the walls stand, and after any moves the
// undo history brings the loaded board back exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/game.h"

using namespace quorvale;

namespace {

class CountingView : public NullView {
 public:
  void ShowMessage(const std::string& text, const std::string& caption) override {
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
      const TCell& c = g.Cell(x, y);
      if (!IsPlayCell(x, y))
        fuzz::Check(c.Color == kWallColor, "a wall is missing");
      else
        fuzz::Check(c.Color <= kWallColor, "a cell of no colour");
    }
}

// Every play cell is what its character says, or what it was.
QUORVALE_FUZZ_ORACLE void CheckPlaced(const Game& game, const std::vector<std::string_view>& lines,
                                      const TBoard& previous) {
  for (int y = 1; y <= kPlayRows; ++y)
    for (int x = 1; x <= kPlayCols; ++x) {
      const std::string_view line = lines[static_cast<size_t>(y - 1)];
      const char ch = x <= static_cast<int>(line.size()) ? line[static_cast<size_t>(x - 1)] : ' ';
      const TCell& c = game.Cell(x, y);
      if (ch >= '1' && ch <= '6')
        fuzz::Check(c.Color == ch - '1', "a digit did not become its box");
      else
        fuzz::Check(c.Color == previous[x][y].Color, "a non-digit changed its cell");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool advanced = in.ConsumeBool();
  const std::vector<uint8_t> clicks =
      in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 100));
  // The rest is the file, where it lies: the provider takes bytes from the
  // front and numbers from the back, so it starts right after the clicks.
  const std::string_view file(reinterpret_cast<const char*>(data) + clicks.size(),
                              in.remaining_bytes());

  Settings settings;
  settings.AdvancedMode = advanced;
  settings.VertAnimation = settings.HorizAnimation = false;
  Random random([] { return 7u; });
  CountingView view;
  Game game(settings, random, view);
  // What was there before: a dealt board with a few boxes gone, and a move
  // played on it, so it has a score.
  game.BeginGame({.from = Game::NewDeal::From::Number, .number = 7}, "expert");
  PlayColors dealt = game.Position();
  for (int x = 1; x <= kPlayCols; x += 4) dealt.At(x, 1) = kWallColor;
  game.BeginGame({.from = Game::NewDeal::From::Position, .position = dealt}, "expert");
  for (int i = 0; i < kPlayCells && game.Score() == 0; ++i) {
    const Group group = game.GroupAt(1 + i % kPlayCols, 1 + i / kPlayCols);
    if (group.Count >= 3) game.ResolveMove(group);
  }
  TBoard previous;
  std::memcpy(previous, game.Board(), sizeof previous);

  // What NewBoard reads of a file (at most kBoardFileCap bytes of it), and
  // what it places: the file's colours over the board it replaces.
  const std::string_view bytes = file.substr(0, kBoardFileCap);
  const std::optional<PlayColors> colors = BoardFileColors(bytes);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() < static_cast<size_t>(kPlayRows)) {
    fuzz::Check(!colors.has_value(), "a short file was read as a board");
    return 0;
  }
  fuzz::Check(colors.has_value(), "a ten-line file was refused");
  PlayColors placed = game.Position();
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      if (colors->At(x, y) != kCellKept) placed.At(x, y) = colors->At(x, y);
  game.BeginGame({.from = Game::NewDeal::From::Position, .position = placed}, "easy");
  fuzz::Check(view.exits.empty() && view.messages.empty(), "a board was refused");
  fuzz::Check(game.Score() == 0, "score not reset");
  CheckPlaced(game, lines, previous);
  CheckWalls(game);

  // Play: each click byte picks a cell. Cells the file kept from the last game
  // may be holes under boxes; the first release settles them without an undo
  // entry (nothing was removed), so the history starts from the settled board.
  game.ResolveMove(Group{});
  CheckWalls(game);
  if (game.GameOver()) return 0;
  game.BeginGame({.from = Game::NewDeal::From::Position, .position = game.Position()}, "easy");
  const PlayColors loaded = game.Position();
  int moves = 0;
  for (const uint8_t click : clicks) {
    if (game.GameOver()) break;
    const Group group = game.GroupAt(1 + click % kPlayCols, 1 + (click / kPlayCols) % kPlayRows);
    const int32_t before = game.Score();
    game.ResolveMove(group);
    if (group.Count >= 2) {
      ++moves;
      if (!game.GameOver())
        fuzz::Check(game.Score() == before + group.Bonus, "wrong points for a move");
    }
    fuzz::Check(game.UndoTop() == moves + 1 && game.UndoTop() <= kUndoCapacity,
                "undo history out of step");
  }
  // The whole board once, after the last click rather than after each: the
  // walls are laid at the deal and never again, so a move that broke one
  // leaves it broken; a colour out of range stays on the board unless a
  // later click takes it away again.
  CheckWalls(game);
  fuzz::Check(view.messages.empty(), "a message during play");
  if (game.GameOver()) return 0;
  while (game.UndoTop() > 1) game.Undo();
  fuzz::Check(game.Score() == 0, "undo did not bring the score back");
  fuzz::Check(game.Position() == loaded, "undo did not bring the loaded board back");
  return 0;
}
