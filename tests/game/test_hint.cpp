// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: its board plays the same game as the rules, and its answers are
// legal, reproducible, cancellable and independent of the process-wide Random.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "game/hint.h"
#include "game/search_board.h"
#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

constexpr int64_t kSmallWork = 20'000;  // enough for real answers, small enough for a fast suite

// Boxes in the air, a hole inside a column and an empty column between full
// ones: what a hand-made board file can hold before its first move.
const Rows kRagged = {
    "0011..22.3.....", "0.1...22.3..4..", "...2..3..0..4..", "1..2..3..0.....", "1.....0..0..5..",
    "22.......1..5..", "2...0....1.....", "31..0..00......", "31.44..11...1..", "3344...22..11.0",
};

Rows SearchGrid(const SearchBoard& b) {
  Rows rows(10, std::string(15, '.'));
  for (int y = 1; y <= kPlayRows; ++y) {
    for (int x = 1; x <= kPlayCols; ++x) {
      const uint8_t c = b.color(x, y);
      if (c != SearchBoard::kNoBox) rows[y - 1][x - 1] = static_cast<char>('0' + c);
    }
  }
  return rows;
}

class HintTest : public GameTest {
 protected:
  void Deal(uint32_t number, const std::string& difficulty) {
    clock_ms = number;
    game.BeginGame({}, difficulty);
  }

  int Boxes() const {
    int n = 0;
    for (const auto& row : Grid())
      n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
    return n;
  }

  // Whether cell names a group of two or more in the game's board.
  bool IsGroup(CellPos cell) {
    if (!IsPlayCell(cell.column, cell.row)) return false;
    Point(cell.column, cell.row);
    return CountSelected() >= 2;
  }

  // The answers along a whole game, the hint played each time; each must be a
  // group, or the game could not go on.
  std::vector<std::pair<int, int>> HintedGame(HintSearch& hint, bool advanced, uint32_t seed) {
    std::vector<std::pair<int, int>> answers;
    while (!game.GameOver()) {
      const CellPos cell = hint.Recommend(game.Board(), advanced, seed);
      answers.emplace_back(cell.column, cell.row);
      if (!IsGroup(cell)) {
        ADD_FAILURE() << "move " << answers.size() << ": " << cell.column << "," << cell.row;
        break;
      }
      game.ResolveMove(lit);
    }
    return answers;
  }

  // Plays to the end through the rules, alternating the hint's choice and the
  // last group the board lists, while the search board plays the same cells on
  // its own; both must agree on every position, every score and the end.
  void PlayAlongside(bool advanced) {
    settings.AdvancedMode = advanced;
    HintSearch hint(kSmallWork);
    SearchBoard sim(game.Board(), advanced);
    int32_t score = game.Score();
    SearchBoard::Group groups[kPlayCells / 2];
    for (int move = 0; !game.GameOver(); ++move) {
      SCOPED_TRACE(move);
      const int count = sim.Groups(groups);
      ASSERT_GT(count, 0);
      // Every group the search board lists is the group the rules select there.
      for (int i = 0; i < count; ++i) {
        const CellPos at = SearchBoard::PosOf(groups[i].cell);
        Point(at.column, at.row);
        ASSERT_EQ(CountSelected(), groups[i].size) << at.column << "," << at.row;
        ASSERT_EQ(game.Board()[at.column][at.row].Color, groups[i].color);
      }
      const CellPos cell = move % 2 == 0 ? hint.Recommend(game.Board(), advanced, 7)
                                         : SearchBoard::PosOf(groups[count - 1].cell);
      ASSERT_TRUE(IsGroup(cell)) << cell.column << "," << cell.row;
      game.ResolveMove(lit);
      score += sim.Remove(SearchBoard::Index(cell.column, cell.row));
      ASSERT_EQ(SearchGrid(sim), Grid());
      ASSERT_EQ(sim.boxes(), Boxes());
      ASSERT_EQ(sim.AnyMove(), !game.GameOver());
      if (!game.GameOver()) {
        ASSERT_EQ(score, game.Score());
      }
    }
    EXPECT_EQ(score + sim.EndAdjustment(), game.Score());
    EXPECT_EQ(sim.Groups(groups), 0);
  }
};

