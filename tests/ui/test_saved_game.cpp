// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the unfinished game: when the game is saved and its file
// removed, the splash's offer, C, a click and a tap on the splash continuing it, and
// a new game instead giving it up (only after a question); and the
// statistics counting each game's start once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "play/game_listener.h"
#include "play/saved_game_keeper.h"
#include "records/statistics_file.h"
#include "settings/save_notices.h"
#include "settings/saved_game_file.h"
#include "settings/settings_file.h"
#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"
#include "ui/accessibility.h"
#include "ui/commands.h"
#include "ui/file_notices.h"
#include "ui/keyboard.h"

namespace quorvale::test {
namespace {

// Three pairs side by side: three moves, the last one clears the board.
const std::array<const char*, 10> kThreePairs = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "001122........."};

class CountingForm : public TGameForm {
 public:
  using TGameForm::TGameForm;
  void GameEnded(const GameOutcome& outcome) override {
    TGameForm::GameEnded(outcome);
    outcomes.push_back(outcome);
  }
  std::vector<GameOutcome> outcomes;
};

// A window that keeps its game in game.sav, in the fixture's folder.
class SavedGameWindow : public ::testing::Test {
 public:
  SavedGameWindow() {
    f.DestroyForm();
    f.settings.AdvancedMode = false;  // columns close to the left: the pairs stay at column 1
    Open();
  }
  ~SavedGameWindow() override { Close(); }

