// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board grid, the random deal and board files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

// Checks the ways a board comes about: the zeroed grid of a new Game, a given position, a random
// deal, and a file named with SetBoardSource. BeginGame does the work in the last three, and Grid
// or Cell shows the result. Known pictures go on the board before the tables of file cases,
// because a cell the file does not set keeps its old colour and a failed load must change nothing.
TEST_F(GameTest, FreshGameIsZeroFilledAndOver) {
  for (int x = 0; x < kBoardCols; ++x) {
    for (int y = 0; y < kBoardRows; ++y) EXPECT_EQ(game.Cell(x, y).Color, 0);
  }
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.BoardSource(), "random");
  EXPECT_EQ(game.UndoTop(), 0);
}

TEST_F(GameTest, ADealOfAPositionBuildsTheWallsAroundIt) {
  const Rows rows(10, "012345.12345012");
  Load(rows);
  ExpectInvariants();
  EXPECT_EQ(Grid(), rows);
  EXPECT_TRUE(view.calls.empty());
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
  // Boxes and empty cells lie on the board beforehand, so an empty cell the deal left alone would
  // show up in seen as kWallColor.
  Play(Rows(10, "5.5.5.5.5.5.5.5"));
  Click(1, 1);  // a score, and a second undo entry
  ASSERT_GT(game.Score(), 0);
  view.calls.clear();

  game.BeginGame({}, GetParam().difficulty);

  std::set<int> seen;
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y) seen.insert(game.Cell(x, y).Color);
  }
  // 150 draws from this seed show every colour of the range and nothing beyond it.
  EXPECT_EQ(static_cast<int>(seen.size()), GetParam().colors);
  // With n different values and n - 1 as the highest, nothing but 0 to n - 1 is left: for normal,
  // the four colours 0 to 3.
  EXPECT_EQ(*seen.rbegin(), GetParam().colors - 1);
  ExpectInvariants();
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.UndoTop(), 1);
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(view.calls.empty());
}

// The last four differ from the known words by capitals or a space, or are empty, and are dealt
// with the three colours of easy.
INSTANTIATE_TEST_SUITE_P(Difficulties, DealTest,
                         ::testing::Values(DealCase{"easy", 3}, DealCase{"normal", 4},
                                           DealCase{"hard", 5}, DealCase{"expert", 6},
                                           DealCase{"Expert", 3}, DealCase{"", 3},
                                           DealCase{"hard ", 3}, DealCase{"NORMAL", 3}));

TEST_F(GameTest, DealReseedsFromTheClockAndDrawsOncePerCellColumnByColumn) {
  random.Seed(999);
  random.Next(5);  // whatever came before must not matter
  // The generator has been used above, so the deal's own draws are taken as a difference: 15
  // columns by 10 rows make 150.
  const uint64_t draws_before = random.draws();

  game.BeginGame({}, "expert");

  EXPECT_EQ(clock_reads, 1);
  EXPECT_EQ(random.draws() - draws_before, 150u);
  Random expected([] { return kClockMs; });
  expected.Randomize();
  // Same order as the deal, columns outside and rows inside; the other way round the draws would
  // be paired with the wrong cells.
  for (int x = 1; x <= kPlayCols; ++x) {
    for (int y = 1; y <= kPlayRows; ++y)
      ASSERT_EQ(game.Board()[x][y].Color, expected.Next(6)) << x << "," << y;
  }

  // Same time of day, same deal; another time, another deal.
  const Rows first = Grid();
  game.BeginGame({}, "expert");
  EXPECT_EQ(Grid(), first);
  clock_ms += 1;
  game.BeginGame({}, "expert");
  EXPECT_NE(Grid(), first);
  EXPECT_EQ(clock_reads, 3);
}

// Board files are read from a fresh temporary folder.
class BoardFileTest : public GameTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the real name over the X's, so this has to be a writable array and not a
    // literal.
    char tmpl[] = "/tmp/quorvale-boards-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::create_directory(dir_ / "boards");
  }
  // A new game on boards/<name>.brd of the folder.
  void Deal(const std::string& name, const std::string& difficulty) {
    game.SetBoardSource(name, dir_.string());
    game.BeginGame({}, difficulty);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are written
    // out before Deal reads them.
    std::ofstream(dir_ / "boards" / (name + ".brd"), std::ios::binary) << bytes;
  }

  std::filesystem::path dir_;
};

