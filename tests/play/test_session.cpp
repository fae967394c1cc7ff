// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session without a window: the keyboard's cursor, taking groups, the
// hint and a result code played again, as the acts leave the scene, the
// rules and the listeners.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/hint.h"
#include "game/result_code.h"
#include "play/game_listener.h"
#include "play/hint_runner.h"
#include "play/session.h"

namespace quorvale::test {
namespace {

using Rows = std::array<const char*, 10>;

// Three pairs side by side on the bottom row, and one more a row up.
const Rows kPairs = {"...............", "...............", "...............", "...............",
                     "...............", "...............", "...............", "...............",
                     "3..............", "3001122........"};

PlayColors PositionOf(const Rows& rows) {
  PlayColors position;
  for (int y = 1; y <= kPlayRows; ++y)
    for (int x = 1; x <= kPlayCols; ++x) {
      const char c = rows[y - 1][x - 1];
      position.At(x, y) = c == '.' ? kWallColor : static_cast<uint8_t>(c - '0');
    }
  return position;
}

// The rules' view is the window's part: here it hands what the rules report
// to the session, as the window does.
class Forwarder : public NullView {
 public:
  void PositionChanged(bool newDeal) override {
    if (session) session->PositionChanged(newDeal);
  }
  void GameEnded(const GameOutcome& outcome) override {
    if (session) session->GameEnded(outcome);
  }
  Session* session = nullptr;
};

// What a listener of the session heard.
class Heard : public GameListener {
 public:
  void PositionChanged(bool newDeal) override { (newDeal ? deals : moves) += 1; }
  void GameEnded(const GameOutcome& outcome) override { ends.push_back(outcome); }
  int deals = 0, moves = 0;
  std::vector<GameOutcome> ends;
};

class SessionTest : public ::testing::Test {
 protected:
  explicit SessionTest(HintRunner::Search hintSearch = {}) {
    settings.AdvancedMode = false;  // columns close to the left
    settings.SoundOn = false;
    settings.VertAnimation = false;
    settings.HorizAnimation = false;
    settings.Difficulty = "easy";
    session = std::make_unique<Session>(
        game, settings,
        SessionServices{.listeners = {&heard},
                        // No par is searched for: it is BoardPar's own suite's.
                        .parSearch = [](const PlayColors&, bool, uint32_t,
                                        const std::atomic<bool>*) { return std::optional(1000); },
                        .hintSearch = std::move(hintSearch)});
    view.session = session.get();
    session->Start();
  }
  ~SessionTest() override {
    view.session = nullptr;
    session.reset();
  }
  // A running game on `rows`, its start the whole history.
  void Play(const Rows& rows) {
    game.BeginGame({.from = Game::NewDeal::From::Position, .position = PositionOf(rows)},
                   settings.Difficulty);
    heard = {};
  }
  const Scene& scene() const { return session->View(); }
  std::pair<int, int> CursorAt() const { return {scene().Cursor.Column, scene().Cursor.Row}; }

  Settings settings;
  Random random;
  Forwarder view;
  Game game{settings, random, view};
  Heard heard;
  std::unique_ptr<Session> session;
};

// ---- the cursor ----

TEST_F(SessionTest, CursorStepsStayOnTheBoardAndLightTheGroupUnderIt) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> steps;
    std::pair<int, int> at;
    int lit;  // boxes lit at the end
  };
  for (const Case& c : {
           Case{"the first step only brings it back", {{1, 0}}, {1, 10}, 2},
           Case{"right onto a pair", {{0, 0}, {1, 0}, {1, 0}}, {3, 10}, 2},
           Case{"up onto the stacked box", {{0, 0}, {0, -1}}, {1, 9}, 2},
           Case{"left and down stop at the corner", {{0, 0}, {-1, 0}, {0, 1}}, {1, 10}, 2},
           Case{"up to the top row: nothing there", {{0, 0}, {0, -12}}, {1, 1}, 0},
           Case{"right past the edge", {{0, 0}, {20, 0}}, {15, 10}, 0},
       }) {
    SCOPED_TRACE(c.name);
    Play(kPairs);
    session->HideCursor();
    for (const auto& [columns, rows] : c.steps) session->MoveCursor(columns, rows);
    EXPECT_TRUE(scene().Cursor.Shown);
    EXPECT_TRUE(session->CursorHoldsSelection());
    EXPECT_EQ(CursorAt(), c.at);
    EXPECT_EQ(scene().Selection.Count, c.lit);
    EXPECT_EQ(scene().Selection, game.GroupAt(c.at.first, c.at.second));
  }
}