  // A window as a fresh start of the program opens it.
  void Open() {
    form = std::make_unique<CountingForm>(
        f.game, f.settings,
        FormServices{f.platform, f.sound, f.dialogs, {}, {}, kSavedGameFile, listeners, &notices});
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
  // A running game on kThreePairs, as the new-game command leaves one. The
  // board comes from a board file, so the saved game proves itself against it.
  void PlayThreePairs() {
    std::filesystem::create_directories("boards");
    std::ofstream file("boards/pairs.brd", std::ios::binary);
    for (const char* row : kThreePairs) {
      for (const char* c = row; *c != 0; ++c) file << (*c == '.' ? '.' : static_cast<char>(*c + 1));
      file << "\r\n";
    }
    file.close();
    // The cells the file leaves as they were: empty. Put there unseen, so
    // whatever game stood before goes without a word.
    f.game.BeginGame({.from = Game::NewDeal::From::Position,
                      .position = PositionOf(kThreePairs),
                      .hidden = true},
                     f.settings.Difficulty);
    f.game.SetBoardSource("pairs");
    f.game.BeginGame({}, f.settings.Difficulty);
    form->FormPaint();
  }
  // What the file holds once the window's save of the last command is done.
  bool Saved() const {
    if (form) form->Keeper().Wait();
    return std::filesystem::exists(kSavedGameFile);
  }
  GameSnapshot SavedGame() const {
    if (form) form->Keeper().Wait();
    const auto s = LoadSavedGame(f.game.BoardSource(), kSavedGameFile);
    EXPECT_TRUE(s.has_value());
    return s.value_or(GameSnapshot{});
  }

  // What the window told the player since the last call: the timer's tick tells what is due.
  Log Told() {
    form->Keeper().Wait();
    f.log.clear();
    form->Timer1Timer();
    Log told;
    for (const std::string& line : f.log)
      if (line.starts_with("Message ")) told.push_back(line);
    return told;
  }

  FormFixture f;
  SaveNotices notices;
  std::vector<GameListener*> listeners;  // heard by the windows Open makes
  std::unique_ptr<CountingForm> form;
};

TEST_F(SavedGameWindow, EachMoveUndoAndRedoIsSavedAndTheEndRemovesTheFile) {
  PlayThreePairs();
  EXPECT_FALSE(Saved());  // nothing played yet
  const struct {
    const char* step;
    std::function<void()> act;
    int undoTop, redoTop;
  } steps[] = {
      {"move", [&] { Click(CellCentre(1, 10)); }, 2, 2},
      {"undo", [&] { Key(Qt::Key_U); }, 1, 2},
      {"redo", [&] { Key(Qt::Key_Y, Qt::ControlModifier); }, 2, 2},
      {"second move", [&] { Click(CellCentre(1, 10)); }, 3, 3},
      {"hint",
       [&] {
         f.platform.answerYes = true;  // "Use a hint?"
         Key(Qt::Key_H);
       },
       3, 3},  // the mark is kept at once
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    ASSERT_TRUE(Saved());
    const GameSnapshot saved = SavedGame();
    EXPECT_EQ(saved, f.game.Snapshot());
    EXPECT_EQ(saved.UndoTop, s.undoTop);
    EXPECT_EQ(saved.RedoTop, s.redoTop);
    EXPECT_EQ(saved.HintUsed, s.step == std::string("hint"));
  }
  // Pointer moves never write: the file stays as the last command left it.
  std::filesystem::remove(kSavedGameFile);
  form->TrackPointer(CellCentre(1, 10).x(), CellCentre(1, 10).y());
  EXPECT_FALSE(Saved());

  Click(CellCentre(1, 10));  // the last pair: the board is cleared
  ASSERT_TRUE(f.game.GameOver());
  EXPECT_FALSE(Saved());
  ASSERT_EQ(form->outcomes.size(), 1u);
  EXPECT_EQ(form->outcomes[0].kind, GameOutcome::Kind::Finished);
  Close();
  EXPECT_FALSE(Saved());  // a finished game is not kept at close
}

TEST_F(SavedGameWindow, AGameLeftAtCloseIsOfferedAndContinuedByCOrAClickOrATapOnTheSplash) {
  enum class By { Key, Click, Tap };
  for (const By by : {By::Key, By::Click, By::Tap}) {
    SCOPED_TRACE(by == By::Key ? "C" : by == By::Click ? "click" : "tap");
    PlayThreePairs();
    Click(CellCentre(1, 10));
    Key(Qt::Key_U);
    f.game.UseHint();
    const GameSnapshot left = f.game.Snapshot();
    Close();
    ASSERT_EQ(SavedGame(), left);

    Open();
    ASSERT_TRUE(form->Keeper().OfferedGame().has_value());
    EXPECT_EQ(*form->Keeper().OfferedGame(), left);
    EXPECT_EQ(form->Keeper().ContinueText(),
              QStringLiteral("C or a click here: continue, 0 points"));
    // A screen reader hears the offer with the splash's own words.
    InstallAccessibility();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Description), GameStatus(*form) + QStringLiteral("\n") +
                                                          form->Keeper().ContinueText() +
                                                          QStringLiteral("\nD: today's board"));
    form->FormPaint();
    EXPECT_TRUE(form->View().SplashShown);
    // The offer is on the picture.
    const QImage shown =
        form->Picture().WindowDC.image.copy(kSplashLeft, kSplashTop, kSplashWidth, kSplashHeight);
    EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32),
              form->Picture().SplashDC.image.convertToFormat(QImage::Format_RGB32));

    if (by == By::Key) {
      Key(Qt::Key_C);
    } else if (by == By::Click) {
      Click(QPoint(200, 150));
    } else {
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
      static QPointingDevice* screen =
          QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
      auto touch = QTest::touchEvent(form.get(), screen);
      touch.press(0, QPoint(200, 150)).commit();
      touch.release(0, QPoint(200, 150)).commit();
    }
    EXPECT_FALSE(f.game.GameOver());
    EXPECT_FALSE(form->View().SplashShown);
    EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
    EXPECT_EQ(window->text(QAccessible::Description), QString());  // a game runs
    EXPECT_EQ(f.game.Snapshot(), left);                            // board, history, hint mark
    EXPECT_TRUE(form->outcomes.empty());                           // the same game goes on
    EXPECT_EQ(SavedGame(), left);
    // A second C changes nothing.
    Key(Qt::Key_C);
    EXPECT_EQ(f.game.Snapshot(), left);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.game.UndoTop(), 2);
  }
}

