// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's board, par and result codes on the window: D deals the board of the
// window's clock, the splash names its key, par comes from a search on its
// own thread (shown once it is found, kept in par.dat, cancelled when the
// window goes), the end of a game stands against par, and a result code
// copied with Ctrl+C plays again to the same score without counting anywhere.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/daily.h"
#include "game/par.h"
#include "game/result_code.h"
#include "play/board_par.h"
#include "play/daily_counter.h"
#include "play/par_runner.h"
#include "play/saved_game_keeper.h"
#include "records/daily_file.h"
#include "records/par_cache.h"
#include "settings/saved_game_file.h"
#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"
#include "ui/accessibility.h"
#include "ui/board_number_dialog.h"
#include "ui/commands.h"
#include "ui/result_codes.h"

namespace quorvale::test {
namespace {

constexpr int kWaitMs = 120000;  // a bound for a stuck test, never a timing
constexpr int32_t kFoundPar = 1234;

// Counts what the window hands its listeners.
class HeardListener : public GameListener {
 public:
  void PositionChanged(bool) override { ++positions; }
  void GameEnded(const GameOutcome&) override { ++ends; }
  int positions = 0, ends = 0;
};

// A window with a fixed clock, a scripted par search, par.dat, daily.dat and
// game.sav in the fixture's folder.
class DailyWindow : public ::testing::Test {
 public:
  DailyWindow() {
    f.DestroyForm();
    f.settings.Difficulty = "hard";
    f.settings.AdvancedMode = false;
    Open();
  }
  ~DailyWindow() override { Close(); }

  void Open(std::function<int(int)> pause = [](int) { return 0; }) {
    form = std::make_unique<TGameForm>(
        f.game, f.settings,
        FormServices{
            .platform = f.platform,
            .sound = f.sound,
            .dialogs = f.dialogs,
            .loadSettings = {},
            .saveSettings = {},
            .savedGamePath = kSavedGameFile,
            .listeners = {&counter, &heard},
            .notices = &notices,
            .motionPause = std::move(pause),
            .parCache = &cache,
            .today = [this] { return today; },
            .parSearch = [this](const PlayColors&, bool, uint32_t,
                                const std::atomic<bool>* cancel) -> std::optional<int32_t> {
              nice = ThisThreadsNice().value_or(-100);
              ++searches;
              // Until the test lets it finish, or the window cancels it.
              while (!release) {
                if (cancel->load()) {
                  sawCancel = true;
                  return std::nullopt;
                }
                std::this_thread::yield();
              }
              return kFoundPar;
            }});
    FormTestAccess::Timer(*form).stop();
  }
  void Close() {
    form.reset();
    f.game.AttachView(f.noView);
  }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(*form, key, modifiers);
  }
  void Click(QPoint p) { ClickAt(*form, p); }
  // Plays the running game to its end, always taking the first group in the
  // code's order, as a player's clicks would.
  void PlayOut() {
    for (int moves = 0; !f.game.GameOver() && moves < kPlayCells; ++moves) {
      const std::optional<CellPos> cell = ResultMoveCell(f.game, f.settings.AdvancedMode, 0);
      ASSERT_TRUE(cell.has_value());
      Click(CellCentre(cell->column, cell->row));
    }
    ASSERT_TRUE(f.game.GameOver());
  }
  // How many boxes stand lit (the pointer's, the cursor's or a replay's group).
  int LitBoxes() const { return form->View().Selection.Count; }
  // The queued look at a new deal, and any answer of the search, delivered.
  void Settle() { QCoreApplication::processEvents(); }
  bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kWaitMs);
  }
  const BoardLineTexts& Line() { return form->Par().Line(); }
  std::string ParFile() const {
    std::ifstream in(kParFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  FormFixture f;
  CalendarDate today{2026, 12, 15};
  ParCache cache{ParSearch::kRevision, kParFile};
  DailyStore daily{kDailyFile};
  DailyCounter counter{daily, f.game, [this] { return today; }};
  HeardListener heard;
  SaveNotices notices;
  std::atomic<bool> release{false}, sawCancel{false};
  std::atomic<int> searches{0}, nice{-100};
  std::unique_ptr<TGameForm> form;
};

int32_t TodaysNumber(const CalendarDate& date) { return DailyBoardNumber(date, "hard", false); }

// ---- today's board ----

TEST_F(DailyWindow, D_DealsTheBoardOfTheClocksDateAndAsksWhileAGameRuns) {
  Key(Qt::Key_D);  // over the splash too
  EXPECT_FALSE(f.game.GameOver());
  EXPECT_FALSE(form->View().SplashShown);
  EXPECT_EQ(f.game.BoardNumber(), TodaysNumber(today));
  EXPECT_EQ(f.game.BoardDifficulty(), "hard");

  today = {2026, 12, 16};
  f.platform.answerYes = false;
  f.log.clear();
  Key(Qt::Key_D);
  EXPECT_EQ(f.log.front(), "Ask New game: Are you sure? [owned]");
  EXPECT_EQ(f.game.BoardNumber(), TodaysNumber({2026, 12, 15})) << "No keeps the game";
  f.platform.answerYes = true;
  Key(Qt::Key_D);
  EXPECT_EQ(f.game.BoardNumber(), TodaysNumber({2026, 12, 16}));
}

TEST_F(DailyWindow, TheSplashNamesTodaysBoardByThePlayersKey) {
  EXPECT_EQ(form->Picture().SplashDaily, "D: today's board");
  QAction& action = form->Actions().Action(Command::TodaysBoard);
  action.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_T)});
  EXPECT_EQ(form->Picture().SplashDaily, "Ctrl+T: today's board");
  action.setShortcuts({});
  EXPECT_EQ(form->Picture().SplashDaily, "");
}

