// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three dialogs on offscreen widgets: what each button, box and list does
// to the settings, the game, the sound and records.dat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/enter_form.h"
#include "dialogs/record_form.h"
#include "dialogs/setup_form.h"
#include "game/game.h"
#include "game/random.h"
#include "game/snapshot.h"
#include "platform/platform.h"
#include "records/exact_names.h"
#include "records/records_file.h"
#include "settings/settings.h"
#include "ui/board_number_dialog.h"
#include "ui/game_dialogs.h"

namespace quorvale {
namespace {

// A file that cannot be opened gives the same empty string as an empty file, so a test that
// compares two readings must know the file was there to begin with.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Runs `act` on the dialog once its modal loop is running, then exec()s it.
// A watchdog closes every modal window if the test forgets to, so a broken
// dialog fails the test instead of hanging the suite.
int ExecWith(QDialog& dialog, const std::function<void()>& act) {
  // The zero delay only queues the action; it runs on the first turn of the event loop, which is
  // the one exec() starts below. With the dialog as context, the call is dropped if the dialog is
  // destroyed first.
  QTimer::singleShot(0, &dialog, act);
  // The watchdog is a local, so it dies when exec() returns and cannot fire into a later test. Its
  // 5000 ms cover the whole session, including dialogs opened from inside it.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    ADD_FAILURE() << "a modal dialog was left open";
    while (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  watchdog.start(5000);
  return dialog.exec();
}

// Acts on `dialog` as soon as it shows, from inside whatever modal loop runs.
QPointer<QTimer> WhenShown(QWidget& dialog, std::function<void()> act) {
  // As a child of the dialog the timer goes away with it, so the captured reference cannot outlive
  // the widget. It looks once a millisecond and does nothing until the dialog is visible.
  auto* poll = new QTimer(&dialog);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &dialog, act = std::move(act)] {
    if (!dialog.isVisible()) return;
    // The timer is stopped before the action, because the action may open another modal loop in
    // which it would tick again and run the action twice. It is not deleted on the spot, since the
    // running lambda, with its captured action, belongs to its connection.
    poll->deleteLater();
    poll->stop();
    act();
  });
  poll->start(1);
  // The returned pointer turns null once the timer is deleted, so a caller may delete it whether
  // or not the action ever ran.
  return poll;
}

// What the dialogs asked of the sound module and the main window.
struct Recorder {
  // Music and effect calls share one list, so a test can check their order as well as their
  // number.
  std::vector<std::string> calls;
  // The hooks capture this recorder by address, so it has to outlive the dialog that holds them.
  // In the fixtures below it is a base class member, destroyed after the derived class's dialogs.
  TOptions::MusicHooks Music() {
    return {[this] { calls.push_back("start music"); }, [this] { calls.push_back("stop music"); }};
  }
  std::function<void(int)> Effects() {
    return [this](int e) { calls.push_back("effect " + std::to_string(e)); };
  }
  // Entries are compared whole, so counting "effect 1" does not pick up "effect 11".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

// Common ground for the dialog fixtures: settings, a game that draws nothing, a main window at a
// known place and a records.dat path in a temporary folder. Derived fixtures call this SetUp
// first, because their dialogs take the path and the main window from it.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath("records.dat").toStdString();
    mainWindow_.setGeometry(277, 128, 400, 400);
  }

  // A table whose every section reads "<section>-<entry>" / points 100 - 10*(e-1).
  RecordTable SampleTable() const {
    RecordTable t;
    for (int s = 1; s <= kSections; ++s) {
      for (int e = 1; e <= kEntries; ++e) {
        t.Name(s, e) = std::to_string(s) + "-" + std::to_string(e);
        // The points fall from 100 at entry 1 to 10 at entry 10, so a label's text tells which row
        // it came from, just as a name like "3-10" tells the section and the entry.
        t.Points(s, e) = std::to_string(100 - 10 * (e - 1));
      }
    }
    return t;
  }
  // The table goes through the program's own writer, so the file has the format the dialogs read.
  // Nothing is put on disk until a test or fixture calls this.
  void WriteTable(const RecordTable& t) { WriteRecords(t, random_, path_); }

  Settings settings_;
  // The generator is fed a constant, so that what is dealt does not vary from run to run.
  Random random_{[] { return 12345u; }};
  NullView view_;
  // Members are initialised in the order they are declared, so the settings, the random numbers
  // and the view have to stand above the game that is built from them.
  Game game_{settings_, random_, view_};
  Recorder rec_;
  QWidget mainWindow_;
  QTemporaryDir dir_;
  std::string path_;
};

// ---------------------------------------------------------------- Options

class OptionsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    options_ = std::make_unique<TOptions>(settings_, game_, rec_.Music(), &mainWindow_);
    options_->Prepare(
        [this] {
          // The callback stands in for the main window: it counts the request and deals at once.
          // It reads the difficulty from the settings when called, so a new choice must be stored
          // there before the dialog calls it.
          ++gamesStarted_;
          game_.BeginGame({}, settings_.Difficulty);
        },
        settings_.WindowLeft, settings_.WindowTop);
  }
  void TearDown() override { options_->hide(); }

  // Shows the dialog, lets `act` play with it, then presses `button`.
  void Session(const std::function<void()>& act, QPushButton* TOptions::*button) {
    // The action and the click both run inside the modal loop. The button has to be one that
    // closes the dialog, as ExecWith returns only after that; it is passed as a member pointer so
    // a test can name Ok or Cancel.
    ExecWith(*options_, [&] {
      act();
      QTest::mouseClick((*options_).*button, Qt::LeftButton);
    });
  }
  void Pick(int index) {  // what the drop-down does when the player picks an item
    // Setting the index from code does not emit activated(), which Qt keeps for the user's own
    // choice, so the signal is sent by hand. Index 0 is "easy", 2 is "hard" and 3 is "expert".
    options_->difficult->setCurrentIndex(index);
    emit options_->difficult->activated(index);
  }
  // A game going on, a move into it, at 77 points.
  void StartGameInProgress() {
    GameSnapshot s;
    s.Difficulty = "easy";
    // Both tops are 2, in step with the two boards and two scores below. The second entry is the
    // current one, which is why the score reads 77 after Resume.
    s.UndoTop = s.RedoTop = 2;
    PlayColors position;
    // Rows above the last get kWallColor. The last row is coloured in runs of three: columns 1 to
    // 3 give 0, columns 4 to 6 give 1, columns 7 to 9 give 2, and column 10 would start again at
    // 0.
    for (int x = 1; x <= kPlayCols; ++x)
      for (int y = 1; y <= kPlayRows; ++y)
        position.At(x, y) = y < kPlayRows ? kWallColor : static_cast<uint8_t>((x - 1) / 3 % 3);
    s.Boards = {position, position};
    s.Scores = {0, 77};
    game_.Resume(s);
  }

  std::unique_ptr<TOptions> options_;
  int gamesStarted_ = 0;
};