// A deal nobody moved in is nothing to continue: it is not kept at close nor
// offered at the next start, and today's board then asks nothing. A game
// undone back to its deal has moves to redo, and is kept.
TEST_F(SavedGameWindow, AnUntouchedDealIsNeitherKeptNorOffered) {
  const struct {
    const char* what;
    std::function<void()> play;
    bool kept;
  } cases[] = {
      {"dealt only", [] {}, false},
      {"dealt, with a hint",
       [&] {
         f.platform.answerYes = true;  // "Use a hint?"
         Key(Qt::Key_H);
       },
       false},
      {"a move undone",
       [&] {
         Click(CellCentre(1, 10));
         Key(Qt::Key_U);
       },
       true},
      {"a move", [&] { Click(CellCentre(1, 10)); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayThreePairs();
    c.play();
    Close();
    EXPECT_EQ(Saved(), c.kept);
    Open();
    EXPECT_EQ(form->Keeper().OfferedGame().has_value(), c.kept);
    EXPECT_EQ(form->OfferText().isEmpty(), !c.kept);
    // Today's board deals at once where nothing is on offer.
    f.log.clear();
    f.platform.answerYes = false;
    Key(Qt::Key_D);
    const bool asked = std::any_of(f.log.begin(), f.log.end(),
                                   [](const std::string& l) { return l.starts_with("Ask"); });
    EXPECT_EQ(asked, c.kept);
    EXPECT_EQ(f.game.GameOver(), c.kept);
    // "Are you sure?" as ever while a game runs, moves made or not.
    if (!c.kept) {
      f.log.clear();
      Key(Qt::Key_N);
      EXPECT_EQ(f.log.front(), "Ask New game: Are you sure? [owned]");
    }
    std::filesystem::remove(kSavedGameFile);
    Close();
    Open();
  }
}

// A game.sav of an untouched deal (kept by an earlier version) is not offered,
// and goes.
TEST_F(SavedGameWindow, AnUntouchedDealInTheFileIsNotOffered) {
  PlayThreePairs();
  ASSERT_TRUE(WriteSavedGame(f.game.Snapshot(), kSavedGameFile).error == 0);
  Close();
  Open();
  EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
  EXPECT_FALSE(Saved());
}

TEST_F(SavedGameWindow, ANewGameInsteadOfTheSavedOneIsAskedForAndOnlyAYesGivesThatOneUp) {
  const struct {
    const char* name;
    const char* caption;
    std::function<void(SavedGameWindow&)> deal;
  } ways[] = {
      {"N", "New game", [](SavedGameWindow& t) { t.Key(Qt::Key_N); }},
      {"new game button", "New game", [](SavedGameWindow& t) { t.Click(QPoint(120, 350)); }},
      {"Ctrl+G", "New game",
       [](SavedGameWindow& t) {
         t.form->Actions().AskBoardNumber = [](int32_t) { return std::optional<int32_t>(5); };
         t.Key(Qt::Key_G, Qt::ControlModifier);
       }},
      {"Options dealing for another difficulty and mode", "Options",
       [](SavedGameWindow& t) {
         // Options reports a change of the rules on "Ok"; the command deals.
         t.f.dialogs.rulesChange = true;
         t.f.dialogs.whileShown = [&t] {
           t.f.settings.Difficulty = "hard";
           t.f.settings.AdvancedMode = true;
         };
         t.Key(Qt::Key_O);
         t.f.dialogs.rulesChange = false;
         t.f.dialogs.whileShown = nullptr;
       }},
  };
  for (const auto& way : ways) {
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(way.name) + (yes ? ", Yes" : ", No"));
      PlayThreePairs();
      Click(CellCentre(1, 10));
      f.game.UseHint();
      const GameSnapshot left = f.game.Snapshot();
      Close();
      Open();
      ASSERT_TRUE(form->Keeper().OfferedGame().has_value());
      f.log.clear();
      f.platform.answerYes = yes;
      // A new game is a random deal, not the hinted board of the file again.
      if (yes) f.game.SetBoardSource("random");

      way.deal(*this);
      const std::string question = std::string("Ask ") + way.caption +
                                   ": This ends your unfinished game. Start a new one? [owned] "
                                   "[No default]";
      EXPECT_EQ(std::count(f.log.begin(), f.log.end(), question), 1);
      EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                              [](const std::string& l) { return l.starts_with("Ask"); }),
                1);
      if (!yes) {
        // Still on offer, with the rules it was dealt for, and still on disk.
        EXPECT_TRUE(f.game.GameOver());
        EXPECT_TRUE(form->View().SplashShown);
        ASSERT_TRUE(form->Keeper().OfferedGame().has_value());
        EXPECT_EQ(*form->Keeper().OfferedGame(), left);
        EXPECT_TRUE(form->outcomes.empty());
        EXPECT_EQ(f.settings.Difficulty, "easy");
        EXPECT_FALSE(f.settings.AdvancedMode);
        EXPECT_EQ(SavedGame(), left);
        Key(Qt::Key_C);
        EXPECT_FALSE(f.game.GameOver());
        EXPECT_EQ(f.game.Snapshot(), left);
        continue;
      }
      EXPECT_FALSE(f.game.GameOver());
      EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
      ASSERT_EQ(form->outcomes.size(), 1u);
      const GameOutcome& o = form->outcomes[0];
      EXPECT_EQ(o.kind, GameOutcome::Kind::Discarded);
      EXPECT_EQ(o.difficulty, "easy");
      EXPECT_EQ(o.score, 0);
      EXPECT_TRUE(o.hinted);
      EXPECT_FALSE(Saved());
      f.settings.Difficulty = "easy";
      f.settings.AdvancedMode = false;
    }
  }
}

