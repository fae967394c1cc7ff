// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history, and whole random games played through the public operations.
#include <gtest/gtest.h>

#include <random>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(GameTest, StartGameLeavesExactlyTheDealtPosition) {
  Load(BottomRow("001122334545454"));
  game.Score = 0;
  game.UndoTop = 9;
  game.StartGame();
  EXPECT_FALSE(game.SplashShown);
  EXPECT_TRUE(game.GameOver);  // the caller decides that
  EXPECT_EQ(game.UndoTop, 1);
  EXPECT_EQ(UndoGrid(1), Grid());
  EXPECT_EQ(game.UndoScores[1], 0);
  EXPECT_TRUE(view.calls.empty());
}

TEST_F(GameTest, UndoRightAfterTheStartChangesNothing) {
  Play(BottomRow("001122334545454"));
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.UndoTop, 1);
  EXPECT_EQ(Grid(), BottomRow("001122334545454"));
}

TEST_F(GameTest, UndoTakesBackMovesOneAtATimeDownToTheStart) {
  const Rows start = BottomRow("001122334545454");
  Play(start);
  Click(1, 10);
  Click(1, 10);
  Click(1, 10);
  ASSERT_EQ(Grid(), BottomRow("334545454......"));
  ASSERT_EQ(game.UndoTop, 4);

  const Rows expected[] = {BottomRow("22334545454...."), BottomRow("1122334545454.."), start};
  for (const Rows& position : expected) {
    view.calls.clear();
    game.Undo();
    EXPECT_EQ(Grid(), position);
    EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
  }
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.UndoTop, 1);

  view.calls.clear();
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Grid(), start);
}

TEST_F(GameTest, UndoRestoresTheScoreOfTheEarlierPosition) {
  Play(BottomRow("000011111232355"));
  Click(1, 10);
  EXPECT_EQ(game.Score, 4);
  Click(1, 10);
  EXPECT_EQ(game.Score, 13);
  game.Undo();
  EXPECT_EQ(game.Score, 4);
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
  // A highlight on the board when the start was pushed comes back as a normal box.
  Load(start);
  game.Board[2][10].State = kStateSelected;
  game.GameOver = false;
  game.StartGame();
  Click(4, 1);
  ASSERT_EQ(Grid()[0], "121.2121212121.");
  ASSERT_EQ(game.UndoTop, 2);

  ClearDirty();
  game.Undo();
  EXPECT_EQ(Grid(), start);
  EXPECT_EQ(DirtyMap(), Rows(10, std::string(15, '!')));
  EXPECT_EQ(game.Board[2][10].State, kStateNormal);
  EXPECT_EQ(game.Score, 0);
  ExpectInvariants();
}

// The preview is the caller's to bring up to date after the undo; undo itself
// leaves it, and the game-phase flags, exactly as they were.
TEST_F(GameTest, UndoLeavesThePreviewAndTheFlagsAlone) {
  Play(BottomRow("000112223434345"));
  Click(1, 10);
  Point(3, 10);  // the three 2s, now in columns 3..5: preview 1
  ASSERT_EQ(game.SelectedCount, 3);
  ASSERT_EQ(game.Bonus, 1);
  game.Undo();
  ASSERT_EQ(Grid(), BottomRow("000112223434345"));
  EXPECT_EQ(CountSelected(), 0);
  EXPECT_EQ(game.SelectedCount, 3);
  EXPECT_EQ(game.Bonus, 1);
  EXPECT_FALSE(game.GameOver);
  EXPECT_FALSE(game.SplashShown);
}

TEST_F(GameTest, MoveAfterUndoReplacesTheTakenBackMove) {
  const Rows start = BottomRow("001122334545454");
  Play(start);
  Click(1, 10);
  game.Undo();
  Click(3, 10);
  EXPECT_EQ(game.UndoTop, 2);
  EXPECT_EQ(UndoGrid(1), start);
  EXPECT_EQ(UndoGrid(2), Grid());
  EXPECT_EQ(Grid(), BottomRow("0022334545454.."));
}