TEST_F(OptionsTest, ControlsShowTheSettingsAndOkUntouchedChangesNothing) {
  // The settings are changed after the dialog was built but before it is shown, so the test also
  // proves that the controls are filled at the showing. Music and horizontal animation stay on,
  // which puts both checked and unchecked boxes under test.
  settings_.Difficulty = "hard";
  settings_.AdvancedMode = false;
  settings_.SoundOn = false;
  settings_.VertAnimation = false;
  settings_.BossKey = false;
  const Settings before = settings_;
  Session(
      [&] {
        EXPECT_EQ(options_->difficult->currentText(), "hard");
        EXPECT_FALSE(options_->alignment->isChecked());
        EXPECT_FALSE(options_->soundbox->isChecked());
        EXPECT_TRUE(options_->musicbox->isChecked());
        EXPECT_FALSE(options_->AnimVertBox->isChecked());
        EXPECT_TRUE(options_->AnimHorisBox->isChecked());
        EXPECT_FALSE(options_->BossBox->isChecked());
        // Setting the advanced box from code ran its handler; the showing cleared it after.
        EXPECT_FALSE(options_->RulesChanged);
      },
      &TOptions::BOk);
  EXPECT_EQ(settings_.Difficulty, before.Difficulty);
  EXPECT_EQ(settings_.AdvancedMode, before.AdvancedMode);
  EXPECT_EQ(settings_.SoundOn, before.SoundOn);
  EXPECT_EQ(settings_.MusicOn, before.MusicOn);
  EXPECT_EQ(settings_.VertAnimation, before.VertAnimation);
  EXPECT_EQ(settings_.HorizAnimation, before.HorizAnimation);
  EXPECT_EQ(settings_.BossKey, before.BossKey);
  EXPECT_EQ(gamesStarted_, 0);
  // Filling the music box from code must not reach the music hooks; an entry here would mean that
  // merely opening the dialog touched the sound.
  EXPECT_TRUE(rec_.calls.empty());
}

TEST_F(OptionsTest, BackgroundSoundFollowsItsBoxAtOnceAndStaysAfterCancel) {
  Session(
      [&] {
        options_->musicbox->click();
        EXPECT_FALSE(settings_.MusicOn);
        // Checked while the dialog is still open: the hook runs on the click itself and does not
        // wait for Ok. The same list after the session shows that Cancel neither undoes the stop
        // nor repeats it.
        EXPECT_EQ(rec_.calls, std::vector<std::string>{"stop music"});
      },
      &TOptions::BCancel);
  EXPECT_FALSE(settings_.MusicOn);
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"stop music"});

  // The next showing starts from the new state; checking the box starts the sound.
  Session(
      [&] {
        EXPECT_FALSE(options_->musicbox->isChecked());
        options_->musicbox->click();
      },
      &TOptions::BOk);
  EXPECT_TRUE(settings_.MusicOn);
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"stop music", "start music"}));
}

