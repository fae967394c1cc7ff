// SPDX-License-Identifier: GPL-3.0-or-later
// The board grid, the pointer-to-cell conversion, the random deal and board files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

TEST(CellAt, TruncatesTowardZeroAtTheEdges) {
  struct Case {
    int32_t x, y, column, row;
  };
  const Case cases[] = {
      {49, 99, 0, 0},     {50, 100, 1, 1},    {69, 119, 1, 1}, {70, 120, 2, 2},
      {349, 299, 15, 10}, {350, 300, 16, 11}, {0, 0, -1, -4},  {-32768, -32768, -1639, -1642},
      {29, 79, 0, 0},     {10, 60, -1, -1},
  };
  for (const Case& c : cases) {
    const CellPos p = CellAt(c.x, c.y);
    EXPECT_EQ(p.column, c.column) << "x=" << c.x;
    EXPECT_EQ(p.row, c.row) << "y=" << c.y;
  }
  // Negative quotients truncate toward zero, and still never reach the play area.
  EXPECT_FALSE(IsPlayCell(CellAt(49, 150).column, CellAt(49, 150).row));
  EXPECT_FALSE(IsPlayCell(CellAt(31, 81).column, CellAt(31, 81).row));
  EXPECT_TRUE(IsPlayCell(CellAt(50, 100).column, CellAt(50, 100).row));
  EXPECT_EQ(CellLeft(1), 50);
  EXPECT_EQ(CellTop(10), 280);
}

TEST_F(GameTest, FreshGameIsZeroFilledAndWaitingUnderTheSplash) {
  for (int x = 0; x < kBoardCols; ++x) {
    for (int y = 0; y < kBoardRows; ++y) {
      EXPECT_EQ(game.Board[x][y].Color, 0);
      EXPECT_EQ(game.Board[x][y].State, 0);
      EXPECT_EQ(game.Board[x][y].Dirty, 0);
    }
  }
  EXPECT_TRUE(game.GameOver);
  EXPECT_TRUE(game.SplashShown);
  EXPECT_EQ(game.BoardSource, "random");
  EXPECT_EQ(game.UndoTop, 0);
}

TEST_F(GameTest, InitWallsRebuildsTheBorderAndTouchesNothingElse) {
  Load(Rows(10, "012345012345012"));
  game.Board[0][5] = {0, 0, 0};
  game.Board[16][11] = {3, 1, 0};
  game.Board[7][0] = {5, 0, 0};
  const Rows before = Grid();
  game.InitWalls();
  ExpectInvariants();
  EXPECT_EQ(Grid(), before);
  EXPECT_EQ(DirtyMap(), Rows(10, std::string(15, '.')));
  EXPECT_EQ(game.Board[0][5].Dirty, 0);
}

struct DealCase {
  const char* difficulty;
  int colors;
};
// Without a printer GoogleTest dumps the raw bytes, padding included, which
// memcheck rightly reports as uninitialised.
void PrintTo(const DealCase& c, std::ostream* os) {
  *os << '"' << c.difficulty << "\" " << c.colors;
}

class DealTest : public GameTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTest, DealsExactlyTheColoursOfTheDifficulty) {
  Load(Rows(10, "5.5.5.5.5.5.5.5"));
  game.Board[3][3].State = kStateSelected;
  game.Board[0][4] = {1, 0, 0};
  game.Score = 77;
  game.Bonus = 9;
  game.SelectedCount = 5;
  game.UndoTop = 3;
  game.GameOver = false;
  game.SplashShown = false;

  game.NewBoard("random", GetParam().difficulty);

  std::set<int> seen;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) {
      const TCell& c = game.Board[x][y];
      EXPECT_EQ(c.State, kStateNormal);
      EXPECT_EQ(c.Dirty, 1);
      seen.insert(c.Color);
    }
  }
  // 150 draws from this seed show every colour of the range and nothing beyond it.
  EXPECT_EQ(static_cast<int>(seen.size()), GetParam().colors);
  EXPECT_EQ(*seen.rbegin(), GetParam().colors - 1);
  ExpectInvariants();
  EXPECT_EQ(game.Board[0][4].Dirty, 0);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.Bonus, 9);
  EXPECT_EQ(game.SelectedCount, 5);
  EXPECT_EQ(game.UndoTop, 3);
  EXPECT_FALSE(game.GameOver);
  EXPECT_FALSE(game.SplashShown);
  EXPECT_TRUE(view.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DealTest,
                         ::testing::Values(DealCase{"easy", 3}, DealCase{"normal", 4},
                                           DealCase{"hard", 5}, DealCase{"expert", 6},
                                           DealCase{"Expert", 3}, DealCase{"", 3},
                                           DealCase{"hard ", 3}, DealCase{"NORMAL", 3}));

