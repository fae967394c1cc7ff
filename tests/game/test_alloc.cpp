// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer-move path (SelectGroup, UpdateBonus) runs on every mouse move:
// it must not touch the heap. This binary counts every allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "game/game.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quorvale {
namespace {

volatile int32_t sink = 0;

TEST(PointerMove, FindingTheGroupNeverAllocates) {
  Settings settings;
  Random random([] { return 5u; });
  NullView view;
  auto game = std::make_unique<Game>(settings, random, view);
  game->BeginGame({}, "normal");

  {
    std::string probe(100, 'x');  // the counter itself works
    ASSERT_GT(g_allocations.load(), 0);
    ASSERT_EQ(probe.size(), 100u);
  }
  const long before = g_allocations.load();
  for (int column = -1; column <= 17; ++column) {
    for (int row = -1; row <= 12; ++row) {
      Group group = game->GroupAt(column, row);
      sink = group.Bonus;
    }
  }
  EXPECT_EQ(g_allocations.load(), before);
}

}  // namespace
}  // namespace quorvale
