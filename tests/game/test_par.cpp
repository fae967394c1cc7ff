// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Par: a whole game the rules agree with, the same every time, never below
// following the hint, and stopped by its flag.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <future>
#include <string>
#include <thread>

#include "game/hint.h"
#include "game/par.h"
#include "game/search_board.h"
#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

// Small budgets, so the suite is fast; the passes still find real lines.
constexpr int64_t kHintWork = 20'000;
constexpr int kHintFresh = 4;
constexpr int64_t kParWork = 4'000'000;

class ParTest : public GameTest {
 protected:
  void Deal(uint32_t number, const std::string& difficulty, bool advanced) {
    settings.AdvancedMode = advanced;
    game.BeginGame({.from = Game::NewDeal::From::Number, .number = static_cast<int32_t>(number)},
                   difficulty);
  }

  PlayColors DealColors() const { return game.Position(); }

  // Follows the hint to the end of the game through the rules; the final score.
  int32_t HintPlay(uint32_t seed) {
    HintSearch hint(kHintWork, kHintFresh);
    while (!game.GameOver()) {
      const CellPos cell = hint.Recommend(game.Board(), settings.AdvancedMode, seed);
      const Group group = game.GroupAt(cell.column, cell.row);
      if (group.Count < 2) {
        ADD_FAILURE() << "no group at " << cell.column << "," << cell.row;
        break;
      }
      game.ResolveMove(group);
    }
    return game.Score();
  }
};

struct Board {
  uint32_t number;
  const char* difficulty;
  bool advanced;
};
const Board kBoards[] = {
    {4'321, "hard", false},
    {864'308, "expert", false},
    {1'728'295, "expert", true},
    {2'592'282, "normal", true},
};

std::string Name(const Board& b) {
  return std::to_string(b.number) + " " + b.difficulty + (b.advanced ? " advanced" : "");
}

// The line is a whole game: played through the rules from the deal, every
// move takes a group, the game ends with it, and scores exactly par. Run
// again, the search finds the same line.
TEST_F(ParTest, LineIsAWholeGameScoringParTheSameEveryTime) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(Name(b));
    Deal(b.number, b.difficulty, b.advanced);
    ParSearch par(kParWork, kHintWork, kHintFresh), again(kParWork, kHintWork, kHintFresh);
    ASSERT_TRUE(par.Run(DealColors(), b.advanced, b.number));
    ASSERT_TRUE(again.Run(DealColors(), b.advanced, b.number));
    EXPECT_EQ(again.Score(), par.Score());
    ASSERT_EQ(again.BestLine().length, par.BestLine().length);
    for (int k = 0; k < par.BestLine().length; ++k) {
      ASSERT_EQ(again.BestLine().moves[k], par.BestLine().moves[k]) << "move " << k;
    }

    const SearchLine& line = par.BestLine();
    for (int k = 0; k < line.length; ++k) {
      ASSERT_FALSE(game.GameOver()) << "move " << k;
      const CellPos cell = SearchBoard::PosOf(line.moves[k]);
      const Group group = game.GroupAt(cell.column, cell.row);
      ASSERT_GE(group.Count, 2) << "move " << k;
      game.ResolveMove(group);
    }
    EXPECT_TRUE(game.GameOver());
    EXPECT_EQ(game.Score(), par.Score());
  }
}

// Both passes are cut into fixed pieces merged in a fixed order: one thread
// or four, the same par and the same line.
TEST_F(ParTest, SameParOnOneThreadAndOnFour) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(Name(b));
    Deal(b.number, b.difficulty, b.advanced);
    ParSearch one(kParWork, kHintWork, kHintFresh, 1), four(kParWork, kHintWork, kHintFresh, 4);
    ASSERT_TRUE(one.Run(DealColors(), b.advanced, b.number));
    ASSERT_TRUE(four.Run(DealColors(), b.advanced, b.number));
    EXPECT_EQ(four.Score(), one.Score());
    EXPECT_EQ(four.HintPlayScore(), one.HintPlayScore());
    ASSERT_EQ(four.BestLine().length, one.BestLine().length);
    for (int k = 0; k < one.BestLine().length; ++k) {
      ASSERT_EQ(four.BestLine().moves[k], one.BestLine().moves[k]) << "move " << k;
    }
  }
}

// The first pass is the very game the hint plays with the same seed and
// budget, and par only adds to it.
TEST_F(ParTest, NeverBelowFollowingTheHint) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(Name(b));
    Deal(b.number, b.difficulty, b.advanced);
    const PlayColors deal = DealColors();
    const uint32_t seed = b.number * 2654435761u;
    ParSearch par(kParWork, kHintWork, kHintFresh);
    ASSERT_TRUE(par.Run(deal, b.advanced, seed));
    const int32_t hinted = HintPlay(seed);
    EXPECT_EQ(par.HintPlayScore(), hinted);
    EXPECT_GE(par.Score(), hinted);
  }
}

TEST_F(ParTest, CancelStopsEitherPass) {
  Deal(888, "expert", true);
  const PlayColors deal = DealColors();
  struct Case {
    const char* name;
    int64_t hint_work, other_work, par_work;
    int pass;  // cancelled once the search is in this pass
  };
  // Budgets that would never run out: only the flag can end these searches.
  const Case cases[] = {
      {"following the hint", INT64_MAX, INT64_MAX, INT64_MAX, 1},
      {"the other games", kHintWork, INT64_MAX, INT64_MAX, 2},
      {"the deeper pass", kHintWork, kHintWork, INT64_MAX, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<bool> cancel{false};
    ParSearch par(c.par_work, c.hint_work, kHintFresh, 0, c.other_work);
    auto finished = std::async(std::launch::async, [&] { return par.Run(deal, true, 5, &cancel); });
    while (par.Pass() != c.pass) std::this_thread::yield();
    cancel = true;
    ASSERT_EQ(finished.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_FALSE(finished.get());
    EXPECT_EQ(par.BestLine().length, 0);
    EXPECT_EQ(par.Pass(), 0);
  }
}

}  // namespace
}  // namespace quorvale::testing
