// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the rules core: the pointer-move path, one move, and whole games.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/game.h"

namespace quorvale {
namespace {

// Small, fast, and independent of the game's own generator.
struct XorShift {
  uint32_t s = 2463534242u;
  uint32_t operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
};

struct Bench {
  Settings settings;
  uint32_t clock = 1;
  Random random{[this] { return clock++; }};
  NullView view;
  std::unique_ptr<Game> game = std::make_unique<Game>(settings, random, view);

  Bench() {
    settings.AdvancedMode = false;
    settings.VertAnimation = false;
    settings.HorizAnimation = false;
    settings.SoundOn = true;
  }
};

// Cells of a group of two or more; returns how many were written.
int Playable(const Game& g, CellPos* out) {
  int n = 0;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      if (g.GroupAt(x, y).Count != 0) out[n++] = {x, y};
    }
  }
  return n;
}

// The pointer sweeping over a random 4-colour board, one cell per call.
void BM_GroupAt(benchmark::State& state) {
  Bench b;
  b.game->BeginGame({.hidden = true}, "normal");
  int i = 0;
  for (auto _ : state) {
    Group g = b.game->GroupAt(1 + i % kPlayCols, 1 + (i / kPlayCols) % kPlayRows);
    benchmark::DoNotOptimize(g);
    i = (i + 7) % kPlayCells;
  }
}
BENCHMARK(BM_GroupAt);

// Positions met in real games, each with the click that was played there.
struct Position {
  PlayColors board;
  CellPos click;
};

std::vector<Position> SamplePositions(Bench& b, int count) {
  std::vector<Position> out;
  XorShift pick;
  CellPos cells[kPlayCells];
  while (static_cast<int>(out.size()) < count) {
    b.game->BeginGame({}, "normal");
    for (;;) {
      const int n = Playable(*b.game, cells);
      if (n == 0) break;
      Position p;
      p.board = b.game->Position();
      p.click = cells[pick() % static_cast<uint32_t>(n)];
      out.push_back(p);
      b.game->ResolveMove(b.game->GroupAt(p.click.column, p.click.row));
    }
  }
  return out;
}

// Starting a game on a position and finding the group to click: the
// baseline that BM_ResolveMove includes.
void BM_RestoreAndSelect(benchmark::State& state) {
  Bench b;
  const auto positions = SamplePositions(b, 256);
  size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions[i];
    b.game->BeginGame({.from = Game::NewDeal::From::Position, .position = p.board}, "normal");
    Group g = b.game->GroupAt(p.click.column, p.click.row);
    benchmark::DoNotOptimize(g);
    i = (i + 1) % positions.size();
  }
}
BENCHMARK(BM_RestoreAndSelect);

// One click with the animation pauses off; arg 1 = advanced mode.
void BM_ResolveMove(benchmark::State& state) {
  Bench b;
  const auto positions = SamplePositions(b, 256);
  b.settings.AdvancedMode = state.range(0) != 0;
  size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions[i];
    b.game->BeginGame({.from = Game::NewDeal::From::Position, .position = p.board}, "normal");
    b.game->ResolveMove(b.game->GroupAt(p.click.column, p.click.row));
    benchmark::ClobberMemory();
    i = (i + 1) % positions.size();
  }
}
BENCHMARK(BM_ResolveMove)->Arg(0)->Arg(1);

// A deal, then random valid clicks until the game ends: normal mode, 4 colours.
void BM_WholeGame(benchmark::State& state) {
  Bench b;
  XorShift pick;
  int64_t moves = 0;
  for (auto _ : state) {
    Game& g = *b.game;
    g.BeginGame({}, "normal");
    while (!g.GameOver()) {
      // The first group from a random starting point; none left: a click on nothing.
      const int start = static_cast<int>(pick() % kPlayCells);
      Group group;
      for (int k = 0; k < kPlayCells && group.Count == 0; ++k) {
        const int i = (start + k) % kPlayCells;
        group = g.GroupAt(1 + i / kPlayRows, 1 + i % kPlayRows);
      }
      g.ResolveMove(group);
      ++moves;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["moves_per_game"] =
      benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeGame);

}  // namespace
}  // namespace quorvale
