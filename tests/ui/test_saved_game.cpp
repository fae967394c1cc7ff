// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the unfinished game: when the game is saved and its file
// removed, the splash's offer, C and a click on the splash continuing it, and
// a new game instead giving it up.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <optional>

#include "settings/saved_game_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/accessibility.h"
#include "ui/commands.h"
#include "ui/keyboard.h"
#include "ui/saved_game_keeper.h"

namespace quorvale::test {
namespace {

// Three pairs side by side: three moves, the last one clears the board.
const std::array<const char*, 10> kThreePairs = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "001122........."};

class CountingForm : public TGameForm {
 public:
  using TGameForm::TGameForm;
  void GameEnded(const GameOutcome& outcome) override { outcomes.push_back(outcome); }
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
        f.game, f.settings, FormServices{f.platform, f.sound, f.dialogs, {}, {}, kSavedGameFile});
    form->Timer1.stop();
  }
  void Close() {
    form.reset();
    f.game.AttachView(f.noView);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
    QApplication::sendEvent(form.get(), &press);
  }
  void Click(QPoint p) {
    form->TrackPointer(p.x(), p.y());
    form->FormMouseDown(Qt::LeftButton);
    form->FormMouseUp(p.x(), p.y());
  }
  // A running game on kThreePairs, as the new-game command leaves one.
  void PlayThreePairs() {
    SetBoard(f.game, kThreePairs);
    form->FormPaint();
  }
  // What the file holds once the window's save of the last command is done.
  bool Saved() const {
    if (form) form->Keeper().Wait();
    return std::filesystem::exists(kSavedGameFile);
  }
  GameSnapshot SavedGame() const {
    if (form) form->Keeper().Wait();
    const auto s = LoadSavedGame(f.settings, "random", kSavedGameFile);
    EXPECT_TRUE(s.has_value());
    return s.value_or(GameSnapshot{});
  }

  FormFixture f;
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

TEST_F(SavedGameWindow, AGameLeftAtCloseIsOfferedAndContinuedByCOrAClickOnTheSplash) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "C" : "click");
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
    EXPECT_EQ(window->text(QAccessible::Description),
              GameStatus(*form) + QStringLiteral("\n") + form->Keeper().ContinueText());
    form->FormPaint();
    EXPECT_TRUE(form->draw.SplashShown);
    // The offer is on the picture.
    const QImage shown =
        form->draw.WindowDC.image.copy(kSplashLeft, kSplashTop, kSplashWidth, kSplashHeight);
    EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32),
              form->draw.SplashDC.image.convertToFormat(QImage::Format_RGB32));

    if (byKey)
      Key(Qt::Key_C);
    else
      Click(QPoint(200, 150));
    EXPECT_FALSE(f.game.GameOver());
    EXPECT_FALSE(form->draw.SplashShown);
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

TEST_F(SavedGameWindow, ANewGameInsteadOfTheSavedOneGivesThatOneUp) {
  const struct {
    const char* name;
    std::function<void(SavedGameWindow&)> deal;
  } ways[] = {
      {"N", [](SavedGameWindow& t) { t.Key(Qt::Key_N); }},
      {"new game button", [](SavedGameWindow& t) { t.Click(QPoint(120, 350)); }},
      {"Ctrl+G",
       [](SavedGameWindow& t) {
         t.form->Actions().AskBoardNumber = [](int32_t) { return std::optional<int32_t>(5); };
         t.Key(Qt::Key_G, Qt::ControlModifier);
       }},
      {"Options dealing for another difficulty",
       [](SavedGameWindow& t) {
         // Options reports a change of the rules on "Ok"; the command deals.
         t.f.dialogs.rulesChange = true;
         t.Key(Qt::Key_O);
         t.f.dialogs.rulesChange = false;
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    PlayThreePairs();
    Click(CellCentre(1, 10));
    f.game.UseHint();
    Close();
    Open();
    ASSERT_TRUE(form->Keeper().OfferedGame().has_value());

    way.deal(*this);
    EXPECT_FALSE(f.game.GameOver());
    EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
    ASSERT_EQ(form->outcomes.size(), 1u);
    const GameOutcome& o = form->outcomes[0];
    EXPECT_EQ(o.kind, GameOutcome::Kind::Discarded);
    EXPECT_EQ(o.difficulty, "easy");
    EXPECT_EQ(o.score, 0);
    EXPECT_TRUE(o.hinted);
    EXPECT_FALSE(Saved());
  }
}

TEST_F(SavedGameWindow, ASaveThatCannotBeUsedIsSetAsideAndTheSplashStaysPlain) {
  Close();
  std::ofstream(kSavedGameFile, std::ios::binary) << "Quorvale saved game 1\ndifficulty easy\n";
  Open();
  EXPECT_FALSE(form->Keeper().OfferedGame().has_value());
  EXPECT_TRUE(form->draw.SplashNote.isEmpty());
  EXPECT_FALSE(Saved());
  EXPECT_TRUE(std::filesystem::exists(std::string(kSavedGameFile) + kSetAsideSuffix));
  Key(Qt::Key_C);
  EXPECT_TRUE(form->draw.SplashShown);
}

}  // namespace
}  // namespace quorvale::test
