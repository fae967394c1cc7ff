// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the board a numbered deal gives, so a test that reads the game
// from outside knows what every cell holds: ten lines of fifteen digits, the
// colours 0..5 of rows 1..10 from column 1 to 15. With --daily, the number of
// a date's board instead (game/daily.h).
// Usage: e2e_board <board number> <difficulty>
//        e2e_board --daily <yyyy-mm-dd> <difficulty> <normal|advanced>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/daily.h"
#include "game/game.h"

int main(int argc, char** argv) {
  using namespace quorvale;
  if (argc == 5 && std::string(argv[1]) == "--daily") {
    const std::optional<CalendarDate> date = ParseDate(argv[2]);
    if (!date) {
      std::fprintf(stderr, "e2e_board: no date %s\n", argv[2]);
      return 2;
    }
    std::printf("%d\n", DailyBoardNumber(*date, argv[3], std::string(argv[4]) == "advanced"));
    return 0;
  }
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
