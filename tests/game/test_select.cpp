// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The group under the pointer, and what taking it would score.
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
    Point(c.column, c.row);
    EXPECT_EQ(CountSelected(), c.selected);
    EXPECT_EQ(lit.Bonus, c.bonus);
    int cells = 0;
    for (int x = 0; x < kBoardCols; ++x) {
      for (int y = 0; y < kBoardRows; ++y) {
        if (!lit.Contains(x, y)) continue;
        ++cells;
        EXPECT_TRUE(IsPlayCell(x, y));
        EXPECT_EQ(game.Cell(x, y).Color, game.Cell(c.column, c.row).Color);
      }
    }
    EXPECT_EQ(cells, c.selected);
    if (c.selected != 0) {
      EXPECT_TRUE(lit.Contains(c.column, c.row));
    }
    EXPECT_EQ(Grid(), kGroups);  // selection never changes a colour or an empty cell
    ExpectInvariants();
  }
}

TEST_F(SelectTest, PairIsPreviewedThoughItsBonusStaysZero) {
  Point(1, 1);
  EXPECT_EQ(lit.Bonus, 0);
  EXPECT_EQ(lit.Count, 2);
  EXPECT_TRUE(view.calls.empty());  // a question, not a change: nothing is drawn
  EXPECT_EQ(Selection()[0], "##.............");
}

TEST_F(SelectTest, NeighbouringGroupsOfAnotherColourStayApart) {
  Point(7, 6);  // the five 4s
  EXPECT_EQ(Selection()[5], "....#####......");
  EXPECT_EQ(Selection()[6], "...............");
  Point(5, 7);  // the adjacent pair of 5s
  EXPECT_EQ(lit.Bonus, 0);
  EXPECT_EQ(Selection()[5], "...............");
  EXPECT_EQ(Selection()[6], "....##.........");
  Point(0, 0);
  EXPECT_EQ(lit, Group{});
}

TEST_F(GameTest, OneColourBoardIsSelectedWhole) {
  Load(Rows(10, "333333333333333"));
  Point(8, 5);
  EXPECT_EQ(CountSelected(), 150);
  EXPECT_EQ(lit.Bonus, 21904);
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
    EXPECT_EQ(lit.Bonus, 77 * 77);
  }
}

TEST_F(GameTest, GroupStopsAtTheWalls) {
  // The wall beside the two 0s at (1,1) and (1,5) never joins them.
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
  Point(1, 1);
  EXPECT_EQ(CountSelected(), 2);
  EXPECT_FALSE(lit.Contains(1, 5));
  EXPECT_FALSE(lit.Contains(0, 1));
}

}  // namespace
}  // namespace quorvale::testing