TEST_F(OptionsTest, RulesChangedBackToTheOldRulesStartNoGame) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // Both cases touch a rule and end where they began, at "easy" with the advanced mode on. The
  // second case also relies on the first one having left the settings that way.
  const Case cases[] = {
      {"hard, then easy again", [this] { Pick(2), Pick(0); }},
      {"advanced box twice",
       [this] { options_->alignment->click(), options_->alignment->click(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session(
        [&] {
          c.act();
          // The flag stays up after the second change, although the values are back. With
          // gamesStarted_ still 0 after Ok, this pins that a touched control alone is no reason to
          // deal; the rules must really differ.
          EXPECT_TRUE(options_->RulesChanged);
        },
        &TOptions::BOk);
    EXPECT_EQ(settings_.Difficulty, "easy");
    EXPECT_TRUE(settings_.AdvancedMode);
    EXPECT_EQ(gamesStarted_, 0);
    // A fresh showing starts with the flag down, so the touches of an earlier session do not count
    // against this one.
    Session([&] { EXPECT_FALSE(options_->RulesChanged); }, &TOptions::BCancel);
  }
}

TEST_F(OptionsTest, CancelDiscardsEveryChangeButTheMusic) {
  Session(
      [&] {
        Pick(3);
        options_->alignment->click();
        options_->soundbox->click();
        options_->AnimVertBox->click();
        options_->BossBox->click();
      },
      &TOptions::BCancel);
  EXPECT_EQ(settings_.Difficulty, "easy");
  EXPECT_TRUE(settings_.AdvancedMode);
  EXPECT_TRUE(settings_.SoundOn);
  EXPECT_TRUE(settings_.VertAnimation);
  EXPECT_TRUE(settings_.BossKey);
  EXPECT_EQ(gamesStarted_, 0);
  // The controls still held the discarded choices when the dialog closed, so a second showing is
  // needed to see that they are filled from the settings again.
  Session(
      [&] {
        EXPECT_EQ(options_->difficult->currentText(), "easy");
        EXPECT_TRUE(options_->alignment->isChecked());
      },
      &TOptions::BCancel);
}

TEST_F(OptionsTest, TheCloseBoxActsAsCancel) {
  // There is no button to press here, so the test uses ExecWith directly; close() ends the modal
  // loop the way the title bar's box does.
  ExecWith(*options_, [&] {
    Pick(1);
    options_->close();
  });
  EXPECT_EQ(settings_.Difficulty, "easy");
  EXPECT_EQ(gamesStarted_, 0);
}

TEST_F(OptionsTest, SoundAnimationAndBossAreAppliedAndTheGameGoesOn) {
  StartGameInProgress();
  // The undo depth and the corner cell are copied before the session, so a new deal or a cleared
  // history would show as a difference afterwards.
  const int undoTop = game_.UndoTop();
  TCell corner = game_.Cell(1, 10);
  Session(
      [&] {
        options_->soundbox->click();
        options_->AnimVertBox->click();
        options_->AnimHorisBox->click();
        options_->BossBox->click();
      },
      &TOptions::BOk);
  EXPECT_FALSE(settings_.SoundOn);
  EXPECT_FALSE(settings_.VertAnimation);
  EXPECT_FALSE(settings_.HorizAnimation);
  EXPECT_FALSE(settings_.BossKey);
  EXPECT_EQ(gamesStarted_, 0);
  EXPECT_EQ(game_.Score(), 77);
  EXPECT_EQ(game_.UndoTop(), undoTop);
  EXPECT_EQ(game_.Cell(1, 10).Color, corner.Color);
  EXPECT_FALSE(game_.GameOver());
}

TEST_F(OptionsTest, ADifficultyChangeMidGameDealsANewGameWithoutAsking) {
  StartGameInProgress();
  Session([&] { Pick(3); }, &TOptions::BOk);
  EXPECT_EQ(settings_.Difficulty, "expert");
  EXPECT_EQ(gamesStarted_, 1);
  EXPECT_EQ(game_.Score(), 0);
  EXPECT_FALSE(game_.GameOver());
  // A fresh game has one board in its history, where the resumed one had two, so this tells a new
  // deal from a game whose score was merely reset.
  EXPECT_EQ(game_.UndoTop(), 1);
  EXPECT_FALSE(options_->RulesChanged);
  // Six colours are dealt for "expert"; three for the "easy" board it replaced.
  bool sawColour5 = false;
  // Colours count from 0, so colour 5 is the sixth and a three-colour board with 0 to 2 cannot
  // hold it. Finding it also shows that "expert" was in the settings before the callback dealt the
  // board.
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) sawColour5 |= game_.Cell(x, y).Color == 5;
  EXPECT_TRUE(sawColour5);
}

TEST_F(OptionsTest, AnAdvancedModeChangeAfterTheGameEndedStartsANewGame) {
  ASSERT_TRUE(game_.GameOver());  // the splash state after start
  Session([&] { options_->alignment->click(); }, &TOptions::BOk);
  EXPECT_FALSE(settings_.AdvancedMode);
  EXPECT_EQ(gamesStarted_, 1);
  EXPECT_FALSE(game_.GameOver());
}

TEST_F(OptionsTest, AnUnknownDifficultyShowsNoItemAndBecomesEmptyOnARulesChange) {
  // Difficulty names are matched with their case, so "Hard" is not "hard" and nothing is selected.
  // The rules change then makes Ok store the list's current text, which is empty when no item is
  // selected.
  settings_.Difficulty = "Hard";
  Session(
      [&] {
        EXPECT_EQ(options_->difficult->currentIndex(), -1);
        options_->alignment->click();
      },
      &TOptions::BOk);
  EXPECT_EQ(settings_.Difficulty, "");
  EXPECT_FALSE(settings_.AdvancedMode);
  EXPECT_EQ(gamesStarted_, 1);
}

TEST_F(OptionsTest, ReturnOrEnterClicksTheFocusedButtonOnly) {
  struct Case {
    const char* name;
    std::function<QWidget*(TOptions&)> focus;  // empty: where the showing put it
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int result;  // -1: the dialog stays open
  };
  const Case cases[] = {
      {"Return on the Ok it opens with", nullptr, Qt::Key_Return, Qt::NoModifier,
       QDialog::Accepted},
      {"keypad Enter on Ok", nullptr, Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
      {"Return on Cancel", [](TOptions& o) { return o.BCancel; }, Qt::Key_Return, Qt::NoModifier,
       QDialog::Rejected},
      {"Ctrl+Return on Ok", nullptr, Qt::Key_Return, Qt::ControlModifier, -1},
      {"Return on a check box", [](TOptions& o) { return o.soundbox; }, Qt::Key_Return,
       Qt::NoModifier, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A round that ends with Ok leaves the sound off, so it is switched on again to give the next
    // round the same start.
    settings_.SoundOn = true;
    bool stayedOpen = false;
    const int result = ExecWith(*options_, [&] {
      options_->soundbox->setChecked(false);  // seen in the settings only if Ok ran
      if (c.focus) c.focus(*options_)->setFocus();
      QWidget* focused = options_->focusWidget();
      if (!c.focus) {
        EXPECT_EQ(focused, options_->BOk);
      }
      QTest::keyClick(focused, c.key, c.mods);
      // Visibility is noted before Cancel is clicked, since that click hides the dialog too. A
      // case that expects -1 needs the click to end the modal loop, and its result is not
      // compared, as it comes from Cancel and not from the key.
      stayedOpen = options_->isVisible();
      if (stayedOpen) options_->BCancel->click();
    });
    EXPECT_EQ(stayedOpen, c.result == -1);
    if (c.result != -1) {
      EXPECT_EQ(result, c.result);
    }
    // The box was cleared in every round, so the setting is off exactly when Ok stored it. Return
    // on Cancel, for example, gives Rejected and leaves the sound on.
    EXPECT_EQ(settings_.SoundOn, c.result != QDialog::Accepted);
  }
}

TEST_F(OptionsTest, ALaterShowingWithAnUnknownDifficultyKeepsTheListsSelection) {
  settings_.Difficulty = "hard";
  // The first showing selects "hard" in the list. The unknown name afterwards matches no item and
  // leaves that selection alone, unlike a first showing, where nothing has been selected yet and
  // the index is -1.
  Session([] {}, &TOptions::BCancel);
  settings_.Difficulty = "Expert";  // hand-edited config.cfg
  Session([&] { EXPECT_EQ(options_->difficult->currentText(), "hard"); }, &TOptions::BCancel);
  EXPECT_EQ(settings_.Difficulty, "Expert");
}

TEST_F(OptionsTest, FirstShowingIsCentredLaterOnesOpenWhereItWasLeft) {
  EXPECT_EQ(options_->pos(), QPoint(277 + 25, 128 + 120));  // Prepare's place, until shown
  QPoint centred;
  Session([&] { centred = options_->frameGeometry().topLeft(); }, &TOptions::BCancel);
  const QSize outer = options_->frameGeometry().size();
  // The outer size is measured, not assumed, because the frame depends on the platform. Without a
  // frame the 219 by 367 dialog would stand at 277 + 90 and 128 + 16, the halves being cut to
  // whole pixels.
  EXPECT_EQ(centred, QPoint(277 + (400 - outer.width()) / 2, 128 + (400 - outer.height()) / 2));

  // Three showings are needed: one to centre the dialog, one to move it, and one to see that the
  // moved place wins although the main window has moved as well.
  Session([&] { options_->move(40, 30); }, &TOptions::BCancel);  // the player drags it
  mainWindow_.move(600, 500);  // the main window moves too: no re-centring
  QPoint reopened;
  Session([&] { reopened = options_->pos(); }, &TOptions::BOk);
  EXPECT_EQ(reopened, QPoint(40, 30));
}

TEST(DialogPlacement, CentredPlaceIsRaisedToZeroWhenNegative) {
  // Half the difference in size is added to the main window's corner: (400 - 219) / 2 is 90 and
  // (400 - 367) / 2 is 16 in whole numbers.
  EXPECT_EQ(TFixedDialog::CentredPlace({277, 128, 400, 400}, {219, 367}),
            QPoint(277 + 90, 128 + 16));
  // Truncation toward zero on a negative half-difference.
  EXPECT_EQ(TFixedDialog::CentredPlace({10, 10, 400, 400}, {431, 300}), QPoint(0, 60));
  // The limit applies to the finished sum and to each axis by itself: -300 + 67 is -233 and
  // becomes 0, while -50 + 90 is 40 and stays.
  EXPECT_EQ(TFixedDialog::CentredPlace({-300, -50, 400, 400}, {266, 219}), QPoint(0, 40));
}

// Under a window manager the frame is known only after the first centring;
// the dialog is centred again on its real outer size unless it was moved.
TEST(DialogPlacement, RecentredOnceTheFrameIsKnownUnlessMoved) {
  const QRect main(277, 128, 400, 400);
  const QPoint placed = TFixedDialog::CentredPlace(main, {219, 367});  // client size only
  ASSERT_EQ(placed, QPoint(367, 144));
  // The frame makes the dialog 221 by 390, so the right place shifts from (367, 144) to 277 + 89 =
  // 366 and 128 + 5 = 133.
  const QPoint centred(277 + (400 - 221) / 2, 128 + (400 - 390) / 2);
  struct Case {
    const char* name;
    QRect frame, client;
    std::optional<QPoint> want;
  };
  // Window managers differ in whether a requested place means the frame's corner or the client's.
  // In the first row the frame stands at (367, 144), in the second the client does, and both count
  // as not moved. In the third neither does, so there is no new place.
  const Case cases[] = {
      {"frame kept at the place", {367, 144, 221, 390}, {368, 166, 219, 367}, centred},
      {"client kept at the place", {366, 122, 221, 390}, {367, 144, 219, 367}, centred},
      {"dragged by the player", {40, 30, 221, 390}, {41, 52, 219, 367}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TFixedDialog::RecentredPlace(main, c.frame, c.client, placed), c.want);
  }
}

TEST(DialogPlacement, OffsetPlacesStayInTheIntRange) {
  EXPECT_EQ(OffsetPlace(277, 70), 347);
  EXPECT_EQ(OffsetPlace(-100, 25), -75);
  // The plain sum would pass the largest int by 110, and signed overflow is undefined in C++, so
  // the result has to stop at the limit. The next line asks the same at the lower end.
  EXPECT_EQ(OffsetPlace(INT32_MAX - 10, 120), INT32_MAX);
  EXPECT_EQ(OffsetPlace(INT32_MIN, -5), INT32_MIN);
}

// Every dialog is a fixed window of the game's own: the desktop learns that
// it belongs to the game's window (X11's WM_TRANSIENT_FOR, Wayland's
// xdg_toplevel parent come from the transient parent), and it offers no
// minimise or maximise button.
TEST(DialogLook, FixedSizesCaptionsOnlyACloseBoxAndTransientForTheGame) {
  Settings settings;
  Random random;
  NullView view;
  Game game(settings, random, view);
  QWidget mainWindow;
  mainWindow.setGeometry(277, 128, 400, 400);
  // The window has to be shown first: a widget has no window handle until its native window
  // exists, and the transient parent is compared with that handle below.
  mainWindow.show();
  TOptions options(settings, game, {}, &mainWindow);
  Trecords records(settings, {}, &mainWindow);
  // The new-record dialog takes the records dialog by reference, so the latter is declared first
  // and destroyed last.
  Tenter enter(settings, random, records, &mainWindow);
  BoardNumberDialog boardNumber(7, "easy", false, &mainWindow);
  const struct {
    QDialog* dialog;
    const char* caption;
    QSize client;
  } cases[] = {
      {&options, "Options", {219, 367}},
      {&records, "Records", {266, 219}},
      {&enter, "New Record!", {272, 137}},
      {&boardNumber, "Board number", {BoardNumberDialog::kWidth, BoardNumberDialog::kHeight}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.dialog->windowTitle(), c.caption);
    EXPECT_EQ(c.dialog->size(), c.client);
    // Equal minimum and maximum sizes are what make the window fixed; the size alone would still
    // allow it to be resized.
    EXPECT_EQ(c.dialog->minimumSize(), c.client);
    EXPECT_EQ(c.dialog->maximumSize(), c.client);
    const Qt::WindowFlags flags = c.dialog->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(c.dialog->isWindow());
    EXPECT_EQ(c.dialog->parentWidget(), &mainWindow);
    // The transient parent is looked at once the dialog is up, from inside its loop, and reject()
    // then ends that loop. ExecWith gets an empty action and serves for its loop and its watchdog.
    WhenShown(*c.dialog, [&] {
      EXPECT_EQ(c.dialog->windowHandle()->transientParent(), mainWindow.windowHandle());
      c.dialog->reject();
    });
    ExecWith(*c.dialog, [] {});
  }
  EXPECT_EQ(options.findChild<QPushButton*>("BOk")->geometry(), QRect(56, 336, 75, 25));
  // A control's geometry is relative to its parent, so the parent's object name is checked as
  // well: it tells which group box holds the control.
  EXPECT_EQ(options.findChild<QCheckBox*>("BossBox")->parentWidget()->objectName(), "fchs");
  EXPECT_EQ(enter.findChild<QLineEdit*>("winner")->text(), "Anonymous");
  EXPECT_EQ(enter.findChild<QPushButton*>("Cancel")->parentWidget()->objectName(), "Note");
}

// ---------------------------------------------------------------- Message boxes

// Runs `act` on the first message box that shows, from inside its modal loop.
void WhenBoxShows(QObject& context, std::function<void(QMessageBox&)> act) {
  // The box is created inside the platform call, so there is no widget to watch beforehand. The
  // timer asks for the active modal widget at each tick and waits while that is missing, hidden or
  // not a message box.
  auto* poll = new QTimer(&context);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    // The action has to close the box, because the platform call that opened it returns only then,
    // and no watchdog runs here.
    act(*box);
  });
  poll->start(1);
}

// The real boxes: an owned one stands over its owner's window, and Enter
// answers a question with Yes (the hint's question relies on it), Escape with No.
TEST(MessageBoxes, OwnedBoxesAreTransientForTheOwnerAndEnterAnswersYes) {
  QWidget owner;
  owner.setGeometry(277, 128, 400, 400);
  owner.show();
  QtPlatform platform;
  struct Case {
    int key;
    bool yes;
  };
  for (const Case& c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Escape, false}}) {
    // The action is set up before the question is asked, since AskYesNo blocks until the box is
    // answered.
    WhenBoxShows(owner, [&](QMessageBox& box) {
      EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
      QTest::keyClick(&box, static_cast<Qt::Key>(c.key));
    });
    EXPECT_EQ(platform.AskYesNo("Use a hint? This game will then not be recorded.", "Hint", &owner),
              c.yes);
  }
  // A question whose Yes loses a game: Enter answers No.
  for (const bool enter : {true, false}) {
    WhenBoxShows(owner, [&](QMessageBox& box) {
      EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
      // Enter takes the default button, No, and gives false. The second round clicks Yes to show
      // that true can still be reached, so the expected answer is the opposite of the flag.
      if (enter)
        QTest::keyClick(&box, Qt::Key_Return);
      else
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(platform.AskYesNoDefaultNo("This ends your unfinished game. Start a new one?",
                                         "New game", &owner),
              !enter);
  }
  WhenBoxShows(owner, [&](QMessageBox& box) {
    EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
    box.accept();
  });
  platform.ShowMessage("File I/O error...", "Error!", Platform::Icon::None, &owner);
}

// ---------------------------------------------------------------- Records

class RecordsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    records_ = std::make_unique<Trecords>(settings_, rec_.Effects(), &mainWindow_, path_);
  }
  void TearDown() override { records_->hide(); }

  // Places count from 1 as on the screen, while the label arrays count from 0.
  QString Name(int place) const { return records_->record[place - 1]->text(); }
  QString Points(int place) const { return records_->points[place - 1]->text(); }
  void Pick(int index) {
    records_->difficult->setCurrentIndex(index);
    emit records_->difficult->activated(index);
  }

  std::unique_ptr<Trecords> records_;
};

