// SPDX-License-Identifier: GPL-3.0-or-later
// Move resolution: removal, scoring, sound, falling, closing and the end of a game.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <utility>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

using Calls = std::vector<std::string>;

// n boxes of colour 0 from the left of the bottom row, then boxes without
// partners, then a pair of 1s that keeps the game going.
Rows BottomRowGroup(int n) {
  std::string row(static_cast<size_t>(n), '0');
  for (int i = 0; row.size() < 13; ++i) row += (i % 2 == 0) ? '2' : '3';
  return WithRow(kBlank, 10, row + "11");
}

TEST_F(GameTest, RemovalScoresTheSquareOfTwoLess) {
  const std::pair<int, int32_t> cases[] = {{2, 0}, {3, 1}, {4, 4}, {10, 64}, {13, 121}};
  for (const auto& [n, points] : cases) {
    SCOPED_TRACE(n);
    Play(BottomRowGroup(n));
    game.Score = 5;
    Click(1, 10);
    EXPECT_EQ(game.Score, 5 + points);
    EXPECT_FALSE(game.GameOver);
    EXPECT_EQ(game.UndoTop, 2);  // a pair scores nothing but is still a move
    EXPECT_EQ(game.UndoScores[2], 5 + points);
    EXPECT_EQ(Grid()[9].substr(0, 15 - n), BottomRowGroup(n)[9].substr(n));
    ExpectInvariants();
  }
}

// The sound and the new score come out before the first falling pause, so
// both are heard and seen as the boxes vanish.
TEST_F(GameTest, RemovalSoundIsDrawnOnlyWithSoundOnAndPlaysBeforeTheScoreAndTheFall) {
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    settings.SoundOn = sound;
    Play(BottomRowGroup(3));
    random.Seed(4242);
    Random expected;
    expected.Seed(4242);
    const uint64_t draws = random.draws();
    Point(1, 10);
    view.calls.clear();
    game.ResolveMove();
    EXPECT_EQ(random.draws() - draws, sound ? 1u : 0u);
    Calls calls = {"DrawScore", "Pause(80)", "DrawBoard", "Pause(50)", "DrawBoard"};
    if (sound)
      calls.insert(calls.begin(), "PlayEffect(" + std::to_string(expected.Next(8) + 1) + ")");
    EXPECT_EQ(view.calls, calls);
  }
}

TEST_F(GameTest, RemovalEffectsCoverOneToEight) {
  settings.SoundOn = true;
  std::set<std::string> effects;
  for (int i = 0; i < 200; ++i) {
    Play(BottomRowGroup(2));
    Click(1, 10);
    for (const auto& c : view.calls) {
      if (c.rfind("PlayEffect", 0) == 0) effects.insert(c);
    }
  }
  EXPECT_EQ(effects, (std::set<std::string>{"PlayEffect(1)", "PlayEffect(2)", "PlayEffect(3)",
                                            "PlayEffect(4)", "PlayEffect(5)", "PlayEffect(6)",
                                            "PlayEffect(7)", "PlayEffect(8)"}));
}

TEST_F(GameTest, BoxesFallOnePassAtATimeAndEachPassIsShown) {
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  Play({
      "...............",
      "...............",
      "...............",
      "...............",
      "1..............",
      "2..............",
      "3..............",
      "0..............",
      "0..............",
      "412121212121255",
  });
  Click(1, 9);
  EXPECT_EQ(Grid(), (Rows{
                        "...............",
                        "...............",
                        "...............",
                        "...............",
                        "...............",
                        "...............",
                        "1..............",
                        "2..............",
                        "3..............",
                        "412121212121255",
                    }));
  // The 3 drops two rows in the first pass, the 2 and the 1 follow in later
  // passes, and a last pass moves nothing; then one closing pass.
  EXPECT_EQ(view.calls,
            (Calls{"DrawBonus", "DrawScore", "Pause(80)", "DrawBoard", "Pause(80)", "DrawBoard",
                   "Pause(80)", "DrawBoard", "Pause(80)", "DrawBoard", "Pause(50)", "DrawBoard"}));
  // Only the cells that changed were marked for redraw.
  EXPECT_EQ(
      DirtyMap(),
      WithRow(WithRow(WithRow(WithRow(WithRow(kBlank, 5, "!.............."), 6, "!.............."),
                              7, "!.............."),
                      8, "!.............."),
              9, "!.............."));
}