// Only the first finished game on a day's board counts in daily.dat; a
// random deal's game counts nowhere there.
TEST_F(DailyWindow, TheFirstFinishedGameOfTheDayCounts) {
  Key(Qt::Key_N);
  PlayOut();
  EXPECT_EQ(daily.Figures().Row(2, false).daysPlayed, 0);
  Key(Qt::Key_D);
  PlayOut();
  EXPECT_EQ(daily.Figures().Row(2, false).daysPlayed, 1);
  EXPECT_EQ(daily.Figures().Row(2, false).lastDay, today);
  Key(Qt::Key_R, Qt::ControlModifier);  // the same board again
  PlayOut();
  EXPECT_EQ(daily.Figures().Row(2, false).daysPlayed, 1);
  DailyStore reread(kDailyFile);
  reread.Load();
  EXPECT_EQ(reread.Figures(), daily.Figures());
}

// ---- par ----

TEST_F(DailyWindow, ParIsShownOnceItsSearchFinishesAndIsKeptInParDat) {
  f.platform.answerYes = true;
  Key(Qt::Key_D);
  const QString board = QStringLiteral("Board %1").arg(f.game.BoardNumber());
  ASSERT_TRUE(WaitFor([&] { return searches == 1; }));
  // The board is played while par is worked out; the line stays calm.
  EXPECT_EQ(Line().board, board);
  EXPECT_EQ(Line().status, "par …");
  EXPECT_EQ(Line().spoken, board + ".");
#if defined(__linux__)
  EXPECT_EQ(nice, 19) << "the search runs at the lowest priority";
#endif
  release = true;
  ASSERT_TRUE(WaitFor([&] { return Line().status == "par 1234"; }));
  EXPECT_EQ(Line().spoken, board + ", par 1234.");
  EXPECT_EQ(form->View().BoardLine, Line()) << "drawn as told";
  // A screen reader hears it with the window.
  InstallAccessibility();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->text(QAccessible::Description), board + ", par 1234.");
  EXPECT_NE(ParFile().find("hard normal " + std::to_string(f.game.BoardNumber()) + " 1234\n"),
            std::string::npos)
      << ParFile();

  // A random deal has no par, and the line goes.
  Key(Qt::Key_N);
  Settle();
  EXPECT_EQ(Line(), BoardLineTexts{});
  // The same board asked for by its number: par from the cache, no search.
  const int32_t number = TodaysNumber(today);
  form->Actions().AskBoardNumber = [number](int32_t) { return number; };
  f.platform.answerYes = true;
  Key(Qt::Key_G, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Line().status, "par 1234");
  EXPECT_EQ(searches, 1);
}

TEST_F(DailyWindow, AtTheEndTheScoreStandsAgainstPar) {
  release = true;
  Key(Qt::Key_D);
  ASSERT_TRUE(WaitFor([&] { return form->Par().Par().has_value(); }));
  PlayOut();
  const int32_t against = f.game.Score() - kFoundPar;
  const QString signedAgainst =
      against > 0 ? QStringLiteral("+%1").arg(against) : QString::number(against);
  EXPECT_EQ(Line().status, "par 1234: " + signedAgainst);
  EXPECT_TRUE(Line().spoken.endsWith("Your score against par: " + signedAgainst + "."))
      << Line().spoken.toStdString();
}