TEST_F(HintTest, SearchBoardPlaysWholeGamesExactlyAsTheRules) {
  const char* difficulties[] = {"easy", "normal", "hard", "expert"};
  for (const bool advanced : {false, true}) {
    for (int d = 0; d < 4; ++d) {
      for (const uint32_t number : {0u, 31'415'926u, 86'399'999u}) {
        SCOPED_TRACE(std::string(difficulties[d]) + " " + std::to_string(number) +
                     (advanced ? " advanced" : ""));
        Deal(number, difficulties[d]);
        PlayAlongside(advanced);
      }
    }
  }
}

TEST_F(HintTest, SearchBoardSettlesARaggedBoardOnItsFirstMove) {
  for (const bool advanced : {false, true}) {
    SCOPED_TRACE(advanced);
    Play(kRagged);
    PlayAlongside(advanced);
  }
}

TEST_F(HintTest, AnswerIsACellOfAGroupOrNoneWhenNoGroupIsLeft) {
  struct Case {
    const char* name;
    Rows rows;
    bool has_group;
  };
  const Case cases[] = {
      {"empty board", kBlank, false},
      {"a single box", WithRow(kBlank, 10, "..............3"), false},
      {"no two alike side by side",
       WithRow(WithRow(kBlank, 9, "101010101010101"), 10, "010101010101010"), false},
      {"a last pair, which empties the board", WithRow(kBlank, 10, "11............."), true},
      {"one pair, stacked", WithRow(WithRow(kBlank, 9, "2.............."), 10, "2101..........."),
       true},
      {"one pair, far right", WithRow(kBlank, 10, "010101010101055"), true},
      {"ragged", kRagged, true},
  };
  for (const bool advanced : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (advanced ? " advanced" : ""));
      Play(c.rows);
      HintSearch hint(kSmallWork);
      const CellPos cell = hint.Recommend(game.Board(), advanced, 1);
      if (c.has_group) {
        EXPECT_TRUE(IsGroup(cell)) << cell.column << "," << cell.row;
      } else {
        EXPECT_EQ(cell.column, 0);
        EXPECT_EQ(cell.row, 0);
      }
    }
  }
}

// The window shows its selection while the search runs: selected boxes are boxes.
TEST_F(HintTest, SelectedBoxesCountAsBoxes) {
  Play(WithRow(WithRow(kBlank, 9, "1.............."), 10, "10............."));
  Point(1, 10);
  ASSERT_EQ(CountSelected(), 2);
  const CellPos cell = HintSearch(kSmallWork).Recommend(game.Board(), false, 1);
  EXPECT_TRUE(IsGroup(cell)) << cell.column << "," << cell.row;
}

