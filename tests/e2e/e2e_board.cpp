// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the board a numbered deal gives, so a test that reads the game
// from outside knows what every cell holds: ten lines of fifteen digits, the
// colours 0..5 of rows 1..10 from column 1 to 15.
// Usage: e2e_board <board number> <difficulty>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"

int main(int argc, char** argv) {
  using namespace quorvale;
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_board <board number> <difficulty>\n");
    return 2;
  }
  const long number = std::strtol(argv[1], nullptr, 10);
  if (number < 0 || number > kLastBoardNumber) {
    std::fprintf(stderr, "e2e_board: no board %s\n", argv[1]);
    return 2;
  }
  Settings settings;
  Random random;
  NullView view;
  Game game(settings, random, view);
  game.BeginGame({.from = Game::NewDeal::From::Number, .number = static_cast<int32_t>(number)},
                 argv[2]);
  for (int row = 1; row <= kPlayRows; ++row) {
    std::string line;
    for (int column = 1; column <= kPlayCols; ++column)
      line += static_cast<char>('0' + game.Cell(column, row).Color);
    std::puts(line.c_str());
  }
  return 0;
}