TEST_F(SessionTest, TheBonusFieldFollowsOnlyAChangeOfTheLitGroupsSize) {
  const Rows bigger = {"...............", "...............", "...............", "...............",
                       "...............", "...............", "...............", "...............",
                       "...............", "000011........."};
  Play(bigger);
  EXPECT_TRUE(session->PointAt({1, 10}));  // four boxes: 4 points
  EXPECT_EQ(scene().SelectedCount, 4);
  EXPECT_EQ(scene().Bonus, 4);
  EXPECT_FALSE(session->PointAt({3, 10}));  // the same group
  EXPECT_TRUE(session->PointAt({5, 10}));   // a pair: nothing
  EXPECT_EQ(scene().Bonus, 0);
  EXPECT_TRUE(session->PointAt({-1, -4}));  // off the board: nothing lit
  EXPECT_EQ(scene().Selection.Count, 0);
  EXPECT_EQ(scene().Bonus, 0);
}

TEST_F(SessionTest, APointerThatTakesOverHidesTheCursorAndTheMark) {
  Play(kPairs);
  session->MoveCursor(0, 0);
  ASSERT_TRUE(session->CursorHoldsSelection());
  session->PointerTookOver();
  EXPECT_FALSE(scene().Cursor.Shown);
  EXPECT_FALSE(session->HideCursor());           // already away
  EXPECT_EQ(CursorAt(), std::make_pair(1, 10));  // it comes back where it was
}

TEST_F(SessionTest, ANewDealBringsTheCursorToTheBottomLeftAndAMoveLeavesIt) {
  Play(kPairs);
  session->MoveCursor(0, 0);
  session->MoveCursor(2, 0);
  session->Take({3, 10});
  EXPECT_EQ(scene().Selection.Count, 0) << "what was lit belonged to the old position";
  EXPECT_EQ(CursorAt(), std::make_pair(3, 10));
  session->NewGame();
  EXPECT_EQ(CursorAt(), std::make_pair(1, kPlayRows));
  EXPECT_FALSE(scene().SplashShown);
}

// ---- taking groups and the history ----

TEST_F(SessionTest, TakeLightsAndTakesTheGroupAtTheCellAndTakeLitWhatIsLit) {
  struct Case {
    const char* name;
    std::function<void(Session&)> act;
    const char* bottom;  // the bottom row afterwards
  };
  for (const Case& c : {
           Case{"Take at a pair",
                [](Session& s) {
                  s.Take({4, 10});
                },
                "30022.........."},
           Case{"TakeLit with the pointer on a pair",
                [](Session& s) {
                  s.PointAt({6, 10});
                  s.TakeLit();
                },
                "30011.........."},
           Case{"TakeLit with nothing lit", [](Session& s) { s.TakeLit(); }, "3001122........"},
           Case{"Take at a lone box",
                [](Session& s) {
                  s.Take({3, 9});
                },
                "3001122........"},
       }) {
    SCOPED_TRACE(c.name);
    Play(kPairs);
    c.act(*session);
    std::string bottom;
    for (int x = 1; x <= kPlayCols; ++x) {
      const uint8_t color = game.Cell(x, kPlayRows).Color;
      bottom += color == kWallColor ? '.' : static_cast<char>('0' + color);
    }
    EXPECT_EQ(bottom, c.bottom);
    EXPECT_EQ(heard.moves, std::string(c.bottom) == "3001122........" ? 0 : 1);
  }
}

TEST_F(SessionTest, NothingIsTakenOnceTheGameIsOver) {
  Play(kPairs);
  session->Take({2, 10});
  session->Take({2, 10});
  session->Take({2, 10});
  session->Take({1, 10});
  ASSERT_TRUE(game.GameOver());
  const int32_t score = game.Score();
  session->Take({1, 10});
  session->PointAt({1, 10});
  session->TakeLit();
  EXPECT_EQ(game.Score(), score);
  ASSERT_EQ(heard.ends.size(), 1u);
  EXPECT_TRUE(heard.ends[0].cleared);
}

TEST_F(SessionTest, TheHistorysStepsGoThroughTheRules) {
  Play(kPairs);
  session->Take({2, 10});
  session->Take({2, 10});
  session->UndoAll();
  EXPECT_EQ(game.UndoTop(), 1);
  session->RedoAll();
  EXPECT_EQ(game.UndoTop(), 3);
  session->Undo();
  EXPECT_EQ(game.UndoTop(), 2);
  session->Redo();
  EXPECT_EQ(game.UndoTop(), 3);
  EXPECT_EQ(heard.moves, 2 + 4);
}

