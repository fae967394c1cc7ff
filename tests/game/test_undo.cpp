// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history, and whole random games played through the public operations.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(GameTest, BeginGameLeavesExactlyTheDealtPosition) {
  Play(BottomRow("001122334545454"));
  Click(1, 10);
  Click(1, 10);
  ASSERT_EQ(game.UndoTop(), 3);
  view.calls.clear();
  game.BeginGame(
      {.from = Game::NewDeal::From::Position, .position = PositionOf(BottomRow("001122334545454"))},
      "easy");
  EXPECT_FALSE(game.GameOver());
  EXPECT_EQ(game.UndoTop(), 1);
  EXPECT_EQ(game.RedoTop(), 1);
  EXPECT_EQ(UndoGrid(1), Grid());
  EXPECT_EQ(game.UndoScore(1), 0);
  EXPECT_EQ(game.Score(), 0);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(GameTest, UndoRightAfterTheStartChangesNothing) {
  Play(BottomRow("001122334545454"));
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.UndoTop(), 1);
  EXPECT_EQ(Grid(), BottomRow("001122334545454"));
}

TEST_F(GameTest, UndoTakesBackMovesOneAtATimeDownToTheStart) {
  const Rows start = BottomRow("001122334545454");
  Play(start);
  Click(1, 10);
  Click(1, 10);
  Click(1, 10);
  ASSERT_EQ(Grid(), BottomRow("334545454......"));
  ASSERT_EQ(game.UndoTop(), 4);

  const Rows expected[] = {BottomRow("22334545454...."), BottomRow("1122334545454.."), start};
  for (const Rows& position : expected) {
    view.calls.clear();
    game.Undo();
    EXPECT_EQ(Grid(), position);
    EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
  }
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.UndoTop(), 1);

  view.calls.clear();
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Grid(), start);
}

TEST_F(GameTest, UndoRestoresTheScoreOfTheEarlierPosition) {
  Play(BottomRow("000011111232355"));
  Click(1, 10);
  EXPECT_EQ(game.Score(), 4);
  Click(1, 10);
  EXPECT_EQ(game.Score(), 13);
  game.Undo();
  EXPECT_EQ(game.Score(), 4);
  EXPECT_EQ(Grid(), BottomRow("11111232355...."));
}

TEST_F(GameTest, UndoBringsBackAnEmptiedColumnAndRedrawsEveryCell) {
  // Column 4 is all 0s; column 5 holds boxes only in rows 8..10.
  Rows start(10, std::string(15, ' '));
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 15; ++x) {
      char ch = char('1' + (x + y) % 2);
      if (x == 4) ch = '0';
      if (x == 5 && y < 8) ch = '.';
      start[y - 1][x - 1] = ch;
    }
  }
  Play(start);
  Click(4, 1);
  ASSERT_EQ(Grid()[0], "121.2121212121.");
  ASSERT_EQ(game.UndoTop(), 2);

  view.calls.clear();
  game.Undo();
  EXPECT_EQ(Grid(), start);
  EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
  EXPECT_EQ(game.Score(), 0);
  ExpectInvariants();
}

// The game goes on after an undo; what the pointer lit before belongs to
// the old position (the window asks again).
TEST_F(GameTest, UndoLeavesTheGameRunning) {
  Play(BottomRow("000112223434345"));
  Click(1, 10);
  Point(3, 10);  // the three 2s, now in columns 3..5: preview 1
  ASSERT_EQ(lit.Count, 3);
  game.Undo();
  ASSERT_EQ(Grid(), BottomRow("000112223434345"));
  EXPECT_EQ(game.GroupAt(4, 10).Count, 2);  // the 1s are back there
  EXPECT_FALSE(game.GameOver());
}

TEST_F(GameTest, MoveAfterUndoReplacesTheTakenBackMove) {
  const Rows start = BottomRow("001122334545454");
  Play(start);
  Click(1, 10);
  game.Undo();
  Click(3, 10);
  EXPECT_EQ(game.UndoTop(), 2);
  EXPECT_EQ(UndoGrid(1), start);
  EXPECT_EQ(UndoGrid(2), Grid());
  EXPECT_EQ(Grid(), BottomRow("0022334545454.."));
}