TEST_F(GameTest, ClickWithNothingSelectedStillRunsOnePassOfEach) {
  settings.SoundOn = true;
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  Play(BottomRowGroup(2));
  game.Score = 8;
  const Rows before = Grid();
  const uint64_t draws = random.draws();
  Point(5, 10);  // a box without a partner
  view.calls.clear();
  game.ResolveMove();
  EXPECT_EQ(view.calls, (Calls{"Pause(80)", "DrawBoard", "Pause(50)", "DrawBoard"}));
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(game.Score, 8);
  EXPECT_EQ(game.UndoTop, 1);
  EXPECT_EQ(random.draws(), draws);
}

TEST_F(GameTest, WithoutAnimationNothingPausesButEveryPassIsDrawn) {
  Play({
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "1..............",
      "0..............",
      "0............55",
  });
  Click(1, 10);
  EXPECT_EQ(view.calls, (Calls{"DrawBonus", "DrawScore", "DrawBoard", "DrawBoard", "DrawBoard"}));
}

TEST_F(GameTest, SplashBlocksTheMove) {
  Play(BottomRowGroup(3));
  game.SplashShown = true;
  Point(1, 10);
  view.calls.clear();
  game.ResolveMove();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(CountSelected(), 3);
  EXPECT_EQ(game.UndoTop, 1);
}

// 1s and 2s with no pair anywhere.
Rows Checkerboard() {
  Rows rows(10, std::string(15, ' '));
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 15; ++x) rows[y - 1][x - 1] = char('1' + (x + y) % 2);
  }
  return rows;
}

// Column 4 all 0s; the other columns a checkerboard of 1 and 2 with no pair,
// so closing the gap puts column 3 beside column 5 and the game goes on.
Rows ColumnFourBoard() {
  Rows rows(10, std::string(15, ' '));
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 15; ++x) rows[y - 1][x - 1] = x == 4 ? '0' : char('1' + (x + y) % 2);
  }
  return rows;
}

TEST_F(GameTest, NormalModeClosesEmptiedColumnsLeftInOneStep) {
  settings.HorizAnimation = true;
  const Rows before = ColumnFourBoard();
  Play(before);
  Click(4, 7);
  Rows expected = before;
  for (auto& r : expected) r = r.substr(0, 3) + r.substr(4) + ".";
  EXPECT_EQ(Grid(), expected);
  EXPECT_EQ(view.Count("Pause(50)"), 1);
  EXPECT_EQ(view.calls, (Calls{"DrawBonus", "DrawScore", "DrawBoard", "Pause(50)", "DrawBoard"}));
  EXPECT_FALSE(game.GameOver);
}

TEST_F(GameTest, NormalModeClosesEveryGapKeepingTheOrder) {
  Load({
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "4....4..4.....5",
      "1.2..3..1..2..3",
  });
  EXPECT_FALSE(game.CloseStep(false));
  EXPECT_EQ(Grid()[8], "4.44.5.........");
  EXPECT_EQ(Grid()[9], "123123.........");
  ExpectInvariants();
}

TEST_F(GameTest, AdvancedModeSlidesRowsRightOneBoxPerPass) {
  settings.AdvancedMode = true;
  settings.HorizAnimation = true;
  Play(WithRow(kBlank, 10, "121212121212100"));
  Click(15, 10);
  EXPECT_EQ(Grid()[9], "..1212121212121");
  EXPECT_EQ(view.Count("Pause(50)"), 14);  // 13 passes that move a box, one that does not
  EXPECT_EQ(view.Count("Pause(80)"), 0);
  // No pair is left: 13 boxes cost 13.
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.Score, -13);
}

TEST_F(GameTest, AdvancedModePacksEveryRowToTheRight) {
  Load({
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
      "3..............",
      "2.....4.......5",
      "1.2..3..1..2...",
  });
  int passes = 0;
  while (game.CloseStep(true)) ++passes;
  EXPECT_EQ(Grid()[7], "..............3");
  EXPECT_EQ(Grid()[8], "............245");
  EXPECT_EQ(Grid()[9], "..........12312");
  EXPECT_GT(passes, 0);
  ExpectInvariants();
}