// ---- the title ----

TEST_F(SessionTest, TheTitleComesBackOnceAndNothingContinuesWithoutAnOffer) {
  EXPECT_TRUE(scene().SplashShown) << "the first deal lies under the title";
  EXPECT_TRUE(scene().SplashNote.isEmpty());
  EXPECT_FALSE(session->Continue());
  Play(kPairs);
  EXPECT_FALSE(scene().SplashShown);
  EXPECT_TRUE(session->ShowTitle());
  EXPECT_FALSE(session->ShowTitle());
  EXPECT_FALSE(session->Continue()) << "no game on offer";
}

// ---- the hint ----

class SessionHint : public SessionTest {
 protected:
  // True once the hint's answer arrived (or was dropped) and its search is over.
  bool WaitForHint() {
    return QTest::qWaitFor([&] { return !session->HintRunning(); }, 120000);
  }
};

TEST_F(SessionHint, TheAnswerIsTheGamesOwnSearchsLitFramedAndMarked) {
  Play(kPairs);
  int shown = 0;
  session->hintShown = [&](bool) { ++shown; };
  ASSERT_TRUE(session->MayHint());
  session->Hint();
  EXPECT_TRUE(game.HintUsed());
  EXPECT_FALSE(session->MayHint()) << "one search at a time";
  ASSERT_TRUE(WaitForHint());
  const CellPos expected =
      HintSearch().Recommend(game.Board(), settings.AdvancedMode, game.HintSeed());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(CursorAt(), std::make_pair(expected.column, expected.row));
  EXPECT_TRUE(scene().Cursor.Shown);
  EXPECT_TRUE(scene().HintMarkShown);
  EXPECT_EQ(scene().Selection, game.GroupAt(expected.column, expected.row));
  // The mark goes with the next key or pointer move; the group may stay lit.
  EXPECT_TRUE(session->DropHintMark());
  EXPECT_FALSE(session->DropHintMark());
  EXPECT_TRUE(scene().Selection.Contains(expected.column, expected.row));
}

// A search whose answer comes only when the test says so.
class HeldHint : public SessionTest {
 protected:
  HeldHint()
      : SessionTest([this](const TBoard&, bool, uint32_t, const std::atomic<bool>* cancel) {
          while (!release_ && !cancel->load()) std::this_thread::yield();
          return CellPos{2, 10};
        }) {}
  ~HeldHint() override {
    release_ = true;
    session.reset();  // its search's thread ends while what it reads is still here
  }
  void Release() { release_ = true; }
  std::atomic<bool> release_{false};
};

TEST_F(HeldHint, AnAnswerForAnotherPositionOrUnderADialogIsDropped) {
  struct Case {
    const char* name;
    std::function<void(Session&)> meanwhile;
    bool shown;
  };
  for (const Case& c : {
           Case{"nothing happens meanwhile", [](Session&) {}, true},
           Case{"a group is taken",
                [](Session& s) {
                  s.Take({6, 10});
                },
                false},
           Case{"a new game", [](Session& s) { s.NewGame(); }, false},
           Case{"a dialog holds the picture",
                [](Session& s) { s.pictureHeld = [] { return true; }; }, false},
       }) {
    SCOPED_TRACE(c.name);
    Play(kPairs);
    release_ = false;
    session->pictureHeld = nullptr;
    session->HideCursor();
    int shown = 0;
    session->hintShown = [&](bool) { ++shown; };
    session->Hint();
    ASSERT_TRUE(session->HintRunning());
    c.meanwhile(*session);
    Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->HintRunning(); }, 120000));
    QCoreApplication::processEvents();  // a dropped answer still had its way to go
    EXPECT_EQ(shown, c.shown ? 1 : 0);
    EXPECT_EQ(scene().HintMarkShown, c.shown);
    EXPECT_EQ(scene().Cursor.Shown, c.shown);
  }
}

TEST_F(SessionHint, NoHintOnceTheGameIsOver) {
  EXPECT_FALSE(session->MayHint()) << "under the title";
  session->Hint();
  EXPECT_FALSE(session->HintRunning());
  EXPECT_FALSE(game.HintUsed());
}

