// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Redo, numbered deals, and the records exclusion of a hinted game.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "tests/game/game_fixture.h"

namespace quorvale::testing {
namespace {

using Calls = std::vector<std::string>;

const Rows kStart = BottomRow("000011111223355");
// What three clicks at (1, 10) leave, and the score after each.
const Rows kAfter[] = {BottomRow("11111223355...."), BottomRow("223355........."),
                       BottomRow("3355...........")};
const int32_t kScoreAfter[] = {4, 13, 13};

class RedoTest : public GameTest {
 protected:
  // Three moves played, then `undos` of them taken back.
  void PlayThenUndo(int undos) {
    Play(kStart);
    for (int i = 0; i < 3; ++i) Click(1, 10);
    for (int i = 0; i < undos; ++i) game.Undo();
    view.calls.clear();
  }
};

TEST_F(RedoTest, RedoStepsForwardThroughWhatWasUndoneWithItsScores) {
  PlayThenUndo(3);
  ASSERT_EQ(Grid(), kStart);
  for (int i = 0; i < 3; ++i) {
    view.calls.clear();
    game.Redo();
    EXPECT_EQ(Grid(), kAfter[i]) << i;
    EXPECT_EQ(game.Score(), kScoreAfter[i]) << i;
    EXPECT_EQ(game.UndoTop(), i + 2);
    EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
  }
  view.calls.clear();
  game.Redo();  // nothing left
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.UndoTop(), 4);
  // Undo still walks back the same way after a redo.
  game.Undo();
  EXPECT_EQ(Grid(), kAfter[1]);
  EXPECT_EQ(game.Score(), kScoreAfter[1]);
}

TEST_F(RedoTest, HomeUndoesToTheDealAndEndRedoesAllInOneDrawEach) {
  PlayThenUndo(1);
  game.UndoAll();
  EXPECT_EQ(Grid(), kStart);
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.UndoTop(), 1);
  EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
  view.calls.clear();
  game.RedoAll();
  EXPECT_EQ(Grid(), kAfter[2]);
  EXPECT_EQ(game.Score(), kScoreAfter[2]);
  EXPECT_EQ(game.UndoTop(), 4);
  EXPECT_EQ(view.calls, (Calls{"DrawBoard", "DrawScore"}));
}

TEST_F(RedoTest, ANewMoveForgetsWhatCouldBeRedone) {
  PlayThenUndo(2);
  ASSERT_EQ(Grid(), kAfter[0]);
  Click(6, 10);  // the 2-pair, a different move
  const Rows after = Grid();
  view.calls.clear();
  game.Redo();
  game.RedoAll();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(Grid(), after);
  EXPECT_EQ(game.UndoTop(), 3);
}

// None moves a finished game, and none plays a sound: the window plays the
// undo effect for every step through the history (tests/ui).
TEST_F(RedoTest, RefusalsOfTheHistoryStepsWhichPlayNoSoundOfTheirOwn) {
  struct Case {
    const char* name;
    int undos;
    bool gameOver;
    std::function<void(Game&)> key;
    int32_t undoTop;  // after the key; -1: as before it
  };
  const Case cases[] = {
      {"redo with nothing undone", 0, false, [](Game& g) { g.Redo(); }, 4},
      {"redo all with nothing undone", 0, false, [](Game& g) { g.RedoAll(); }, 4},
      {"home at the deal", 3, false, [](Game& g) { g.UndoAll(); }, 1},
      {"redo after the game ended", 1, true, [](Game& g) { g.Redo(); }, -1},
      {"redo all after the game ended", 1, true, [](Game& g) { g.RedoAll(); }, -1},
      {"home after the game ended", 1, true, [](Game& g) { g.UndoAll(); }, -1},
      {"redo", 2, false, [](Game& g) { g.Redo(); }, 3},
  };
  for (const Case& c : cases) {
    for (bool soundOn : {false, true}) {
      PlayThenUndo(c.undos);
      while (c.gameOver && !game.GameOver()) Click(1, 10);  // played to its end
      const int32_t before = game.UndoTop();
      view.calls.clear();
      settings.SoundOn = soundOn;
      c.key(game);
      EXPECT_EQ(game.UndoTop(), c.undoTop < 0 ? before : c.undoTop) << c.name;
      EXPECT_EQ(view.Count("PlayEffect(12)"), 0) << c.name;
    }
  }
}