TEST_F(SavedGameWindow, AGameCountsAsStartedAtItsFirstMoveAndOnlyOnce) {
  StatisticsStore store;
  store.Load();
  StatisticsCounter counter(store, f.game);
  listeners = {&counter};
  Close();
  Open();
  const auto row = [&] { return store.Figures().rows[0]; };  // easy, normal
  const auto started = [&] { return row().started; };

  // Finished: started at the first move, not again by undo, redo or the end.
  PlayThreePairs();
  EXPECT_EQ(started(), 0);
  Click(CellCentre(1, 10));
  EXPECT_EQ(started(), 1);
  std::ostringstream bytes;
  bytes << std::ifstream(store.Path(), std::ios::binary).rdbuf();
  const auto saved = ParseStatistics(bytes.str());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->rows[0].started, 1);  // on disk at once
  Key(Qt::Key_U);
  Key(Qt::Key_Y, Qt::ControlModifier);
  Click(CellCentre(1, 10));
  Click(CellCentre(1, 10));
  ASSERT_TRUE(f.game.GameOver());
  EXPECT_EQ(started(), 1);
  EXPECT_EQ(row().finished, 1);
  EXPECT_EQ(row().cleared, 1);

  // Given up after a move: started once. Given up before any: started at its end.
  f.platform.answerYes = true;
  PlayThreePairs();
  Click(CellCentre(1, 10));
  EXPECT_EQ(started(), 2);
  Key(Qt::Key_N);
  EXPECT_EQ(started(), 2);
  Key(Qt::Key_N);
  EXPECT_EQ(started(), 3);

  // Left at close and continued: counted in the first session only.
  PlayThreePairs();
  Click(CellCentre(1, 10));
  EXPECT_EQ(started(), 4);
  Close();
  Open();
  Key(Qt::Key_C);
  ASSERT_FALSE(form->View().SplashShown);
  Click(CellCentre(1, 10));
  Click(CellCentre(1, 10));
  ASSERT_TRUE(f.game.GameOver());
  EXPECT_EQ(started(), 4);
  EXPECT_EQ(row().finished, 2);

  // A hint takes the game out of the started ones when it ends.
  PlayThreePairs();
  Click(CellCentre(1, 10));
  f.game.UseHint();
  EXPECT_EQ(started(), 5);
  Key(Qt::Key_N);
  EXPECT_EQ(started(), 4);
  EXPECT_EQ(row().hinted, 1);
  EXPECT_TRUE(row().Consistent());
  listeners.clear();
  Close();
}

