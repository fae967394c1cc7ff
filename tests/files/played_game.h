// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved game as real play leaves it: a numbered deal, moves on the first
// group found column by column, then moves taken back. Only such a history
// proves itself when it is read back.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/snapshot.h"

namespace quorvale::test {

struct Play {
  std::string difficulty = "normal";
  bool advanced = false;
  int moves = 3;
  int undos = 0;
  bool hint = false;
  int32_t board = 31415;
};

inline GameSnapshot Played(const Play& p) {
  Settings settings;
  settings.SoundOn = false;
  settings.VertAnimation = settings.HorizAnimation = false;
  settings.AdvancedMode = p.advanced;
  Random random([] { return 0u; });
  NullView view;
  Game game(settings, random, view);
  game.BeginGame({.from = Game::NewDeal::From::Number, .number = p.board}, p.difficulty);
  for (int m = 0; m < p.moves && !game.GameOver(); ++m) {
    bool moved = false;
    for (int x = 1; x <= kPlayCols && !moved; ++x)
      for (int y = kPlayRows; y >= 1 && !moved; --y) {
        const Group group = game.GroupAt(x, y);
        if (group.Count < 2) continue;
        game.ResolveMove(group);
        moved = true;
      }
  }
  for (int u = 0; u < p.undos; ++u) game.Undo();
  if (p.hint) game.UseHint();
  EXPECT_FALSE(game.GameOver());
  return game.Snapshot();
}

}  // namespace quorvale::test