TEST_F(RedoTest, OverfullHistoryIsReportedByHomeAndNeverRedoneFromPastTheStack) {
  ResumeFullHistory(kStart);
  Click(1, 10);  // an entry past the stack
  ASSERT_EQ(game.UndoTop(), kUndoCapacity + 1);
  view.calls.clear();
  const Rows before = Grid();
  game.UndoAll();
  game.Redo();
  game.RedoAll();
  EXPECT_EQ(view.Count("ShowMessage(undo overloading... Please, report to e-mail|"
                       "!!!!!!!It is impossible!!!!!!!!)"),
            1);
  EXPECT_EQ(game.UndoTop(), kUndoCapacity + 1);
  EXPECT_EQ(Grid(), before);
}

// ---- board numbers ----

TEST_F(GameTest, NumberedDealsGiveTheseBoards) {
  struct Case {
    int32_t number;
    const char* difficulty;
    Rows board;
  };
  const Case cases[] = {
      {0,
       "easy",
       {"002101022022221", "012000220001002", "202212120001112", "020001221002000",
        "000212100102121", "200201102120221", "021122220020010", "010210220010020",
        "122222111110111", "100020022210212"}},
      {1,
       "normal",
       {"013000331001013", "302322130101212", "031102322003110", "100323201203131",
        "211302203130321", "131133330130120", "010320231010120", "133332122220212",
        "111021033210222", "021020220222320"}},
      {43'210'987,
       "hard",
       {"041311140111123", "434313012320342", "031021444124021", "042311122244041",
        "113404222410231", "321404401031142", "310030211332112", "102103024433223",
        "001432223412123", "024414234134334"}},
      {kLastBoardNumber,
       "expert",
       {"413144102124111", "540135105513345", "220225055422530", "121003132121225",
        "040325140102250", "041015213330030", "520442010223143", "515422321412153",
        "322330450002201", "523020024044021"}},
  };
  for (const Case& c : cases) {
    game.BeginGame({.from = Game::NewDeal::From::Number, .number = c.number}, c.difficulty);
    EXPECT_EQ(Grid(), c.board) << c.number;
    EXPECT_EQ(game.BoardNumber(), c.number);
    ExpectInvariants();
    // A clock reading of that number deals the very same board, and says so.
    const uint64_t draws = random.draws();
    clock_ms = static_cast<uint32_t>(c.number);
    game.BeginGame({}, c.difficulty);
    EXPECT_EQ(Grid(), c.board) << c.number;
    EXPECT_EQ(game.BoardNumber(), c.number);
    EXPECT_EQ(random.draws() - draws, 150u);
  }
}

TEST_F(GameTest, ReplayDealsTheBoardAgainAsAFreshRunningGame) {
  clock_ms = 5'000'000;
  game.BeginGame({}, "hard");
  const Rows dealt = Grid();
  for (int x = 1; x <= kPlayCols && game.UndoTop() < 3; ++x) Click(x, kPlayRows);
  ASSERT_GE(game.UndoTop(), 2);
  game.Undo();
  game.UseHint();
  clock_ms = 7;  // the clock is not asked again

  game.BeginGame({.from = Game::NewDeal::From::SameBoard}, "normal");
  EXPECT_EQ(Grid(), dealt);  // dealt for "hard", as the board was
  EXPECT_EQ(game.BoardNumber(), 5'000'000);
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(game.UndoTop(), 1);
  EXPECT_EQ(game.RedoTop(), 1);
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.HintUsed());  // the hint stays with the board
  EXPECT_EQ(UndoGrid(1), dealt);
}

TEST_F(GameTest, ABoardFileHasNoNumberAndReplayReadsItAgain) {
  char folder[] = "/tmp/quorvale-replay-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path dir = folder;
  std::filesystem::create_directory(dir / "boards");
  {
    std::ofstream file(dir / "boards" / "stripes.brd", std::ios::binary);
    for (int y = 0; y < kPlayRows; ++y) file << "123456123456123\r\n";
  }
  game.BeginGame({.from = Game::NewDeal::From::Number, .number = 12}, "easy");
  game.SetBoardSource("stripes", dir.string());
  game.BeginGame({}, "easy");
  EXPECT_EQ(game.BoardNumber(), -1);
  const Rows loaded = Grid();
  Click(1, 1);
  ASSERT_NE(Grid(), loaded);
  game.BeginGame({.from = Game::NewDeal::From::SameBoard}, "normal");
  EXPECT_EQ(Grid(), loaded);
  EXPECT_EQ(game.UndoTop(), 1);
  std::filesystem::remove_all(dir);
}

// ---- hints and the records ----