TEST(HintRunner, ASecondSearchWaitsForTheFirstAndNoAnswerOutlivesItsRunner) {
  int answers = 0;
  TBoard board{};
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) board[x][y] = TCell{static_cast<uint8_t>(x % 2)};
  {
    HintRunner runner([&](CellPos) { ++answers; });
    EXPECT_TRUE(runner.Start(board, false, 1));
    EXPECT_FALSE(runner.Start(board, false, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 120000));
    EXPECT_TRUE(runner.Start(board, false, 3));
    runner.Cancel();
    EXPECT_TRUE(runner.Start(board, false, 4));  // after a cancel, at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 120000));
    EXPECT_TRUE(runner.Start(board, false, 5));
  }  // destroyed while searching: waits for its thread, delivers nothing
  QCoreApplication::processEvents();
  EXPECT_EQ(answers, 2);
}

// ---- a result code played again ----

class SessionReplay : public SessionTest {
 protected:
  // A finished game on board `number`, always taking the first group found,
  // as its code proves it.
  ResultGame FinishedCode(int32_t number) {
    session->NumberedBoard(number);
    session->DealDone();
    while (!game.GameOver()) {
      std::optional<CellPos> cell;
      for (int x = 1; x <= kPlayCols && !cell; ++x)
        for (int y = kPlayRows; y >= 1 && !cell; --y)
          if (game.GroupAt(x, y).Count >= 2) cell = CellPos{x, y};
      if (!cell) break;
      session->Take(*cell);
    }
    const std::optional<std::string> code = EncodeGame(game);
    EXPECT_TRUE(code.has_value());
    const ResultCheck check = VerifyResult(code.value_or(""));
    EXPECT_EQ(check.error, ResultError::None);
    return check.game;
  }
};

TEST_F(SessionReplay, ACodeIsPlayedMoveByMoveToItsScoreAndToldToNoListener) {
  const ResultGame code = FinishedCode(77);
  const int32_t score = game.Score();
  ASSERT_FALSE(code.moves.empty());
  settings.Difficulty = "hard";  // the player's own, while the code's are easy
  settings.AdvancedMode = true;
  int adopted = 0;
  session->rulesAdopted = [&] { ++adopted; };
  heard = {};

  session->PlayCode(code);
  EXPECT_EQ(settings.Difficulty, "easy") << "the code's rules while it is shown";
  EXPECT_FALSE(settings.AdvancedMode);
  EXPECT_EQ(adopted, 0) << "no file is to keep them";
  EXPECT_EQ(heard.deals, 1) << "the deal itself is told";
  EXPECT_TRUE(session->ReplayGame());
  ASSERT_TRUE(session->Replaying());
  session->DealDone();
  EXPECT_FALSE(scene().BoardLine.status.isEmpty()) << "the line names what the code proves";

  size_t taken = 0;
  while (const std::optional<CellPos> cell = session->NextCodeCell()) {
    EXPECT_GE(game.GroupAt(cell->column, cell->row).Count, 2);
    session->Take(*cell);
    session->CodeMoveDone();
    ++taken;
  }
  EXPECT_EQ(taken, code.moves.size());
  EXPECT_FALSE(session->Replaying());
  EXPECT_EQ(settings.Difficulty, "hard") << "the player's own rules are back";
  EXPECT_TRUE(settings.AdvancedMode);
  EXPECT_TRUE(game.GameOver());
  EXPECT_EQ(game.Score(), score);
  EXPECT_EQ(heard.moves, 0);
  EXPECT_TRUE(heard.ends.empty());

  // Until the next deal: that one is everybody's again. Playing the code's
  // board again deals it by its number at the player's rules.
  session->PlayAgain();
  EXPECT_EQ(game.BoardNumber(), code.deal.number);
  EXPECT_EQ(game.BoardDifficulty(), "hard");
  EXPECT_FALSE(session->ReplayGame());
  EXPECT_EQ(heard.deals, 2);
  session->PlayAgain();  // now the same board, at the rules it was dealt for
  EXPECT_EQ(game.BoardDifficulty(), "hard");
  EXPECT_EQ(heard.deals, 3);
}

TEST_F(SessionReplay, AMoveThatIsNoneOfThePositionsEndsTheShow) {
  const ResultGame code = FinishedCode(5);
  session->PlayCode(code);
  ASSERT_TRUE(session->NextCodeCell());
  // Another position took the board meanwhile, one with no group at all.
  const Rows lone = {"...............", "...............", "...............", "...............",
                     "...............", "...............", "...............", "...............",
                     "...............", "012............"};
  game.BeginGame({.from = Game::NewDeal::From::Position, .position = PositionOf(lone)},
                 settings.Difficulty);
  EXPECT_FALSE(session->NextCodeCell());
  EXPECT_FALSE(session->Replaying());
  session->CodeMoveDone();  // harmless once over
  session->StopCode();
  EXPECT_FALSE(session->Replaying());
}

}  // namespace
}  // namespace quorvale::test
