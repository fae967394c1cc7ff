// SPDX-FileCopyrightText: 2026 The Quorvale developers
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
    // Three 4s in the last column, above the pair of 1s: taken first, they score 1.
    Rows rows = BottomRowGroup(n);
    for (int y = 7; y <= 9; ++y) rows[y - 1][14] = '4';
    Play(rows);
    Click(15, 7);
    ASSERT_EQ(game.Score(), 1);
    Click(1, 10);
    EXPECT_EQ(game.Score(), 1 + points);
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(game.UndoTop(), 3);  // a pair scores nothing but is still a move
    EXPECT_EQ(game.UndoScore(3), 1 + points);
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
    game.ResolveMove(lit);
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
            (Calls{"DrawScore", "Pause(80)", "DrawBoard", "Pause(80)", "DrawBoard", "Pause(80)",
                   "DrawBoard", "Pause(80)", "DrawBoard", "Pause(50)", "DrawBoard"}));
}

TEST_F(GameTest, ClickWithNothingSelectedStillRunsOnePassOfEach) {
  settings.SoundOn = true;
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  Rows rows = BottomRowGroup(2);
  for (int y = 7; y <= 9; ++y) rows[y - 1][14] = '4';
  Play(rows);
  Click(15, 7);  // a score of 1 to keep
  const Rows before = Grid();
  const uint64_t draws = random.draws();
  Point(5, 10);  // a box without a partner
  view.calls.clear();
  game.ResolveMove(lit);
  EXPECT_EQ(view.calls, (Calls{"Pause(80)", "DrawBoard", "Pause(50)", "DrawBoard"}));
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(game.Score(), 1);
  EXPECT_EQ(game.UndoTop(), 2);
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
  EXPECT_EQ(view.calls, (Calls{"DrawScore", "DrawBoard", "DrawBoard", "DrawBoard"}));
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
  EXPECT_EQ(view.calls, (Calls{"DrawScore", "DrawBoard", "Pause(50)", "DrawBoard"}));
  EXPECT_FALSE(game.GameOver());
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
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.Score(), -13);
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
    EXPECT_EQ(AnyMoveLeft(PositionOf(c.rows)), c.move);
  }
}

struct EndCase {
  const char* name;
  Rows rows;
  CellPos first;  // a click before the last one, {0, 0}: none
  CellPos click;
  int32_t score_before;
  int32_t snapshot_score;  // score stored with the last position
  int32_t final_score;
  int32_t undo_top;
};

TEST_F(GameTest, GameEndsWithTheBonusOrThePenaltyAfterTheLastSnapshot) {
  const Rows checker = Checkerboard();
  const EndCase cases[] = {
      {"cleared", Rows(10, "444444444444444"), {0, 0}, {3, 3}, 0, 21904, 22904, 2},
      // Three 5s above the pair of 0s score 1 first.
      {"three left",
       WithRow(WithRow(WithRow(WithRow(kBlank, 7, "..............5"), 8, "..............5"), 9,
                       "..............5"),
               10, "..........12100"),
       {15, 7},
       {5, 10},
       1,
       1,
       -2,
       3},  // the first click closed the columns up
      {"no pair from the start", checker, {0, 0}, {3, 3}, 0, 0, -150, 1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.rows);
    const Rows dealt = c.rows;
    if (c.first.column != 0) Click(c.first.column, c.first.row);
    ASSERT_EQ(game.Score(), c.score_before);
    const Rows before = Grid();
    bool over_during_check = false;
    view.on_check_new_record = [&] { over_during_check = game.GameOver(); };
    Click(c.click.column, c.click.row);
    EXPECT_TRUE(game.GameOver());
    EXPECT_TRUE(over_during_check);
    EXPECT_EQ(game.Score(), c.final_score);
    EXPECT_EQ(game.UndoTop(), c.undo_top);
    EXPECT_EQ(game.UndoScore(game.UndoTop()), c.undo_top == 1 ? 0 : c.snapshot_score);
    EXPECT_EQ(UndoGrid(game.UndoTop()), c.undo_top == 1 ? before : Grid());
    EXPECT_EQ(UndoGrid(1), dealt);
    const Calls tail = {"DrawBoard", "DrawScore", "DrawGameOver",
                        "CheckNewRecord(" + std::to_string(c.final_score) + ")"};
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
      if (!IsBox(b[x][y]) && IsBox(b[x][y - 1])) {
        b[x][y] = b[x][y - 1];
        b[x][y - 1] = {kWallColor};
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
      for (int y = 1; y <= 10; ++y) empty = empty && !IsBox(b[x][y]);
      if (!empty) continue;
      for (int y = 1; y <= 10; ++y) {
        b[x][y] = b[x + 1][y];
        b[x + 1][y] = {kWallColor};
      }
    }
  }
}