TEST_F(GameTest, FinishedGameCannotBeTakenBack) {
  Play(BottomRow("..........12100"));
  game.Score = 10;
  Click(15, 10);
  ASSERT_TRUE(game.GameOver);
  ASSERT_EQ(game.Score, 7);
  view.calls.clear();
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.Score, 7);
  EXPECT_EQ(game.UndoTop, 2);
}

TEST_F(GameTest, OverfullHistoryIsReportedAndNeverWrittenPastTheStack) {
  Play(BottomRow("001122334545454"));
  game.UndoTop = kUndoCapacity;
  game.Score = 31;
  game.PushUndo();  // one more than a game can need
  EXPECT_EQ(game.UndoTop, kUndoCapacity + 1);
  EXPECT_EQ(game.UndoScores[kUndoCapacity], 0);  // entry 80 untouched, nothing beyond written
  for (int i = 2; i <= kUndoCapacity; ++i) ASSERT_EQ(game.UndoScores[i], 0) << i;

  const Rows before = Grid();
  // A finished game refuses undo before the count is even looked at.
  game.GameOver = true;
  game.Undo();
  EXPECT_TRUE(view.calls.empty());
  game.GameOver = false;
  game.Undo();
  EXPECT_EQ(view.calls, (Calls{"ShowMessage(undo overloading... Please, report to e-mail|"
                               "!!!!!!!It is impossible!!!!!!!!|MainWindow)"}));
  EXPECT_EQ(game.UndoTop, kUndoCapacity + 1);
  EXPECT_EQ(game.Score, 31);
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
    game.NewBoard("random", difficulties[g % 4]);
    game.GameOver = false;
    game.StartGame();
    const Rows dealt = Grid();
    int moves = 0;
    while (!game.GameOver) {
      std::vector<CellPos> playable;
      for (int x = 1; x <= kPlayCols; ++x) {
        for (int y = 1; y <= kPlayRows; ++y) {
          const TCell& c = game.Board[x][y];
          if (c.State == kStateEmpty) continue;
          for (const TCell* n : {&game.Board[x][y - 1], &game.Board[x - 1][y],
                                 &game.Board[x + 1][y], &game.Board[x][y + 1]}) {
            if (n->State != kStateEmpty && n->Color == c.Color) {
              playable.push_back({x, y});
              break;
            }
          }
        }
      }
      ASSERT_EQ(playable.empty(), !game.AnyMoveLeft());
      if (playable.empty()) {
        game.ResolveMove();  // the last click ends it
        break;
      }
      const CellPos p = playable[pick() % playable.size()];
      const int32_t score = game.Score;
      Point(p.column, p.row);
      const int n = CountSelected();
      ASSERT_GE(n, 2);
      game.ResolveMove();
      ++moves;
      ASSERT_NO_FATAL_FAILURE(ExpectInvariants());
      ASSERT_EQ(game.UndoScores[game.UndoTop], score + (n - 2) * (n - 2));
      // Packed: nothing hangs over a gap; normal mode leaves no empty column
      // before a filled one, advanced mode no gap before a box in any row.
      for (int x = 1; x <= kPlayCols; ++x) {
        for (int y = 1; y < kPlayRows; ++y) {
          ASSERT_FALSE(game.Board[x][y].State != kStateEmpty &&
                       game.Board[x][y + 1].State == kStateEmpty);
        }
        if (!settings.AdvancedMode && x > 1 && game.Board[x - 1][kPlayRows].State == kStateEmpty) {
          ASSERT_EQ(game.Board[x][kPlayRows].State, kStateEmpty);
        }
        if (settings.AdvancedMode && x < kPlayCols) {
          for (int y = 1; y <= kPlayRows; ++y) {
            ASSERT_FALSE(game.Board[x][y].State != kStateEmpty &&
                         game.Board[x + 1][y].State == kStateEmpty);
          }
        }
      }
    }
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.UndoTop, moves + 1);
    EXPECT_LE(game.UndoTop, 76);
    EXPECT_GE(game.Score, -150);
    EXPECT_LE(game.Score, 22904);

    game.GameOver = false;  // as if the game were still running
    for (int i = 0; i < moves; ++i) game.Undo();
    EXPECT_EQ(game.UndoTop, 1);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(Grid(), dealt);
  }
}

}  // namespace
}  // namespace quorvale::testing