TEST_F(RecordsTest, OpensOnTheDifficultyAndSwitchingRereadsTheFileOnly) {
  RecordTable table = SampleTable();
  table.Name(1, 2) = "";  // an empty name shows as an empty label
  WriteTable(table);
  settings_.Difficulty = "hard";
  records_->show();
  EXPECT_EQ(records_->difficult->currentText(), "hard");
  EXPECT_EQ(Name(1), "3-1");
  EXPECT_EQ(Points(1), "100");
  EXPECT_EQ(Name(10), "3-10");
  EXPECT_EQ(Points(10), "10");

  // The dialog is open on "hard" while section 1 changes on disk. Picking "easy" must then show
  // "Changed", which could not appear if the table had been kept from the showing.
  table.Name(1, 1) = "Changed";  // someone writes the file while the dialog is open
  WriteTable(table);
  Pick(0);
  EXPECT_EQ(Name(1), "Changed");
  EXPECT_EQ(Name(2), "");
  EXPECT_EQ(Points(2), "90");
  // The list here only chooses what to look at. The player's difficulty stays "hard", and the next
  // showing returns to it whatever was picked last.
  EXPECT_EQ(settings_.Difficulty, "hard");

  records_->hide();
  records_->show();
  EXPECT_EQ(records_->difficult->currentText(), "hard");
  EXPECT_EQ(Name(1), "3-1");
}