TEST_F(SavedGameWindow, ASaveThatCannotBeUsedIsSetAsideToldOnceAndTheSplashStaysPlain) {
  Close();
  std::ofstream(kSavedGameFile, std::ios::binary) << "Quorvale saved game 1\ndifficulty easy\n";
  Open();
  EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
  EXPECT_TRUE(form->View().SplashNote.isEmpty());
  EXPECT_FALSE(Saved());
  EXPECT_TRUE(std::filesystem::exists(std::string(kSavedGameFile) + kSetAsideSuffix));
  EXPECT_EQ(Told(), (Log{"Message Quorvale: game.sav was damaged and has been set aside as "
                         "game.sav.bad. [error] [owned]"}));
  EXPECT_TRUE(Told().empty());
  Key(Qt::Key_C);
  EXPECT_TRUE(form->View().SplashShown);
}

// A save that fails is told once over the game, which goes on; told again
// only after the file was saved once more and then failed anew.
TEST_F(SavedGameWindow, AFailedSaveIsToldOnceUntilTheFileSavesAgain) {
  PlayThreePairs();
  // A folder in the file's place: no save can replace it.
  const auto block = [] {
    std::filesystem::remove_all(kSavedGameFile);
    std::filesystem::create_directories(std::string(kSavedGameFile) + "/x");
  };
  const auto unblock = [] { std::filesystem::remove_all(kSavedGameFile); };
  const std::string failed = "Message Quorvale: game.sav could not be saved: ";
  block();
  Click(CellCentre(1, 10));
  Log told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].starts_with(failed)) << told[0];
  EXPECT_EQ(f.game.UndoTop(), 2);  // play went on
  Key(Qt::Key_U);
  EXPECT_TRUE(Told().empty());  // failing again: nothing more

  unblock();
  Key(Qt::Key_Y, Qt::ControlModifier);  // saved again
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(SavedGame(), f.game.Snapshot());
  block();
  Click(CellCentre(1, 10));
  told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].starts_with(failed)) << told[0];
  unblock();
}

// config.cfg is written as the window goes, with the window's place. When
// that fails, the player hears of it once the window is gone (the program
// tells what is due then), in words that promise no further try.
TEST_F(SavedGameWindow, ASettingsFileTheCloseCouldNotWriteIsToldAsTheGameCloses) {
  Close();
  std::filesystem::create_directories(std::string(kSettingsFile) + "/x");  // nothing replaces it
  form = std::make_unique<CountingForm>(
      f.game, f.settings,
      FormServices{f.platform,
                   f.sound,
                   f.dialogs,
                   {},
                   [this](const Settings& s, int32_t left, int32_t top) {
                     notices.Saved(kSettingsFile, SaveSettings(s, left, top).error);
                   },
                   kSavedGameFile,
                   listeners,
                   &notices});
  FormTestAccess::Timer(*form).stop();
  Close();
  f.log.clear();
  TellFileNotices(notices, f.platform, nullptr, NoticeTime::AtClose);
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_TRUE(
      f.log[0].starts_with("Message Quorvale: config.cfg could not be saved as the game "
                           "closed: "))
      << f.log[0];
  EXPECT_TRUE(f.log[0].ends_with(". [error]")) << f.log[0];  // no window owns it
  std::filesystem::remove_all(kSettingsFile);
}

}  // namespace
}  // namespace quorvale::test