TEST_F(GameTest, DealReseedsFromTheClockAndDrawsOncePerCellColumnByColumn) {
  random.Seed(999);
  random.Next(5);  // whatever came before must not matter
  const uint64_t draws_before = random.draws();

  game.NewBoard("random", "expert");

  EXPECT_EQ(clock_reads, 1);
  EXPECT_EQ(random.draws() - draws_before, 150u);
  Random expected([] { return kClockMs; });
  expected.Randomize();
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y)
      ASSERT_EQ(game.Board[x][y].Color, expected.Next(6)) << x << "," << y;
  }

  // Same time of day, same deal; another time, another deal.
  const Rows first = Grid();
  game.NewBoard("random", "expert");
  EXPECT_EQ(Grid(), first);
  clock_ms += 1;
  game.NewBoard("random", "expert");
  EXPECT_NE(Grid(), first);
  EXPECT_EQ(clock_reads, 3);
}

// Board files are read from a fresh temporary folder.
class BoardFileTest : public GameTest {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quorvale-boards-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::create_directory(dir_ / "boards");
    game.BaseDir = dir_.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "boards" / (name + ".brd"), std::ios::binary) << bytes;
  }

  std::filesystem::path dir_;
};

std::string Join(const Rows& lines, const std::string& end = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

struct FileCase {
  const char* name;
  std::string bytes;
  Rows expected;     // the grid after loading; '.' where the cell keeps what it held
  CellPos selected;  // a box highlighted before the load
};

// Colours 1..4: never what a "1" or a "6" in these files writes, never empty.
Rows BeforeTheLoad() {
  Rows rows(10, std::string(15, ' '));
  for (int y = 1; y <= 10; ++y) {
    for (int x = 1; x <= 15; ++x) rows[y - 1][x - 1] = char('1' + (x + y) % 4);
  }
  return rows;
}

TEST_F(BoardFileTest, ReadsLinesByTheOldTextRules) {
  const Rows sixes(10, "666666666666666");
  const Rows fives(10, "555555555555555");
  const Rows full = {"123456123456123", "234561234561234", "345612345612345", "456123456123456",
                     "561234561234561", "612345612345612", "123456123456123", "234561234561234",
                     "345612345612345", "456123456123456"};
  Rows full_colors = full;
  for (auto& r : full_colors) {
    for (auto& ch : r) ch = static_cast<char>(ch - 1);
  }
  auto with = [](Rows rows, int y, const std::string& line) {
    rows[y - 1] = line;
    return rows;
  };

  // Each case highlights one box: on a cell the file leaves alone it must
  // stay highlighted in its old colour, on a cell the file writes it becomes
  // a normal box.
  const FileCase cases[] = {
      {"crlf_extra_lines_and_columns_ignored",
       Join(with(full, 3, "3456123456123451234")) + "111111111111111\r\nrubbish\r\n",
       full_colors,
       {3, 3}},
      {"odd_columns_only",
       Join(with(sixes, 1, "1 1 1 1 1 1 1 1")),
       with(fives, 1, "0.0.0.0.0.0.0.0"),
       {2, 1}},
      {"short_and_empty_lines_keep_the_rest",
       Join(with(with(sixes, 2, "12"), 9, "")),
       with(with(fives, 2, "01............."), 9, std::string(15, '.')),
       {3, 2}},
      {"other_characters_keep_the_cell",
       Join(with(sixes, 4, "07x-1 a\t6!6A6z6")),
       with(fives, 4, "....0...5.5.5.5"),
       {3, 4}},
      {"bare_lf_is_a_character",
       Join(with(sixes, 5, "1\n2")),
       with(fives, 5, "0.1............"),
       {2, 5}},
      {"lf_after_crlf_is_a_character",
       Join(Rows(sixes.begin(), sixes.begin() + 5)) + "\n1" +
           Join(Rows(sixes.begin() + 5, sixes.end())),
       with(fives, 6, ".05555555555555"),
       {1, 6}},
      {"cr_alone_ends_a_line", Join(sixes, "\r"), fives, {15, 10}},
      {"last_line_without_line_end", Join(sixes).substr(0, 10 * 17 - 2), fives, {15, 10}},
      {"ctrl_z_after_ten_lines", Join(sixes) + "\x1a" + "more", fives, {1, 1}},
      {"ctrl_z_ends_the_last_line",
       Join(Rows(sixes.begin(), sixes.end() - 1)) + "66\x1a" + "6666",
       with(fives, 10, "55............."),
       {3, 10}},
  };
  const Rows before = BeforeTheLoad();
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(before);
    game.Board[c.selected.column][c.selected.row].State = kStateSelected;
    game.Score = 12;
    view.calls.clear();
    Write(c.name, c.bytes);
    game.NewBoard(c.name, "easy");  // the difficulty plays no part here

    Rows expected = c.expected;
    Rows selection(10, std::string(15, '.'));
    for (int y = 1; y <= 10; ++y) {
      for (int x = 1; x <= 15; ++x) {
        char& e = expected[y - 1][x - 1];
        if (e != '.') continue;
        e = before[y - 1][x - 1];
        if (x == c.selected.column && y == c.selected.row) selection[y - 1][x - 1] = '#';
      }
    }
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(Grid(), expected);
    EXPECT_EQ(Selection(), selection);
    EXPECT_EQ(DirtyMap(), Rows(10, std::string(15, '!')));
    EXPECT_EQ(game.Score, 0);
    ExpectInvariants();
  }
  EXPECT_EQ(clock_reads, 0);
  EXPECT_EQ(random.draws(), 0u);
}