TEST_F(DailyWindow, RandomDealsGetNoParAndNoLine) {
  Key(Qt::Key_N);
  Settle();
  PlayOut();
  Settle();
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(form->View().BoardLine, BoardLineTexts{});
}

// A new game on another board cancels the search for the old one.
TEST_F(DailyWindow, ANewGameCancelsTheSearch) {
  f.platform.answerYes = true;
  Key(Qt::Key_D);
  ASSERT_TRUE(WaitFor([&] { return searches == 1; }));
  Key(Qt::Key_N);
  ASSERT_TRUE(WaitFor([&] { return sawCancel.load(); }));
  EXPECT_FALSE(form->Par().Searching());
  EXPECT_EQ(Line(), BoardLineTexts{});
}

// Closing the window cancels a search that would otherwise run on: the
// window waits only for the search to look at its flag.
TEST_F(DailyWindow, ClosingTheWindowCancelsTheSearch) {
  Key(Qt::Key_D);
  ASSERT_TRUE(WaitFor([&] { return searches == 1; }));
  Close();
  EXPECT_TRUE(sawCancel);
  EXPECT_FALSE(std::filesystem::exists(kParFile));
}

// ---- result codes ----

// The code of a board's game that always takes the first group.
std::string FirstGroupCode(const ResultDeal& deal, int32_t* score = nullptr) {
  for (int n = 1; n <= kPlayCells; ++n) {
    const std::vector<int> moves(static_cast<size_t>(n), 0);
    if (const std::optional<ResultGame> game = PlayResult(deal, moves)) {
      if (score != nullptr) *score = game->score;
      return EncodeResult(deal, moves).value();
    }
  }
  return {};
}

TEST_F(DailyWindow, ACopiedCodePlaysAgainToTheSameScoreAndCountsNowhere) {
  release = true;
  Key(Qt::Key_D);
  ASSERT_TRUE(WaitFor([&] { return form->Par().Par().has_value(); }));
  PlayOut();
  const int32_t score = f.game.Score();
  Key(Qt::Key_C, Qt::ControlModifier);
  const QString line = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(line.startsWith("Quorvale 2026-12-15 hard ")) << line.toStdString();
  EXPECT_TRUE(line.contains("(par 1,234) QV1-")) << line.toStdString();
  const ResultCheck check = VerifyResult(line.toStdString());
  ASSERT_EQ(check.error, ResultError::None);
  EXPECT_EQ(check.game.score, score);

  // A fresh game with a move in it, kept in game.sav.
  Key(Qt::Key_N);
  const std::optional<CellPos> cell = ResultMoveCell(f.game, false, 0);
  ASSERT_TRUE(cell);
  Click(CellCentre(cell->column, cell->row));
  form->Keeper().SaveChanged();
  form->Keeper().Wait();
  ASSERT_TRUE(std::filesystem::exists(kSavedGameFile));

  // The usual question first; No keeps the game.
  f.platform.answerYes = false;
  f.log.clear();
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.log.front(), "Ask New game: Are you sure? [owned]");
  EXPECT_FALSE(form->Codes().Replaying());
  form->Keeper().Wait();
  EXPECT_TRUE(std::filesystem::exists(kSavedGameFile));

  f.platform.answerYes = true;
  const DailyStats days = daily.Figures();
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(form->Codes().Replaying());
  EXPECT_EQ(Line().status, QStringLiteral("proven %1").arg(score));
  const int heardPositions = heard.positions, heardEnds = heard.ends;
  f.log.clear();
  ASSERT_TRUE(WaitFor([&] { return !form->Codes().Replaying(); }));
  EXPECT_TRUE(f.game.GameOver());
  EXPECT_EQ(f.game.Score(), score);
  // Moves played by the window's own clicks: the removal sounds are heard.
  EXPECT_NE(std::find_if(f.log.begin(), f.log.end(),
                         [](const std::string& l) { return l.starts_with("PlayEffect"); }),
            f.log.end());
  for (const std::string& told : f.log) EXPECT_FALSE(told.starts_with("CheckNewRecord")) << told;
  EXPECT_EQ(heard.positions, heardPositions);
  EXPECT_EQ(heard.ends, heardEnds);
  EXPECT_EQ(daily.Figures(), days);
  form->Keeper().Wait();
  EXPECT_FALSE(std::filesystem::exists(kSavedGameFile)) << "the given-up game went, no replay came";

  // The next game is the player's own again.
  Key(Qt::Key_N);
  EXPECT_GT(heard.positions, heardPositions);
}