// The end follows each line, the last one too: ten lines of 15 make 10 * 17 = 170 bytes with CR
// LF, and dropping 2 leaves the last line without its end.
std::string Join(const Rows& lines, const std::string& end = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

struct FileCase {
  const char* name;
  std::string bytes;
  Rows expected;  // the grid after loading; '.' where the cell keeps what it held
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
    // The digits 1 to 6 in a file stand for colours 0 to 5.
    for (auto& ch : r) ch = static_cast<char>(ch - 1);
  }
  auto with = [](Rows rows, int y, const std::string& line) {
    rows[y - 1] = line;
    return rows;
  };

  // A line ends at CR, with an LF right after it taken along; an LF elsewhere fills a column. Only
  // 1 to 6 set a cell, while other characters use up their column and keep it: 1, LF, 2 gives
  // colour 0, the old cell, colour 1. Text past 15 columns or ten lines is dropped, and 0x1a ends
  // the text.
  const FileCase cases[] = {
      {"crlf_extra_lines_and_columns_ignored",
       Join(with(full, 3, "3456123456123451234")) + "111111111111111\r\nrubbish\r\n", full_colors},
      {"odd_columns_only", Join(with(sixes, 1, "1 1 1 1 1 1 1 1")),
       with(fives, 1, "0.0.0.0.0.0.0.0")},
      {"short_and_empty_lines_keep_the_rest", Join(with(with(sixes, 2, "12"), 9, "")),
       with(with(fives, 2, "01............."), 9, std::string(15, '.'))},
      {"other_characters_keep_the_cell", Join(with(sixes, 4, "07x-1 a\t6!6A6z6")),
       with(fives, 4, "....0...5.5.5.5")},
      {"bare_lf_is_a_character", Join(with(sixes, 5, "1\n2")), with(fives, 5, "0.1............")},
      {"lf_after_crlf_is_a_character",
       Join(Rows(sixes.begin(), sixes.begin() + 5)) + "\n1" +
           Join(Rows(sixes.begin() + 5, sixes.end())),
       with(fives, 6, ".05555555555555")},
      {"cr_alone_ends_a_line", Join(sixes, "\r"), fives},
      {"last_line_without_line_end", Join(sixes).substr(0, 10 * 17 - 2), fives},
      {"ctrl_z_after_ten_lines", Join(sixes) + "\x1a" + "more", fives},
      {"ctrl_z_ends_the_last_line", Join(Rows(sixes.begin(), sixes.end() - 1)) + "66\x1a" + "6666",
       with(fives, 10, "55.............")},
  };
  const Rows before = BeforeTheLoad();
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same picture, so cells set by the case before cannot pass for kept
    // ones.
    Play(before);
    Write(c.name, c.bytes);
    Deal(c.name, "easy");  // the difficulty plays no part here

    Rows expected = c.expected;
    for (int y = 1; y <= 10; ++y) {
      for (int x = 1; x <= 15; ++x) {
        char& e = expected[y - 1][x - 1];
        if (e == '.') e = before[y - 1][x - 1];
      }
    }
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(Grid(), expected);
    EXPECT_EQ(game.Score(), 0);
    ExpectInvariants();
  }
  // Neither Play nor a deal from a file reseeds or draws from the generator.
  EXPECT_EQ(clock_reads, 0);
  EXPECT_EQ(random.draws(), 0u);
}

TEST_F(BoardFileTest, UnreadableFileShowsTheErrorAndEndsTheProgram) {
  const Rows sixes(10, "666666666666666");
  // Each file has fewer than ten lines by the reader's rules: without CR the LF file is one long
  // line, and 0x1a hides the ten good lines behind it.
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
    Play(start);
    Click(1, 3);  // a score to keep
    const Rows before = Grid();
    const int32_t score = game.Score();
    ASSERT_GT(score, 0);
    view.calls.clear();
    Deal(name, "easy");
    // The message comes before the exit. Recorder only notes ExitProgram and returns, so the board
    // and score can still be checked: even nine good lines must not be applied in part.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowMessage(File I/O error...|Error!)",
                                                    "ExitProgram(1)"}));
    EXPECT_EQ(Grid(), before);
    EXPECT_EQ(game.Score(), score);
    ExpectInvariants();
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
  game.SetBoardSource("level");
  game.BeginGame({}, "expert");
  // Back before the folder is removed, so the process does not stay in a deleted working
  // directory, and later tests find the old one.
  std::filesystem::current_path(old);
  std::filesystem::remove_all(tmpl);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Grid(), Rows(10, "123123123123123"));
}

}  // namespace
}  // namespace quorvale::testing