TEST_F(RecordsTest, ReturnOnTheOkItOpensWithClosesIt) {
  const int result = ExecWith(*records_, [&] {
    // If this check fails it leaves the lambda with the dialog still open, and the watchdog in
    // ExecWith then closes it.
    ASSERT_EQ(records_->focusWidget(), records_->BClose);
    QTest::keyClick(records_->focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(records_->isVisible());
}

TEST_F(RecordsTest, NamesAreDecodedFromWindows1251AndNeverReadAsMarkup) {
  RecordTable table = SampleTable();
  table.Name(1, 1) = "\xC8\xE2\xE0\xED";  // "Иван" in Windows-1251
  table.Name(1, 2) = "<b>bold</b> & co";
  // Passing the value through an integer would turn it into "-12", so the leading zero shows that
  // the stored text is used.
  table.Points(1, 3) = "-012";  // shown as stored, not reformatted
  WriteTable(table);
  records_->show();
  EXPECT_EQ(Name(1), QString::fromUtf8("Иван"));
  EXPECT_EQ(Name(2), "<b>bold</b> & co");
  // The label's text() reads the same whether or not it is drawn as markup, so the format is
  // checked too. Left at Qt's automatic format, the name could show in bold without its tags.
  EXPECT_EQ(records_->record[1]->textFormat(), Qt::PlainText);
  EXPECT_EQ(Points(3), "-012");
}

TEST_F(RecordsTest, EffectElevenAtEveryShowingOnlyWithSoundOn) {
  WriteTable(SampleTable());
  records_->show();
  records_->hide();
  records_->show();
  records_->hide();
  EXPECT_EQ(rec_.Count("effect 11"), 2);
  settings_.SoundOn = false;
  records_->show();
  EXPECT_EQ(rec_.Count("effect 11"), 2);
  // The total equals the effect's own count, so the showings asked for no other sound.
  EXPECT_EQ(rec_.calls.size(), 2u);
}

TEST_F(RecordsTest, AnUnknownDifficultyOrAMissingFileGivesEmptyLabels) {
  WriteTable(SampleTable());
  records_->show();  // fill the labels first, so clearing them is seen
  records_->hide();
  settings_.Difficulty = "Hard";
  records_->show();
  EXPECT_EQ(records_->difficult->currentIndex(), -1);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(Name(i), "");
    EXPECT_EQ(Points(i), "");
  }
  records_->hide();
  settings_.Difficulty = "easy";
  // The file goes while the labels hold nothing, and the difficulty is a known one again, so the
  // empty labels now come from the missing table and not from an unmatched name.
  std::remove(path_.c_str());
  records_->show();
  EXPECT_EQ(Name(1), "");
  EXPECT_EQ(Points(10), "");
  EXPECT_EQ(rec_.Count("effect 11"), 3);  // the sound plays anyway
}

// ---------------------------------------------------------------- New record

class EnterTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    records_ = std::make_unique<Trecords>(settings_, rec_.Effects(), &mainWindow_, path_);
    enter_ = std::make_unique<Tenter>(settings_, random_, *records_, &mainWindow_, path_);
    RecordTable table = SampleTable();
    // Section 1, the one for "easy", gets two entries of 90 so that a tie can be tested, and a
    // last entry of 20 as the score to beat.
    const char* pts[] = {"100", "90", "90", "80", "70", "65", "60", "40", "30", "20"};
    for (int e = 1; e <= kEntries; ++e) table.Points(1, e) = pts[e - 1];
    WriteTable(table);
  }

  // Plays a finished game's end: types `name` and presses Enter (or Cancel),
  // then closes the records dialog if it comes up. Returns whether the
  // new-record dialog showed at all.
  bool FinishGame(int32_t score, const QString& name, bool cancel = false) {
    bool shown = false;
    // CheckNewRecord blocks while its dialog is open, so the whole play is arranged beforehand.
    // The name on offer is read before it is overwritten.
    QPointer<QTimer> poll = WhenShown(*enter_, [&] {
      shown = true;
      offered_ = enter_->winner->text();
      enter_->winner->setText(name);
      if (cancel) {
        QTest::mouseClick(enter_->Cancel, Qt::LeftButton);
      } else {
        // The records dialog follows once the name is entered, so its watcher has to be in place
        // before the click on Enter, which may not return until that dialog is closed.
        WhenShown(*records_, [&] {
          recordsShown_ = true;
          EXPECT_FALSE(enter_->isVisible());
          recordsFirstName_ = records_->record[0]->text();
          QTest::mouseClick(records_->BClose, Qt::LeftButton);
        });
        QTest::mouseClick(enter_->BEnter, Qt::LeftButton);
      }
    });
    enter_->CheckNewRecord(score);
    // A timer left waiting would write through a reference to a local variable of this call the
    // next time the dialog shows. After a normal run the pointer is null or the timer is spent,
    // and deleting it does no harm.
    delete poll;  // still there when the dialog never showed
    return shown;
  }

  std::unique_ptr<Trecords> records_;
  std::unique_ptr<Tenter> enter_;
  QString offered_;
  bool recordsShown_ = false;
  QString recordsFirstName_;
};