// Advanced mode: column by column, rows 1..10, a box moving into an empty cell on its right.
bool LiteralSlidePass(TBoard& b) {
  bool moved = false;
  for (int x = 1; x <= 15; ++x) {
    for (int y = 1; y <= 10; ++y) {
      if (!IsBox(b[x][y]) && IsBox(b[x - 1][y])) {
        b[x][y] = b[x - 1][y];
        b[x - 1][y] = {kWallColor};
        moved = true;
      }
    }
  }
  return moved;
}

bool SameBoard(const TBoard& a, const TBoard& b) {
  for (int x = 0; x < kBoardCols; ++x) {
    for (int y = 0; y < kBoardRows; ++y) {
      if (a[x][y].Color != b[x][y].Color) return false;
    }
  }
  return true;
}

// Boards with holes, floating boxes and empty columns.
PlayColors RandomRaggedBoard(std::mt19937& rng) {
  PlayColors p;
  const int empty_cols = static_cast<int>(rng() % 6);
  for (int x = 1; x <= kPlayCols; ++x) {
    const bool empty_col = static_cast<int>(rng() % 15) < empty_cols;
    for (int y = 1; y <= kPlayRows; ++y)
      p.At(x, y) = empty_col || rng() % 4 == 0 ? kWallColor : static_cast<uint8_t>(rng() % 3);
  }
  return p;
}

TEST_F(GameTest, ClosingAndMovesMatchTheLiteralPasses) {
  std::mt19937 rng(11);
  settings.VertAnimation = true;
  settings.HorizAnimation = true;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(i);
    const PlayColors ragged = RandomRaggedBoard(rng);
    const auto place = [&] {
      game.BeginGame({.from = Game::NewDeal::From::Position, .position = ragged}, "easy");
    };
    place();
    TBoard saved;
    std::memcpy(saved, game.Board(), sizeof(TBoard));

    // Each public single pass against its literal form.
    const std::pair<bool (*)(TBoard&), bool> single[] = {{LiteralFallPass, false},
                                                         {LiteralSlidePass, true}};
    for (const auto& [literal, advanced] : single) {
      TBoard expected;
      std::memcpy(expected, saved, sizeof(TBoard));
      const bool moved = literal(expected);
      ASSERT_EQ(advanced ? game.CloseStep(true) : game.FallStep(), moved) << advanced;
      ASSERT_TRUE(SameBoard(game.Board(), expected)) << advanced;
      place();
    }
    {
      TBoard expected;
      std::memcpy(expected, saved, sizeof(TBoard));
      LiteralCloseColumns(expected);
      EXPECT_FALSE(game.CloseStep(false));
      ASSERT_TRUE(SameBoard(game.Board(), expected));
      place();
    }

    // A whole move: removal, then the literal passes repeated until nothing
    // moves, each one costing one pause.
    settings.AdvancedMode = i % 2 == 1;
    const Group group =
        game.GroupAt(1 + static_cast<int>(rng() % 15), 1 + static_cast<int>(rng() % 10));
    view.calls.clear();
    game.ResolveMove(group);

    TBoard expected;
    std::memcpy(expected, saved, sizeof(TBoard));
    for (int x = 1; x <= 15; ++x) {
      for (int y = 1; y <= 10; ++y) {
        if (group.Contains(x, y)) expected[x][y] = {kWallColor};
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
    const int end_draws = game.GameOver() ? 1 : 0;  // the end of a game draws once more
    ASSERT_EQ(view.Count("DrawBoard") - end_draws, falls + closes);
    ASSERT_TRUE(SameBoard(game.Board(), expected));
  }
}

}  // namespace
}  // namespace quorvale::testing
