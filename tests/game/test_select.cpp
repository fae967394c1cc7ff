// SPDX-License-Identifier: GPL-3.0-or-later
// Group selection under the pointer and the bonus preview.
#include <gtest/gtest.h>

#include <climits>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

// A pair of 0s, two single boxes, a group of five 3s, a group of five 4s and
// a pair of 5s touching the 4s.
// clang-format off
const Rows kGroups = {
    "00.............",
    "1..............",
    "2.333..........",
    "..3.3..........",
    "...............",
    "....44444......",
    "....55.........",
    "...............",
    "...............",
    "...............",
};
// clang-format on

// '!' on every box of kGroups: what a cleared selection marks for redraw.
Rows BoxesOf(const Rows& rows) {
  Rows out = rows;
  for (auto& r : out) {
    for (auto& ch : r) ch = ch == '.' ? '.' : '!';
  }
  return out;
}

class SelectTest : public GameTest {
 protected:
  void SetUp() override { Load(kGroups); }
};

TEST_F(SelectTest, PointingSelectsTheWholeGroupOrClearsTheSelection) {
  struct Case {
    int32_t column, row;
    int selected;
    int32_t bonus;
  };
  const Case cases[] = {
      {1, 1, 2, 0},    {2, 1, 2, 0},       {4, 3, 5, 9},       {5, 4, 5, 9},  {9, 6, 5, 9},
      {6, 7, 2, 0},    {1, 2, 0, 0},       {1, 3, 0, 0},       {3, 1, 0, 0},  {10, 10, 0, 0},
      {0, 1, 0, 0},    {16, 6, 0, 0},      {5, 0, 0, 0},       {5, 11, 0, 0}, {-1, -4, 0, 0},
      {1000, 5, 0, 0}, {INT_MIN, 3, 0, 0}, {4, INT_MAX, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.column << "," << c.row << ")");
    Point(7, 6);  // something else highlighted first
    ClearDirty();
    Point(c.column, c.row);
    EXPECT_EQ(CountSelected(), c.selected);
    EXPECT_EQ(game.SelectedCount, c.selected);
    EXPECT_EQ(game.Bonus, c.bonus);
    if (c.selected == 0) {
      EXPECT_EQ(DirtyMap(), BoxesOf(kGroups));  // every box, selected or not, none of the empties
    } else {
      const uint8_t color = game.Board[c.column][c.row].Color;
      EXPECT_EQ(game.Board[c.column][c.row].State, kStateSelected);
      for (int x = 1; x <= kPlayCols; ++x) {
        for (int y = 1; y <= kPlayRows; ++y) {
          if (game.Board[x][y].State == kStateSelected) {
            EXPECT_EQ(game.Board[x][y].Color, color);
          }
        }
      }
    }
    EXPECT_EQ(Grid(), kGroups);  // selection never changes a colour or an empty cell
    ExpectInvariants();
  }
}

TEST_F(SelectTest, PairIsPreviewedThoughItsBonusStaysZero) {
  Point(1, 1);
  EXPECT_EQ(game.Bonus, 0);
  EXPECT_EQ(game.SelectedCount, 2);
  EXPECT_EQ(view.calls, std::vector<std::string>{"DrawBonus"});
  EXPECT_EQ(Selection()[0], "##.............");
}

TEST_F(SelectTest, BonusIsRedrawnOnlyWhenTheCountChanges) {
  Point(4, 3);
  Point(5, 4);  // same group
  EXPECT_EQ(view.Count("DrawBonus"), 1);

  ClearDirty();
  view.calls.clear();
  Point(7, 6);  // another group of five
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.Bonus, 9);
  // Exactly the cells that changed state are redrawn.
  EXPECT_EQ(DirtyMap(), (Rows{
                            "...............",
                            "...............",
                            "..!!!..........",
                            "..!.!..........",
                            "...............",
                            "....!!!!!......",
                            "...............",
                            "...............",
                            "...............",
                            "...............",
                        }));

  ClearDirty();
  Point(5, 7);  // the adjacent pair of another colour
  EXPECT_EQ(view.calls, std::vector<std::string>{"DrawBonus"});
  EXPECT_EQ(game.Bonus, 0);
  EXPECT_EQ(Selection()[5], "...............");
  EXPECT_EQ(Selection()[6], "....##.........");
  EXPECT_EQ(DirtyMap()[5], "....!!!!!......");
  EXPECT_EQ(DirtyMap()[6], "....!!.........");

  view.calls.clear();
  Point(0, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"DrawBonus"});
  EXPECT_EQ(game.Bonus, 0);
  EXPECT_EQ(game.SelectedCount, 0);
}

TEST_F(GameTest, OneColourBoardIsSelectedWhole) {
  Load(Rows(10, "333333333333333"));
  Point(8, 5);
  EXPECT_EQ(CountSelected(), 150);
  EXPECT_EQ(game.Bonus, 21904);
}

// Colour 0 snakes through rows 10, 8, 6, 4 and 2, joined at alternating ends.
// clang-format off
const Rows kSnake = {
    "111111111111111",
    "000000000000000",
    "011111111111111",
    "000000000000000",
    "111111111111110",
    "000000000000000",
    "011111111111111",
    "000000000000000",
    "111111111111110",
    "000000000000000",
};
// clang-format on

TEST_F(GameTest, WindingSnakeIsSelectedWholeFromEitherEnd) {
  Load(kSnake);
  Rows zeros = kSnake;
  for (auto& r : zeros) {
    for (auto& ch : r) ch = ch == '0' ? '#' : '.';
  }
  for (const CellPos end : {CellPos{1, 10}, CellPos{15, 2}, CellPos{8, 6}}) {
    SCOPED_TRACE(::testing::Message() << "(" << end.column << "," << end.row << ")");
    Point(0, 0);
    Point(end.column, end.row);
    EXPECT_EQ(CountSelected(), 79);
    EXPECT_EQ(Selection(), zeros);
    EXPECT_EQ(game.Bonus, 77 * 77);
  }
}

TEST_F(GameTest, SearchRebuildsTheWallsFirst) {
  Load({
      "00.............",
      "...............",
      "...............",
      "...............",
      "0..............",
      "...............",
      "...............",
      "...............",
      "...............",
      "...............",
  });
  // A damaged left wall of colour 0 would join the two 0s at (1,1) and (1,5).
  for (int y = 0; y < kBoardRows; ++y) game.Board[0][y] = {0, 0, 0};
  Point(1, 1);
  EXPECT_EQ(CountSelected(), 2);
  EXPECT_EQ(game.Board[1][5].State, kStateNormal);
  ExpectInvariants();
  EXPECT_EQ(game.Board[0][5].Dirty, 0);
}

}  // namespace
}  // namespace quorvale::testing