TEST_F(GameTest, FinishedGameCannotBeTakenBack) {
  Play(BottomRow("..........12100"));
  Click(15, 10);
  ASSERT_TRUE(game.GameOver());
  ASSERT_EQ(game.Score(), -3);
  view.calls.clear();
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.Score(), -3);
  EXPECT_EQ(game.UndoTop(), 2);
}

TEST_F(GameTest, OverfullHistoryIsReportedAndNeverWrittenPastTheStack) {
  // No game needs a full history; a continued one can claim it, each entry
  // scoring 31 with a pair of 0s left to take.
  const Rows position = BottomRow("001122334545454");
  ResumeFullHistory(position);
  const GameSnapshot full = game.Snapshot();
  Click(1, 10);  // one entry more than the stack holds
  EXPECT_EQ(game.UndoTop(), kUndoCapacity + 1);
  EXPECT_EQ(UndoGrid(kUndoCapacity), position);  // entry 80 untouched, nothing beyond written
  EXPECT_EQ(game.Snapshot().Boards, full.Boards);

  const Rows before = Grid();
  view.calls.clear();
  game.Undo();
  EXPECT_EQ(view.calls, (Calls{"ShowMessage(undo overloading... Please, report to e-mail|"
                               "!!!!!!!It is impossible!!!!!!!!)"}));
  EXPECT_EQ(game.UndoTop(), kUndoCapacity + 1);
  EXPECT_EQ(game.Score(), 31);
  EXPECT_EQ(Grid(), before);
}

// Whole games of random valid clicks in every mode: the board stays sound
// after every move, the final score stays in range, and undo walks back to
// the deal.
TEST_F(GameTest, RandomGamesKeepTheBoardSoundAndUndoToTheDeal) {
  std::mt19937 pick(7);
  const char* difficulties[] = {"easy", "normal", "hard", "expert"};
  for (int g = 0; g < 80; ++g) {
    SCOPED_TRACE(g);
    settings.AdvancedMode = g % 2 == 1;
    clock_ms = 1000u * static_cast<uint32_t>(g);
    game.BeginGame({}, difficulties[g % 4]);
    const Rows dealt = Grid();
    int moves = 0;
    while (!game.GameOver()) {
      std::vector<CellPos> playable;
      for (int x = 1; x <= kPlayCols; ++x) {
        for (int y = 1; y <= kPlayRows; ++y) {
          if (game.GroupAt(x, y).Count != 0) playable.push_back({x, y});
        }
      }
      ASSERT_EQ(playable.empty(), !game.AnyMoveLeft());
      if (playable.empty()) {
        game.ResolveMove(Group{});  // the last click ends it
        break;
      }
      const CellPos p = playable[pick() % playable.size()];
      const int32_t score = game.Score();
      Point(p.column, p.row);
      const int n = CountSelected();
      ASSERT_GE(n, 2);
      game.ResolveMove(lit);
      ++moves;
      ASSERT_NO_FATAL_FAILURE(ExpectInvariants());
      ASSERT_EQ(game.UndoScore(game.UndoTop()), score + (n - 2) * (n - 2));
      // Packed: nothing hangs over a gap; normal mode leaves no empty column
      // before a filled one, advanced mode no gap before a box in any row.
      for (int x = 1; x <= kPlayCols; ++x) {
        for (int y = 1; y < kPlayRows; ++y) {
          ASSERT_FALSE(IsBox(game.Cell(x, y)) && !IsBox(game.Cell(x, y + 1)));
        }
        if (!settings.AdvancedMode && x > 1 && !IsBox(game.Cell(x - 1, kPlayRows))) {
          ASSERT_FALSE(IsBox(game.Cell(x, kPlayRows)));
        }
        if (settings.AdvancedMode && x < kPlayCols) {
          for (int y = 1; y <= kPlayRows; ++y) {
            ASSERT_FALSE(IsBox(game.Cell(x, y)) && !IsBox(game.Cell(x + 1, y)));
          }
        }
      }
    }
    EXPECT_TRUE(game.GameOver());
    EXPECT_EQ(game.UndoTop(), moves + 1);
    EXPECT_LE(game.UndoTop(), 76);
    EXPECT_GE(game.Score(), -150);
    EXPECT_LE(game.Score(), 22904);

    game.Resume(game.Snapshot());  // the same history, as if the game were still running
    for (int i = 0; i < moves; ++i) game.Undo();
    EXPECT_EQ(game.UndoTop(), 1);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(Grid(), dealt);
  }
}

}  // namespace
}  // namespace quorvale::testing