TEST_F(EnterTest, ScoresEnterAtTheirPlaceAndOnlyTheirSectionChanges) {
  const RecordTable before = ReadRecords(path_);
  struct Case {
    int32_t score;
    int place;  // 0: no record
    std::vector<std::string> points;
  };
  // A score goes in before the first entry it beats, and a tie goes below its equals: 90 lands at
  // place 4, after 100, 90 and 90, and the old last entry drops out. At the bottom 21 beats 20,
  // but a second 20 is no record.
  const Case cases[] = {
      {90, 4, {"100", "90", "90", "90", "80", "70", "65", "60", "40", "30"}},
      {101, 1, {"101", "100", "90", "90", "80", "70", "65", "60", "40", "30"}},
      {21, 10, {"100", "90", "90", "80", "70", "65", "60", "40", "30", "21"}},
      {20, 0, {"100", "90", "90", "80", "70", "65", "60", "40", "30", "20"}},
      {-5, 0, {"100", "90", "90", "80", "70", "65", "60", "40", "30", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    WriteTable(before);
    // The bytes are read after the table is written anew, so the comparison below shows whether
    // the file was touched at all in a round without a record.
    const std::string file = FileBytes(path_);
    recordsShown_ = false;
    EXPECT_EQ(FinishGame(c.score, "Zed"), c.place != 0);
    const RecordTable after = ReadRecords(path_);
    if (c.place == 0) {
      EXPECT_EQ(FileBytes(path_), file);
      EXPECT_FALSE(recordsShown_);
      continue;
    }
    EXPECT_EQ(enter_->Place, c.place);
    EXPECT_TRUE(recordsShown_);
    for (int e = 1; e <= kEntries; ++e) {
      EXPECT_EQ(after.Points(1, e), c.points[e - 1]) << "entry " << e;
      // Names have to move together with their points: those above the new place stay, those below
      // come from one entry higher. With 90 at place 4, entry 5 holds the former fourth name,
      // "1-4".
      const std::string name = e < c.place    ? before.Name(1, e)
                               : e == c.place ? "Zed"
                                              : before.Name(1, e - 1);
      EXPECT_EQ(after.Name(1, e), name) << "entry " << e;
    }
    for (int s = 2; s <= kSections; ++s)
      for (int e = 1; e <= kEntries; ++e) {
        EXPECT_EQ(after.Name(s, e), before.Name(s, e));
        EXPECT_EQ(after.Points(s, e), before.Points(s, e));
      }
  }
}

TEST_F(EnterTest, TheRecordsDialogShowsTheNewTableWithItsSound) {
  EXPECT_TRUE(FinishGame(101, "Winner"));
  EXPECT_TRUE(recordsShown_);
  EXPECT_EQ(recordsFirstName_, "Winner");
  EXPECT_EQ(rec_.Count("effect 11"), 1);
}

TEST_F(EnterTest, CancelAndTheCloseBoxWriteNothingAndShowNoRecords) {
  const std::string file = FileBytes(path_);
  EXPECT_TRUE(FinishGame(500, "Nobody", /*cancel=*/true));
  EXPECT_EQ(FileBytes(path_), file);
  EXPECT_FALSE(recordsShown_);

  WhenShown(*enter_, [&] { enter_->close(); });
  enter_->CheckNewRecord(500);
  EXPECT_EQ(FileBytes(path_), file);
  // No sound was asked for, which also shows that neither way of cancelling opened the records
  // dialog, since that would have played effect 11.
  EXPECT_TRUE(rec_.calls.empty());
}

TEST_F(EnterTest, ReturnOrKeypadEnterInTheNameFieldEntersWithAnyModifier) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier},
      {Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier},
      {Qt::Key_Enter, Qt::KeypadModifier},
  };
  // Plain names, not a structured binding: clang 14 cannot capture those in a lambda.
  for (const auto& press : keys) {
    const Qt::Key key = press.first;
    const Qt::KeyboardModifiers mods = press.second;
    SCOPED_TRACE(key);
    recordsShown_ = false;
    WhenShown(*enter_, [&] {
      enter_->winner->setText("Keys");
      WhenShown(*records_, [&] {
        recordsShown_ = true;
        QTest::keyClick(records_->BClose, Qt::Key_Space);
      });
      QTest::keyClick(enter_->winner, key, mods);
      // If the key did not enter the name, the dialog would keep CheckNewRecord from returning, so
      // the test reports it and closes the dialog itself.
      if (enter_->isVisible()) {
        ADD_FAILURE() << "the key left the dialog open";
        enter_->reject();
      }
    });
    enter_->CheckNewRecord(1000);
    EXPECT_TRUE(recordsShown_);
    EXPECT_EQ(ReadRecords(path_).Name(1, 1), "Keys");
  }
  // Other keys are typing, not entering.
  EXPECT_FALSE(enter_->winnerKeyDown(Qt::Key_A));
}