TEST_F(DailyWindow, AKeyShowsTheEndOfAReplayAtOnceAndNoClosedReplayIsKept) {
  Close();
  Open({});  // the replay at its own pace
  int32_t score = 0;
  const std::string code = FirstGroupCode({3, true, 4242}, &score);
  ASSERT_TRUE(form->Codes().Play(QString::fromStdString(code)));
  EXPECT_EQ(f.settings.Difficulty, "expert") << "the code's rules";
  EXPECT_TRUE(f.settings.AdvancedMode);
  ASSERT_TRUE(form->Codes().Replaying());
  // Each group stands lit before it is taken, with the pointer away as well.
  ASSERT_TRUE(WaitFor([&] { return LitBoxes() > 0; }));
  const int lit = LitBoxes();
  form->Timer1Timer();
  EXPECT_EQ(LitBoxes(), lit);
  Key(Qt::Key_N);  // shows the end, and deals nothing
  EXPECT_FALSE(form->Codes().Replaying());
  EXPECT_TRUE(f.game.GameOver());
  EXPECT_EQ(f.game.Score(), score);
  EXPECT_EQ(f.game.BoardNumber(), 4242);

  // Closed half way: nothing of it is left to continue.
  ASSERT_TRUE(form->Codes().Play(QString::fromStdString(code)));
  ASSERT_TRUE(form->Codes().Replaying());
  Close();
  EXPECT_FALSE(std::filesystem::exists(kSavedGameFile));
}

// A code is played at its own rules, and the player's options stay theirs:
// config.cfg never holds the code's, and once the replay has ended a new game,
// today's board and Ctrl+R deal at the player's difficulty and mode.
TEST_F(DailyWindow, ACodePlayedAgainLeavesThePlayersOptionsTheirOwn) {
  std::vector<std::string> saved;  // the rules config.cfg was written with
  form->Services().saveSettings = [&saved](const Settings& s, int32_t, int32_t) {
    saved.push_back(s.Difficulty + (s.AdvancedMode ? " advanced" : " columns"));
  };
  const std::string code = FirstGroupCode({0, true, 77});  // easy, rows sliding right
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t number;  // the board dealt; -1: any
  } deals[] = {
      {"a new game", Qt::Key_N, Qt::NoModifier, -1},
      {"today's board", Qt::Key_D, Qt::NoModifier, -1},
      {"the board again", Qt::Key_R, Qt::ControlModifier, 77},
  };
  for (const auto& deal : deals) {
    SCOPED_TRACE(deal.what);
    ASSERT_TRUE(form->Codes().Play(QString::fromStdString(code)));
    EXPECT_EQ(f.game.BoardDifficulty(), "easy");
    EXPECT_TRUE(f.game.BoardAdvanced());
    form->Codes().SkipToEnd();
    EXPECT_TRUE(f.game.GameOver());
    EXPECT_EQ(f.settings.Difficulty, "hard");
    EXPECT_FALSE(f.settings.AdvancedMode);
    Key(deal.key, deal.modifiers);
    EXPECT_FALSE(f.game.GameOver());
    EXPECT_EQ(f.game.BoardDifficulty(), "hard");
    EXPECT_FALSE(f.game.BoardAdvanced());
    if (deal.number >= 0) {
      EXPECT_EQ(f.game.BoardNumber(), deal.number);
    }
    // Given up for the next code without a question.
    f.platform.answerYes = true;
  }
  // Closed during a replay: the player's own rules are written.
  ASSERT_TRUE(form->Codes().Play(QString::fromStdString(code)));
  ASSERT_TRUE(form->Codes().Replaying() || f.game.GameOver());
  Close();
  for (const std::string& rules : saved) EXPECT_EQ(rules, "hard columns");
  EXPECT_FALSE(saved.empty());
}