TEST_F(GameTest, AHintedGameEndsWithoutTheRecordCheckUntilTheNextDeal) {
  struct Case {
    bool hinted;
    bool dealtAfterHint;
    bool checked;
  };
  int board = 0;
  for (const Case& c :
       {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    // A board of its own for each game: a board that took a hint stays hinted.
    const auto lastPair = [&] {
      std::string row = "..........00...";
      row[static_cast<size_t>(board++)] = '1';
      return BottomRow(row);
    };
    Play(lastPair());
    if (c.hinted) game.UseHint();
    if (c.dealtAfterHint) {
      game.BeginGame({.from = Game::NewDeal::From::Number, .number = 3}, "easy");
      Play(lastPair());
    }
    Click(11, 10);
    ASSERT_TRUE(game.GameOver());
    EXPECT_EQ(view.Saw("CheckNewRecord"), c.checked) << c.hinted << c.dealtAfterHint;
    EXPECT_EQ(view.Saw("DrawGameOver"), true);
  }
}

// A board that took a hint stays out of the records for the rest of the run,
// however it is dealt again; the same number at another difficulty is
// another board. A game continued with the flag set (as a saved game is
// restored) counts as well.
TEST_F(GameTest, ABoardThatTookAHintStaysUnrecordedHoweverItComesBack) {
  struct Case {
    const char* name;
    bool continued;       // the flag set as a restored game has it, not by UseHint
    bool anotherBetween;  // another board dealt and played before it comes back
    std::function<void(Game&)> again;
    bool hinted;
  };
  const auto byNumber = [](Game& g) {
    g.BeginGame({.from = Game::NewDeal::From::Number, .number = 5'000'000}, "hard");
  };
  const Case cases[] = {
      {"replayed", false, false,
       [](Game& g) { g.BeginGame({.from = Game::NewDeal::From::SameBoard}, "hard"); }, true},
      {"dealt by its number", false, true, byNumber, true},
      {"dealt at random on the same clock reading", false, true,
       [this](Game& g) {
         clock_ms = 5'000'000;
         g.BeginGame({}, "hard");
       },
       true},
      {"its number at another difficulty", false, true,
       [](Game& g) {
         g.BeginGame({.from = Game::NewDeal::From::Number, .number = 5'000'000}, "easy");
       },
       false},
      {"continued, then replayed", true, false,
       [](Game& g) { g.BeginGame({.from = Game::NewDeal::From::SameBoard}, "hard"); }, true},
      {"continued, then dealt by its number", true, true, byNumber, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = std::make_unique<Game>(settings, random, view);
    g->BeginGame({.from = Game::NewDeal::From::Number, .number = 5'000'000}, "hard");
    if (c.continued) {
      GameSnapshot saved = g->Snapshot();
      saved.HintUsed = true;
      g->Resume(saved);
    } else {
      g->UseHint();
    }
    if (c.anotherBetween) {
      g->BeginGame({.from = Game::NewDeal::From::Number, .number = 17}, "hard");
      EXPECT_FALSE(g->HintUsed());
    }
    c.again(*g);
    EXPECT_EQ(g->HintUsed(), c.hinted);
  }
}

// Anything worked out for a position (a running hint search) hears when the
// position is replaced, and only then.
TEST_F(GameTest, EveryReplacedPositionIsAnnounced) {
  struct Spy : Recorder {
    std::vector<bool> changes;
    void PositionChanged(bool newDeal) override { changes.push_back(newDeal); }
  } spy;
  game.AttachView(spy);
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<bool> changes;
  };
  const Case cases[] = {
      {"deal", [&] { game.BeginGame({}, "easy"); }, {true}},
      {"numbered deal",
       [&] { game.BeginGame({.from = Game::NewDeal::From::Number, .number = 9}, "easy"); },
       {true}},
      {"continued game", [&] { game.Resume(game.Snapshot()); }, {true}},
      {"move", [&] { Click(1, 10); }, {false}},
      {"click on a lone box", [&] { Click(14, 10); }, {}},
      {"pointing", [&] { Point(3, 10); }, {}},
      {"undo", [&] { game.Undo(); }, {false}},
      {"redo", [&] { game.Redo(); }, {false}},
      {"redo with nothing to redo", [&] { game.Redo(); }, {}},
      {"home", [&] { game.UndoAll(); }, {false}},
      {"end", [&] { game.RedoAll(); }, {false}},
  };
  Play(kStart);
  for (const Case& c : cases) {
    if (std::string(c.name) == "move") Play(kStart);
    spy.changes.clear();
    c.act();
    EXPECT_EQ(spy.changes, c.changes) << c.name;
  }
}

}  // namespace
}  // namespace quorvale::testing