TEST_F(GameTest, AnyMoveLeftSeesOnlyBoxesBesideTheirColour) {
  struct Case {
    const char* name;
    Rows rows;
    bool move;
  };
  const Case cases[] = {
      {"empty", kBlank, false},
      {"checkerboard", Checkerboard(), false},
      {"one column of a colour", ColumnFourBoard(), true},
      {"pair across a row", WithRow(kBlank, 10, "1.2.3.4..55...."), true},
      {"pair down a column", WithRow(WithRow(kBlank, 9, "..............3"), 10, "..............3"),
       true},
      {"same colour across a gap", WithRow(kBlank, 10, "1.1.1.1.1.1.1.1"), false},
      {"box beside the wall", WithRow(kBlank, 10, "5.............."), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.rows);
    EXPECT_EQ(game.AnyMoveLeft(), c.move);
  }
  // A highlighted pair is still a move.
  Load(WithRow(kBlank, 10, "1.2.3.4..55...."));
  Point(10, 10);
  ASSERT_EQ(CountSelected(), 2);
  EXPECT_TRUE(game.AnyMoveLeft());
}

struct EndCase {
  const char* name;
  Rows rows;
  CellPos click;
  int32_t score_before;
  int32_t snapshot_score;  // score stored with the last position
  int32_t final_score;
  int32_t undo_top;
};

TEST_F(GameTest, GameEndsWithTheBonusOrThePenaltyAfterTheLastSnapshot) {
  const Rows checker = Checkerboard();
  const EndCase cases[] = {
      {"cleared", Rows(10, "444444444444444"), {3, 3}, 0, 21904, 22904, 2},
      {"three left", WithRow(kBlank, 10, "..........12100"), {15, 10}, 10, 10, 7, 2},
      {"no pair from the start", checker, {3, 3}, 0, 0, -150, 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.rows);
    game.Score = c.score_before;
    game.IdleTicks = 17;
    bool over_during_check = false;
    view.on_check_new_record = [&] { over_during_check = game.GameOver; };
    Click(c.click.column, c.click.row);
    EXPECT_TRUE(game.GameOver);
    EXPECT_TRUE(over_during_check);
    EXPECT_EQ(game.IdleTicks, 0);
    EXPECT_EQ(game.Score, c.final_score);
    EXPECT_EQ(game.UndoTop, c.undo_top);
    EXPECT_EQ(game.UndoScores[game.UndoTop], c.undo_top == 1 ? 0 : c.snapshot_score);
    EXPECT_EQ(UndoGrid(game.UndoTop), c.undo_top == 1 ? c.rows : Grid());
    const Calls tail = {"DrawBoard",
                        "DrawScore",
                        "DrawGameOver",
                        "FreezeScreen",
                        "CheckNewRecord(" + std::to_string(c.final_score) + ")",
                        "ThawScreen"};
    ASSERT_GE(view.calls.size(), tail.size());
    EXPECT_EQ(Calls(view.calls.end() - static_cast<long>(tail.size()), view.calls.end()), tail);
    EXPECT_EQ(view.Count("CheckNewRecord(" + std::to_string(c.final_score) + ")"), 1);
    view.on_check_new_record = nullptr;
  }
}

}  // namespace
}  // namespace quorvale::testing