// Ctrl+C says in the line under the board, for a moment, that the line was
// copied, and a screen reader hears it; then the line is the board's again.
TEST_F(DailyWindow, CopyingSaysSoUnderTheBoardForAMoment) {
  release = true;
  Key(Qt::Key_D);
  ASSERT_TRUE(WaitFor([&] { return form->Par().Par().has_value(); }));
  PlayOut();
  Settle();
  const BoardLineTexts before = Line();
  ASSERT_FALSE(before.board.isEmpty());
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
  EXPECT_EQ(form->View().BoardLine.board, before.board);
  EXPECT_EQ(form->View().BoardLine.status, QStringLiteral("copied"));
  InstallAccessibility();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(window, nullptr);
  const auto heard = [window] { return window->text(QAccessible::Description); };
  EXPECT_TRUE(heard().contains(QStringLiteral("The result line was copied.")))
      << heard().toStdString();
  ASSERT_TRUE(WaitFor([&] { return form->View().BoardLine == form->Par().Line(); }));
  EXPECT_EQ(form->View().BoardLine, before);
  EXPECT_FALSE(heard().contains(QStringLiteral("copied"))) << heard().toStdString();
}

TEST_F(DailyWindow, RefusedCodesAreToldAndChangeNothing) {
  const std::string good = FirstGroupCode({1, false, 77});
  std::string damaged = good;
  damaged[8] = damaged[8] == 'A' ? 'B' : 'A';
  // A sound checksum over a deal with no move: no whole game.
  const std::string altered = SealResultBits(std::vector<bool>(30, false));
  struct Case {
    std::string text;
    const char* told;
  };
  for (const Case& c : {
           Case{"", "The clipboard holds no result code."},
           Case{" \n\t", "The clipboard holds no result code."},
           Case{"hello, world", "This is not a Quorvale result code."},
           Case{"QV7-" + good.substr(4), "This code is from another version of Quorvale."},
           Case{damaged, "This code is damaged."},
           Case{good.substr(0, good.size() - 3), "This code is damaged."},
           Case{altered, "This code has been altered: it is not a game the rules allow."},
       }) {
    SCOPED_TRACE(c.text);
    f.log.clear();
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.log, Log{"Message Result code: " + std::string(c.told) + " [owned]"});
    EXPECT_TRUE(form->View().SplashShown);
    EXPECT_FALSE(form->Codes().Replaying());
  }
  // Nothing to copy yet.
  f.log.clear();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(f.log, Log{"Message Result code: There is no finished game to copy. [owned]"});
}

// A code typed or pasted into the Board number dialog plays again; a refused
// one is told inside the dialog, which stays open.
TEST_F(DailyWindow, TheBoardNumberDialogTakesACode) {
  const std::string code = FirstGroupCode({0, false, 5});
  {
    BoardNumberDialog dialog(1234, "hard", false, nullptr);
    dialog.show();
    dialog.Field->setText(QString::fromStdString("Quorvale board 5 easy 1,000 " + code));
    dialog.Ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Code().contains(QString::fromStdString(code)));
    BoardNumberDialog refused(1234, "hard", false, nullptr);
    refused.show();
    refused.Field->setText(QString::fromStdString(code.substr(0, code.size() - 1)));
    refused.Ok->click();
    EXPECT_TRUE(refused.isVisible());
    EXPECT_EQ(refused.Problem->text(), "This code is damaged.");
  }
  form->Actions().AskBoardNumber = [&code](int32_t) {
    return BoardRequest(QString::fromStdString(code));
  };
  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(form->Codes().Replaying());
  EXPECT_EQ(f.game.BoardNumber(), 5);
  EXPECT_EQ(f.settings.Difficulty, "easy");
}

// ---- the search's thread ----

TEST(ParRunner, AnAnswerForABoardGivenUpNeverArrives) {
  std::vector<ParKey> told;
  std::atomic<bool> go{false};
  ParRunner runner([&](const ParKey& key, std::optional<int32_t>) { told.push_back(key); },
                   [&](const PlayColors&, bool, uint32_t,
                       const std::atomic<bool>* cancel) -> std::optional<int32_t> {
                     while (!go && !cancel->load()) std::this_thread::yield();
                     if (cancel->load()) return std::nullopt;
                     return 7;
                   });
  runner.Start({0, false, 1}, {}, 1);
  runner.Start({0, false, 2}, {}, 2);  // the first is cancelled
  go = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Searching(); }, kWaitMs));
  EXPECT_EQ(told, (std::vector<ParKey>{{0, false, 2}}));
}

}  // namespace
}  // namespace quorvale::test
