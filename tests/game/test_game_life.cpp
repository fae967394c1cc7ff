// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game's life: the one way it begins, how it leaves the board (finished or
// discarded), and a snapshot of a running game resumed in another Game.
#include <gtest/gtest.h>

#include "game/snapshot.h"
#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

using Kind = GameOutcome::Kind;
using From = Game::NewDeal::From;

const Rows kStart = BottomRow("000011111223355");

TEST_F(GameTest, EveryGameReachesGameEndedOnceWithItsOutcome) {
  struct Case {
    const char* name;
    Rows rows;
    bool hint;
    int clicks;  // on the bottom row's first box, then a new deal
    Kind kind;
    int32_t score;
    bool cleared;
  };
  const Case cases[] = {
      {"cleared", BottomRow(".............00"), false, 1, Kind::Finished, 1000, true},
      {"boxes left", BottomRow("000012........."), false, 1, Kind::Finished, 4 - 2, false},
      {"hinted and finished", BottomRow("000012........."), true, 1, Kind::Finished, 2, false},
      {"replaced while running", kStart, true, 2, Kind::Discarded, 13, false},
      // Another board: kStart took a hint above, and stays hinted in this run.
      {"replaced at the start", BottomRow("000011111223344"), false, 0, Kind::Discarded, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.AdvancedMode = c.kind == Kind::Discarded;
    settings.Difficulty = "hard";
    Play(c.rows);
    if (c.hint) game.UseHint();
    view.outcomes.clear();
    // A finished game is counted before the new-record dialog opens, so a
    // close or a kill while it is open loses no count.
    size_t countedBeforeDialog = 0;
    view.on_check_new_record = [&] { countedBeforeDialog = view.outcomes.size(); };
    settings.AdvancedMode = !settings.AdvancedMode;  // as Options does just before its deal
    for (int i = 0; i < c.clicks; ++i) Click(IsBox(game.Cell(1, 10)) ? 1 : 15, 10);
    // The next deal discards a running game; a finished one is not counted again.
    game.BeginGame({}, "easy");
    ASSERT_EQ(view.outcomes.size(), 1u);
    const GameOutcome& o = view.outcomes[0];
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.score, c.score);
    EXPECT_EQ(o.cleared, c.cleared);
    EXPECT_EQ(o.hinted, c.hint);
    EXPECT_EQ(o.difficulty, "hard");
    if (c.kind == Kind::Finished && !c.hint) {
      EXPECT_EQ(countedBeforeDialog, 1u);
    }
    // The mode the game was played in, not the one the next deal is for.
    EXPECT_EQ(o.advanced, c.kind == Kind::Discarded ? true : settings.AdvancedMode);
    settings.AdvancedMode = false;
    view.on_check_new_record = nullptr;
  }
}

TEST_F(GameTest, BeginGameDealsAndStartsEveryKindOfGameTheSameWay) {
  struct Case {
    const char* name;
    Game::NewDeal deal;
    int32_t number;  // the board number it must give
  };
  clock_ms = 1234;
  for (const Case& c : {Case{"from the source", {}, 1234},
                        Case{"numbered", {.from = From::Number, .number = 77}, 77},
                        Case{"same board", {.from = From::SameBoard}, 77}}) {
    // Each replaces a running game with a move undone.
    SCOPED_TRACE(c.name);
    const bool same = c.deal.from == From::SameBoard;
    game.BeginGame({.from = From::Number, .number = same ? 77 : 55}, "normal");
    for (int x = 1; x <= kPlayCols && game.UndoTop() < 2; ++x) Click(x, kPlayRows);
    ASSERT_EQ(game.UndoTop(), 2);
    game.Undo();                // something to redo, which the new game forgets
    if (!same) game.UseHint();  // a hint stays with its board, so not on the one dealt again
    game.BeginGame(c.deal, "normal");
    EXPECT_EQ(game.BoardNumber(), c.number);
    EXPECT_EQ(game.BoardDifficulty(), "normal");
    EXPECT_FALSE(game.GameOver());
    EXPECT_FALSE(game.HintUsed());
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.UndoTop(), 1);
    EXPECT_EQ(game.RedoTop(), 1);
    EXPECT_EQ(UndoGrid(1), Grid());
  }

  // The first board of a run stays under the splash with nothing to undo.
  Recorder firstView;
  Game first(settings, random, firstView);
  first.BeginGame({.hidden = true}, "easy");
  EXPECT_TRUE(first.GameOver());
  EXPECT_EQ(first.UndoTop(), 0);
  EXPECT_EQ(first.RedoTop(), 0);
  EXPECT_TRUE(firstView.outcomes.empty());
  // A hidden deal over a running game puts it away unrecorded, as a new
  // run of the program does.
  view.outcomes.clear();
  game.BeginGame({.hidden = true}, "easy");
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.UndoTop(), 0);
  EXPECT_EQ(game.RedoTop(), 0);
  EXPECT_TRUE(view.outcomes.empty());
}

TEST_F(GameTest, TheHistoryKeepsColoursOnly) {
  Play(kStart);
  Click(1, 10);
  const PlayColors& entry = game.UndoBoard(2);
  Point(1, 10);
  game.Undo();
  game.Redo();
  EXPECT_EQ(UndoGrid(2), BottomRow("11111223355...."));
  EXPECT_EQ(entry, PositionOf(BottomRow("11111223355....")));
  EXPECT_EQ(entry.At(15, 10), kWallColor);
}

// A snapshot taken in one game and resumed in another gives the same game:
// board, score, history both ways, board number, hint mark, and what happens next.
TEST_F(GameTest, ASnapshotResumedElsewhereIsTheSameGame) {
  for (const bool advanced : {false, true}) {
    SCOPED_TRACE(advanced ? "advanced" : "normal");
    settings.AdvancedMode = advanced;
    clock_ms = 4242;
    game.BeginGame({}, "hard");
    for (int x = 1; x <= kPlayCols && game.UndoTop() < 4; ++x) Click(x, kPlayRows);
    ASSERT_GE(game.UndoTop(), 3);
    game.Undo();
    game.UseHint();
    const GameSnapshot snap = game.Snapshot();
    EXPECT_TRUE(IsPlayable(snap));

    Recorder otherView;
    Game other(settings, random, otherView);
    other.Resume(snap);
    EXPECT_TRUE(otherView.outcomes.empty());
    EXPECT_FALSE(other.GameOver());
    EXPECT_EQ(other.Score(), game.Score());
    EXPECT_EQ(other.BoardNumber(), 4242);
    EXPECT_EQ(other.BoardDifficulty(), "hard");
    EXPECT_TRUE(other.HintUsed());
    EXPECT_EQ(other.UndoTop(), game.UndoTop());
    EXPECT_EQ(other.RedoTop(), game.RedoTop());
    for (int x = 0; x < kBoardCols; ++x)
      for (int y = 0; y < kBoardRows; ++y)
        ASSERT_EQ(other.Cell(x, y).Color, game.Cell(x, y).Color) << x << "," << y;
    EXPECT_EQ(other.Snapshot(), snap);

    // Both go on alike: redo, then undo to the deal.
    game.Redo();
    other.Redo();
    EXPECT_EQ(other.Score(), game.Score());
    game.UndoAll();
    other.UndoAll();
    EXPECT_EQ(other.Snapshot(), game.Snapshot());
    EXPECT_EQ(other.Score(), 0);
  }
}

}  // namespace
}  // namespace quorvale::testing