// The line behind an answer is a whole game the rules agree with: played
// through Game it scores exactly what the search counted, ending the game.
// Asked fresh and again where the remembered line is extended (on expert,
// with a budget that follows the boxes left).
TEST_F(HintTest, LinePlayedThroughTheRulesScoresWhatTheSearchSays) {
  for (const char* difficulty : {"hard", "expert"}) {
    for (const bool advanced : {false, true}) {
      for (const int asked_after : {0, 1, 5}) {
        SCOPED_TRACE(std::string(difficulty) + " " + std::to_string(asked_after) +
                     (advanced ? " advanced" : ""));
        settings.AdvancedMode = advanced;
        Deal(24'680, difficulty);
        HintSearch hint(kSmallWork);
        for (int move = 0; move < asked_after; ++move) {
          ASSERT_TRUE(IsGroup(hint.Recommend(game.Board(), advanced, 11)));
          game.ResolveMove(lit);
        }
        const CellPos answer = hint.Recommend(game.Board(), advanced, 11);
        const HintSearch::Line line = hint.LastLine();
        ASSERT_GT(line.length, 0);
        const CellPos first = SearchBoard::PosOf(line.moves[0]);
        EXPECT_EQ(first.column, answer.column);
        EXPECT_EQ(first.row, answer.row);
        const int32_t before = game.Score();
        for (int k = 0; k < line.length; ++k) {
          ASSERT_FALSE(game.GameOver()) << "move " << k;
          ASSERT_TRUE(IsGroup(SearchBoard::PosOf(line.moves[k]))) << "move " << k;
          game.ResolveMove(lit);
        }
        EXPECT_TRUE(game.GameOver());
        EXPECT_EQ(game.Score() - before, line.score);
      }
    }
  }
}

TEST_F(HintTest, SameSeedAndHistoryGiveTheSameAnswers) {
  for (const char* difficulty : {"normal", "expert"}) {
    for (const bool advanced : {false, true}) {
      SCOPED_TRACE(std::string(difficulty) + (advanced ? " advanced" : ""));
      settings.AdvancedMode = advanced;
      std::vector<std::pair<int, int>> runs[2];
      for (auto& answers : runs) {
        Deal(12'345'678, difficulty);
        HintSearch hint(kSmallWork);
        answers = HintedGame(hint, advanced, 99);
      }
      EXPECT_EQ(runs[0], runs[1]);
    }
  }
}

// The search is cut into fixed pieces merged in a fixed order: one thread or
// four, every answer along a game and the line behind it are the same.
TEST_F(HintTest, SameAnswersOnOneThreadAndOnFour) {
  struct Case {
    uint32_t number;
    const char* difficulty;
    bool advanced;
  };
  const Case cases[] = {{4'321, "hard", false},
                        {864'308, "expert", false},
                        {1'728'295, "expert", true},
                        {2'592'282, "easy", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.difficulty + (c.advanced ? " advanced" : ""));
    settings.AdvancedMode = c.advanced;
    std::vector<std::pair<int, int>> answers[2];
    std::vector<int> scores[2];
    const int workers[2] = {1, 4};
    for (int run = 0; run < 2; ++run) {
      Deal(c.number, c.difficulty);
      HintSearch hint(kSmallWork, HintSearch::kFreshFactor, workers[run]);
      while (!game.GameOver()) {
        const CellPos cell = hint.Recommend(game.Board(), c.advanced, 21);
        answers[run].emplace_back(cell.column, cell.row);
        scores[run].push_back(hint.LastLine().score);
        if (!IsGroup(cell)) {
          ADD_FAILURE() << "move " << answers[run].size();
          break;
        }
        game.ResolveMove(lit);
      }
    }
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(scores[0], scores[1]);
  }
}

TEST_F(HintTest, NeverDrawsFromTheGamesRandom) {
  Deal(54'321, "hard");
  const uint64_t draws = random.draws();
  const uint32_t seed = random.seed();
  HintSearch hint(kSmallWork);
  HintedGame(hint, false, 3);
  EXPECT_EQ(random.draws(), draws);
  EXPECT_EQ(random.seed(), seed);
}

TEST_F(HintTest, CancelledSearchAnswersNoneAndLeavesNoTrace) {
  Deal(777, "normal");
  const std::atomic<bool> cancelled{true};
  // A budget that would never finish: only the flag can end this call.
  HintSearch hint(INT64_MAX);
  const CellPos none = hint.Recommend(game.Board(), false, 5, &cancelled);
  EXPECT_EQ(none.column, 0);
  EXPECT_EQ(none.row, 0);

  HintSearch used(kSmallWork), fresh(kSmallWork);
  used.Recommend(game.Board(), false, 5, &cancelled);
  const CellPos a = used.Recommend(game.Board(), false, 5);
  const CellPos b = fresh.Recommend(game.Board(), false, 5);
  EXPECT_EQ(a.column, b.column);
  EXPECT_EQ(a.row, b.row);
}

TEST_F(HintTest, CancelStopsARunningSearch) {
  Deal(888, "expert");
  std::atomic<bool> cancel{false};
  HintSearch hint(INT64_MAX);
  auto answer = std::async(std::launch::async,
                           [&] { return hint.Recommend(game.Board(), true, 5, &cancel); });
  cancel = true;
  ASSERT_EQ(answer.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  const CellPos cell = answer.get();
  EXPECT_EQ(cell.column, 0);
  EXPECT_EQ(cell.row, 0);
}

}  // namespace
}  // namespace quorvale::testing