TEST_F(EnterTest, ReturnOnAFocusedCancelCancels) {
  const std::string file = FileBytes(path_);
  // Enter counts as the answer in the name field, but with the focus on Cancel the same key must
  // press that button. The score of 500 would have been a record, so the unchanged file is due to
  // the cancelling.
  WhenShown(*enter_, [&] {
    enter_->Cancel->setFocus();
    QTest::keyClick(enter_->Cancel, Qt::Key_Return);
    if (enter_->isVisible()) {
      ADD_FAILURE() << "Return left the dialog open";
      enter_->reject();
    }
  });
  enter_->CheckNewRecord(500);
  EXPECT_EQ(FileBytes(path_), file);
  EXPECT_FALSE(recordsShown_);
  EXPECT_FALSE(enter_->isVisible());
}

TEST_F(EnterTest, TheNameFieldOffersTheLastNameAndKeepsThirtyCharacters) {
  FinishGame(101, "Ann");
  EXPECT_EQ(offered_, "Anonymous");
  // The name is 45 characters long, "Bob" and 42 times x. The table keeps the first 30, while the
  // field offers all 45 next time. The scores rise from 101 to 103, so each name lands at place 1,
  // where it is read back.
  const QString longName = QString(45, QChar('x')).replace(0, 3, "Bob");
  FinishGame(102, longName);
  EXPECT_EQ(offered_, "Ann");
  EXPECT_EQ(ReadRecords(path_).Name(1, 1), longName.left(30).toStdString());
  FinishGame(103, "");
  EXPECT_EQ(offered_, longName);
  EXPECT_EQ(ReadRecords(path_).Name(1, 1), "");
}

TEST_F(EnterTest, TypedNamesAreStoredInTheirClosestWindows1251FormAndShownAsTyped) {
  FinishGame(101, QString::fromUtf8("Иван é😀\x1a!"));
  // Letters the code page lacks lose their marks or are left out; a control
  // character is dropped; never a "?".
  EXPECT_EQ(ReadRecords(path_).Name(1, 1), "\xC8\xE2\xE0\xED e!");
  // The dialog shows the accent and the emoji that the table's code page cannot hold, so this text
  // comes from the exact names kept beside the table. The control character is missing from both.
  EXPECT_EQ(recordsFirstName_, QString::fromUtf8("Иван é😀!"));
}

TEST_F(EnterTest, TheExactNameFollowsItsRowAndGivesWayWhenTheRowChanges) {
  FinishGame(95, QString::fromUtf8("Jürgen"));   // place 2
  FinishGame(101, QString::fromUtf8("Łukasz"));  // place 1; Jürgen moves to 3
  records_->LoadRecords("easy");
  EXPECT_EQ(records_->record[0]->text(), QString::fromUtf8("Łukasz"));
  EXPECT_EQ(records_->record[2]->text(), QString::fromUtf8("Jürgen"));
  // Edited elsewhere: Jürgen's points changed, so his row shows what is stored.
  RecordTable table = ReadRecords(path_);
  // An exact name counts only while its row still matches. Going from 95 to 96 breaks the match
  // for this row alone, which falls back to the stored "Jurgen", while the first row keeps its
  // own.
  table.Points(1, 3) = "96";
  WriteTable(table);
  records_->LoadRecords("easy");
  EXPECT_EQ(records_->record[0]->text(), QString::fromUtf8("Łukasz"));
  EXPECT_EQ(records_->record[2]->text(), QStringLiteral("Jurgen"));
}