TEST_F(BoardFileTest, UnreadableFileShowsTheErrorAndEndsTheProgram) {
  const Rows sixes(10, "666666666666666");
  const std::pair<const char*, std::string> cases[] = {
      {"nine_lines", Join(Rows(sixes.begin(), sixes.end() - 1))},
      {"lf_only_is_one_line", Join(sixes, "\n")},
      {"ctrl_z_after_five_lines",
       Join(Rows(sixes.begin(), sixes.begin() + 5)) + "\x1a" + Join(sixes)},
      {"empty_file", ""},
  };
  const Rows start = {
      "012345012345012", "...............", "111111111111111", "222222222222222", "333333333333333",
      "444444444444444", "555555555555555", "000000000000000", "012345012345012", "...............",
  };
  for (const auto& [name, bytes] : cases) Write(name, bytes);
  std::vector<std::string> names = {"missing"};
  for (const auto& c : cases) names.emplace_back(c.first);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Load(start);
    game.Board[0][3] = {1, 1, 0};  // the walls are not rebuilt either
    game.Score = 12;
    view.calls.clear();
    game.NewBoard(name, "easy");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowMessage(File I/O error...|Error!|None)",
                                                    "ExitProgram(1)"}));
    EXPECT_EQ(Grid(), start);
    EXPECT_EQ(DirtyMap(), Rows(10, std::string(15, '.')));
    EXPECT_EQ(game.Score, 12);
    EXPECT_EQ(game.Board[0][3].Color, 1);
  }
}

TEST_F(GameTest, BoardFileIsLookedUpUnderTheWorkingDirectoryByDefault) {
  const std::filesystem::path old = std::filesystem::current_path();
  char tmpl[] = "/tmp/quorvale-cwd-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::filesystem::create_directory(std::filesystem::path(tmpl) / "boards");
  std::ofstream(std::filesystem::path(tmpl) / "boards" / "level.brd", std::ios::binary)
      << Join(Rows(10, "234234234234234"));
  std::filesystem::current_path(tmpl);
  game.NewBoard("level", "expert");
  std::filesystem::current_path(old);
  std::filesystem::remove_all(tmpl);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Grid(), Rows(10, "123123123123123"));
}

}  // namespace
}  // namespace quorvale::testing