namespace quorvale::testing {
namespace {

// The passes exactly as the rules state them, on a copy of the board.

// Column by column, rows 2..10 top to bottom, each move taking effect at once.
bool LiteralFallPass(TBoard& b) {
  bool moved = false;
  for (int x = 1; x <= 15; ++x) {
    for (int y = 2; y <= 10; ++y) {
      if (b[x][y].State == kStateEmpty && b[x][y - 1].State == kStateNormal) {
        b[x][y] = {b[x][y - 1].Color, kStateNormal, 1};
        b[x][y - 1] = {kWallColor, kStateEmpty, 1};
        moved = true;
      }
    }
  }
  return moved;
}

// The fourteen column sweeps of normal mode.
void LiteralCloseColumns(TBoard& b) {
  for (int sweep = 0; sweep < 14; ++sweep) {
    for (int x = 1; x <= 14; ++x) {
      bool empty = true;
      for (int y = 1; y <= 10; ++y) empty = empty && b[x][y].State == kStateEmpty;
      if (!empty) continue;
      for (int y = 1; y <= 10; ++y) {
        b[x][y] = {b[x + 1][y].Color, b[x + 1][y].State, 1};
        b[x + 1][y] = {kWallColor, kStateEmpty, 1};
      }
    }
  }
}

// Advanced mode: column by column, rows 1..10, a box moving into an empty cell on its right.
bool LiteralSlidePass(TBoard& b) {
  bool moved = false;
  for (int x = 1; x <= 15; ++x) {
    for (int y = 1; y <= 10; ++y) {
      if (b[x][y].State == kStateEmpty && b[x - 1][y].State == kStateNormal) {
        b[x][y] = {b[x - 1][y].Color, kStateNormal, 1};
        b[x - 1][y] = {kWallColor, kStateEmpty, 1};
        moved = true;
      }
    }
  }
  return moved;
}

bool SameBoard(const TBoard& a, const TBoard& b) {
  for (int x = 0; x < kBoardCols; ++x) {
    for (int y = 0; y < kBoardRows; ++y) {
      if (a[x][y].Color != b[x][y].Color || a[x][y].State != b[x][y].State ||
          a[x][y].Dirty != b[x][y].Dirty) {
        return false;
      }
    }
  }
  return true;
}

// Boards with holes, floating boxes, empty columns and a selected group.
void RandomRaggedBoard(Game& g, std::mt19937& rng) {
  const int empty_cols = static_cast<int>(rng() % 6);
  for (int x = 1; x <= kPlayCols; ++x) {
    const bool empty_col = static_cast<int>(rng() % 15) < empty_cols;
    for (int y = 1; y <= kPlayRows; ++y) {
      TCell& c = g.Board[x][y];
      c.Dirty = static_cast<uint8_t>(rng() % 2);
      if (empty_col || rng() % 4 == 0) {
        c.Color = kWallColor;
        c.State = kStateEmpty;
      } else {
        c.Color = static_cast<uint8_t>(rng() % 3);
        c.State = kStateNormal;
      }
    }
  }
  g.InitWalls();
  for (int x = 0; x < kBoardCols; ++x) {
    g.Board[x][0].Dirty = g.Board[x][11].Dirty = 0;
  }
  for (int y = 0; y < kBoardRows; ++y) g.Board[0][y].Dirty = g.Board[16][y].Dirty = 0;
  g.SelectGroup(1 + static_cast<int>(rng() % 15), 1 + static_cast<int>(rng() % 10));
}

TEST_F(GameTest, ClosingAndMovesMatchTheLiteralPasses) {
  std::mt19937 rng(11);
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(i);
    RandomRaggedBoard(game, rng);
    TBoard saved;
    std::memcpy(saved, game.Board, sizeof(TBoard));

    // Each public single pass against its literal form, selected boxes left where they are.
    const std::pair<bool (*)(TBoard&), bool> single[] = {{LiteralFallPass, false},
                                                         {LiteralSlidePass, true}};
    for (const auto& [literal, advanced] : single) {
      TBoard expected;
      std::memcpy(expected, saved, sizeof(TBoard));
      const bool moved = literal(expected);
      ASSERT_EQ(advanced ? game.CloseStep(true) : game.FallStep(), moved) << advanced;
      ASSERT_TRUE(SameBoard(game.Board, expected)) << advanced;
      std::memcpy(game.Board, saved, sizeof(TBoard));
    }
    {
      TBoard expected;
      std::memcpy(expected, saved, sizeof(TBoard));
      LiteralCloseColumns(expected);
      EXPECT_FALSE(game.CloseStep(false));
      ASSERT_TRUE(SameBoard(game.Board, expected));
      std::memcpy(game.Board, saved, sizeof(TBoard));
    }

    // A whole move: removal, then the literal passes repeated until nothing
    // moves, each one costing one pause.
    settings.AdvancedMode = i % 2 == 1;
    game.SplashShown = false;
    game.GameOver = false;
    game.UndoTop = 1;
    view.calls.clear();
    game.ResolveMove();

    TBoard expected;
    std::memcpy(expected, saved, sizeof(TBoard));
    for (int x = 1; x <= 15; ++x) {
      for (int y = 1; y <= 10; ++y) {
        TCell& c = expected[x][y];
        if (c.State != kStateNormal && c.State != kStateEmpty) c = {kWallColor, kStateEmpty, 1};
      }
    }
    int falls = 1;
    while (LiteralFallPass(expected)) ++falls;
    int closes = 1;
    if (settings.AdvancedMode) {
      while (LiteralSlidePass(expected)) ++closes;
    } else {
      LiteralCloseColumns(expected);
    }
    ASSERT_EQ(view.Count("Pause(80)"), falls);
    ASSERT_EQ(view.Count("Pause(50)"), closes);
    const int end_draws = game.GameOver ? 1 : 0;  // the end of a game draws once more
    ASSERT_EQ(view.Count("DrawBoard") - end_draws, falls + closes);
    // The recorder draws nothing, so the Dirty flags are those the passes left.
    ASSERT_TRUE(SameBoard(game.Board, expected));
  }
}

}  // namespace
}  // namespace quorvale::testing