// records.dat refused the new record (read-only): names.dat stays as it was,
// so the two still describe the same table and no row falls back to its
// stored name.
TEST_F(EnterTest, ARecordThatCouldNotBeStoredLeavesTheNamesAsTheyWere) {
  FinishGame(95, QString::fromUtf8("Jürgen"));  // place 2
  const std::string names = ExactNamesPathBeside(path_);
  const std::string namesBefore = FileBytes(names), recordsBefore = FileBytes(path_);
  // A missing file would read as an empty string, and the later comparison would then pass without
  // proving anything.
  ASSERT_FALSE(namesBefore.empty());
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  FinishGame(101, QString::fromUtf8("Łukasz"));  // would be place 1
  ::chmod(path_.c_str(), 0644);
  EXPECT_EQ(FileBytes(path_), recordsBefore);
  EXPECT_EQ(FileBytes(names), namesBefore);
  // The first name is still at place 2, index 1, with its umlaut, so the table and the exact names
  // agree after the refused write.
  records_->LoadRecords("easy");
  EXPECT_EQ(records_->record[1]->text(), QString::fromUtf8("Jürgen"));
}

TEST_F(EnterTest, TheNameTypedLastIsOfferedAfterARestart) {
  FinishGame(101, QString::fromUtf8("Hélène"));
  // A second dialog on the same path plays the restart. The name is already in the field after
  // construction, without a showing.
  Tenter restarted(settings_, random_, *records_, &mainWindow_, path_);
  EXPECT_EQ(restarted.winner->text(), QString::fromUtf8("Hélène"));
}

TEST_F(EnterTest, AnUnknownDifficultyMakesNoRecord) {
  // The capital letter makes the difficulty unknown, so there is no section to enter the score in.
  // Even a score above the whole table opens no dialog and leaves the file alone.
  settings_.Difficulty = "Easy";
  const std::string file = FileBytes(path_);
  EXPECT_FALSE(FinishGame(100000, "Zed"));
  EXPECT_EQ(FileBytes(path_), file);
}

// ---------------------------------------------------------------- Wiring

struct SoundRecorder : SoundControl {
  // One list for all calls keeps their order, in the same wording as Recorder, but recorded behind
  // the SoundControl interface that GameDialogs is given.
  std::vector<std::string> calls;
  void InitSound() override { calls.push_back("init"); }
  void PlayEffect(int effect) override { calls.push_back("effect " + std::to_string(effect)); }
  void StartBackgroundSound() override { calls.push_back("start music"); }
  void StopBackgroundSound() override { calls.push_back("stop music"); }
  void ShutdownSound() override { calls.push_back("shutdown"); }
};

class GameDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The dialogs read records.dat from the working folder.
    oldDir_ = QDir::currentPath();
    // The working folder has to change before the table is written or a dialog is built, because
    // the dialogs made by GameDialogs get no path from the test.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    WriteTable(SampleTable());
    dialogs_.Create(mainWindow_, 277, 128);
  }
  void TearDown() override {
    // The dialogs are destroyed while the main window and the temporary folder still exist, and
    // before the old working folder is restored.
    dialogs_.Free();
    QDir::setCurrent(oldDir_);
  }

  SoundRecorder sound_;
  StatisticsStore statistics_;
  // The dialogs are built on the sound and statistics members, so those are declared above them
  // and destroyed after them.
  GameDialogs dialogs_{settings_, game_, random_, sound_, statistics_};
  QString oldDir_;
};

// None is built at the start (the window shows sooner); each is built on its
// first use, at the place it waits at until its first showing centres it.
TEST_F(GameDialogsTest, DialogsAreBuiltOnFirstUseAndWaitAtTheirPlacesUntilFirstShown) {
  EXPECT_FALSE(dialogs_.AnyBuilt());
  // Asking for a dialog is what builds it, so the check that none exists has to come first. The
  // places are fixed offsets from (277, 128): the options dialog waits at (302, 248), the records
  // dialog at (347, 218).
  EXPECT_EQ(dialogs_.Options().pos(), QPoint(277 + 25, 128 + 120));
  EXPECT_EQ(dialogs_.Records().pos(), QPoint(277 + 70, 128 + 90));
  EXPECT_EQ(dialogs_.Enter().pos(), QPoint(277 + 70, 128 + 120));
}

TEST_F(GameDialogsTest, OptionsReportsARulesChangeAndMovesTheMusicThroughTheSeam) {
  ASSERT_TRUE(game_.GameOver());
  WhenShown(dialogs_.Options(), [&] {
    dialogs_.Options().alignment->click();
    dialogs_.Options().BOk->click();
  });
  // The result says whether the rules changed. Unlike in OptionsTest, no game is dealt on the way,
  // so the game is still over afterwards and starting one is left to the caller.
  EXPECT_TRUE(dialogs_.ShowOptions());
  EXPECT_TRUE(game_.GameOver());  // the caller deals, not the dialog

  WhenShown(dialogs_.Options(), [&] {
    // Two clicks bring the box back to where it was, yet both take effect at once, so the stop and
    // the start are both recorded while the result stays false.
    dialogs_.Options().musicbox->click();
    dialogs_.Options().musicbox->click();
    dialogs_.Options().BOk->click();
  });
  EXPECT_FALSE(dialogs_.ShowOptions());  // the rules stayed as they were
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"stop music", "start music"}));
}

TEST_F(GameDialogsTest, TheRecordsSoundGoesThroughTheSeamOnlyWithSoundOn) {
  for (bool on : {true, false}) {
    settings_.SoundOn = on;
    WhenShown(dialogs_.Records(), [&] { dialogs_.Records().BClose->click(); });
    dialogs_.ShowRecords();
  }
  EXPECT_EQ(sound_.calls, std::vector<std::string>{"effect 11"});
  // TearDown frees the dialogs once more after this, so Free also has to work when nothing is
  // built.
  dialogs_.Free();
  EXPECT_FALSE(dialogs_.AnyBuilt());
}

}  // namespace
}  // namespace quorvale
