// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepad play: the button table, the player's buttons and their file, a held
// direction's repeat, SDL's events from a virtual controller, and the window
// played and its dialogs worked from one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <csignal>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/commands.h"
#include "ui/gamepad.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/pad_map.h"
#include "ui/pad_play.h"
#include "ui/player_keys.h"

namespace quorvale::test {
namespace {

using B = PadButton;

// Matches a whole entry only, so a logged line that merely contains the text does not count.
bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// Ten rows of fifteen cells, with fifteen boxes in the bottom row as five groups of three. The
// counts in the window tests follow from this: taking one group leaves 12 of the 15 boxes.
const std::array<const char*, 10> kBottomRow = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "000111222333444"};

// ---- the table ----------------------------------------------------------------------

TEST(PadTable, EveryCommandHasItsOwnInputOnButtonsEveryPadHas) {
  // The d-pad, the four face buttons, Back, Start, the stick presses, the
  // shoulders and the triggers: what an Xbox-style pad and a handheld all have.
  const std::set<B> common = {B::A,
                              B::B,
                              B::X,
                              B::Y,
                              B::Back,
                              B::Start,
                              B::LeftStick,
                              B::RightStick,
                              B::LeftShoulder,
                              B::RightShoulder,
                              B::DpadUp,
                              B::DpadDown,
                              B::DpadLeft,
                              B::DpadRight,
                              B::RightTrigger};
  // Grows as the table is walked, so each input is compared with those of the commands before it.
  // A clash is reported at the later of the two commands.
  std::vector<PadInput> seen;
  for (const CommandInfo& info : CommandTable()) {
    const std::optional<PadInput> input = DefaultPadInput(info.command);
    // Has to stop the test: the lines below dereference the optional.
    ASSERT_TRUE(input) << info.id;
    // Looks at the button alone, not at the left trigger flag. The left trigger is missing from
    // the set because it serves as the modifier, so a command given it as its button would fail
    // here.
    EXPECT_TRUE(common.contains(input->button)) << info.id;
    // Compares the whole input, so B and left trigger + B count as two. Undo and Help rely on
    // that.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), *input), 0) << info.id << " shares its button";
    EXPECT_TRUE(PadInputs().contains(*input)) << info.id << " is not offered in the Keys dialog";
    seen.push_back(*input);
  }
}

// Pins the exact defaults of twelve commands, where the test above only asks that each command has
// an input of its own.
TEST(PadTable, TheButtonsAsked) {
  struct Case {
    Command command;
    PadInput input;
  };
  for (const Case& c : {
           Case{Command::Left, {B::DpadLeft}},
           Case{Command::Right, {B::DpadRight}},
           Case{Command::Up, {B::DpadUp}},
           Case{Command::Down, {B::DpadDown}},
           Case{Command::Remove, {B::A}},
           Case{Command::Undo, {B::B}},
           Case{Command::Redo, {B::Y}},
           Case{Command::Hint, {B::X}},
           Case{Command::UndoAll, {B::LeftShoulder}},
           Case{Command::RedoAll, {B::RightShoulder}},
           Case{Command::NewGame, {B::Start}},
           Case{Command::Options, {B::Back}},
       })
    EXPECT_EQ(DefaultPadInput(c.command), c.input) << InfoOf(c.command).id;
}

TEST(PadTable, TextsReadBackAndNothingElseReads) {
  // The buttons file stores these texts, so an input that did not read back as itself would be
  // lost or changed on the next load.
  for (const PadInput& input : PadInputs())
    EXPECT_EQ(PadInputFromText(PadInputText(input)), input) << PadInputText(input);
  EXPECT_EQ(PadInputText({B::DpadUp, true}), "lt+dpad_up");
  // Each text breaks one rule: nothing at all, the prefix without a button, the left trigger used
  // as a button, a capital, a doubled prefix, a trailing space, an unknown prefix, half a name,
  // two buttons.
  for (const char* text : {"", "lt+", "left_trigger", "lt+left_trigger", "A", "lt+lt+a", "a ",
                           "rt+a", "dpad", "lt+a+b"})
    EXPECT_FALSE(PadInputFromText(text)) << text;
  EXPECT_EQ(PadInputName({B::DpadUp, true}), QStringLiteral("Left trigger + D-pad up"));
}

TEST(PadRepeat, OnceAtThePressThenAfterTheDelayAtTheRateNeverInABurst) {
  // A delay of 400 and a rate of 50, in the same unit as the times passed to Press and Due.
  HeldRepeat held(400, 50);
  // Nothing is held yet, so nothing is due.
  EXPECT_FALSE(held.Due(0));
  held.Press(1000);
  struct Step {
    int64_t now;
    bool due;
  };
  // The steps share one object and must stay in this order, because a true answer moves the next
  // due time on. The press at 1000 makes 1400 the first, then 1450 and 1500. The one step at 2500
  // stands for the twenty due times from 1550 to 2500, and the next comes at 2550.
  for (const Step& s : {Step{1000, false}, Step{1399, false}, Step{1400, true}, Step{1401, false},
                        Step{1449, false}, Step{1450, true}, Step{1500, true},
                        // a stall of a second: one step, then the rate again
                        Step{2500, true}, Step{2501, false}, Step{2550, true}})
    EXPECT_EQ(held.Due(s.now), s.due) << s.now;
  held.Release();
  // Long past any due time, so only the release can explain the false.
  EXPECT_FALSE(held.Due(9000));
}

TEST(PadStick, TheFartherAxisWinsOutsideTheDeadZone) {
  struct Case {
    int x, y;
    std::optional<B> direction;
  };
  // The dead zone's edge already counts as a push, and one less on both axes does not. Beyond it
  // the larger magnitude decides: 20000 across and 25000 down gives down. Positive y is down.
  // -32768 is the lowest value of a 16-bit axis and has no positive twin.
  for (const Case& c :
       {Case{0, 0, std::nullopt}, Case{kStickDeadZone - 1, -(kStickDeadZone - 1), std::nullopt},
        Case{kStickDeadZone, 0, B::DpadRight}, Case{-32768, 0, B::DpadLeft},
        Case{0, -20000, B::DpadUp}, Case{0, 32767, B::DpadDown}, Case{20000, 25000, B::DpadDown},
        Case{-25000, 20000, B::DpadLeft}})
    EXPECT_EQ(StickDirection(c.x, c.y), c.direction) << c.x << "," << c.y;
}

// ---- the player's buttons -------------------------------------------------------------

class ButtonMapTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running without a directory.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // The directory is new for each test, so no buttons file exists until the test writes one.
  std::string Path() const { return dir.filePath(QStringLiteral("buttons.cfg")).toStdString(); }
  // Returns "(none)" when the file cannot be opened, which keeps a file never written apart from
  // an empty one.
  std::string FileText() const {
    QFile file(QString::fromStdString(Path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
  }
  QTemporaryDir dir;
};

TEST_F(ButtonMapTest, AButtonAnotherCommandHoldsIsRefusedNamingIt) {
  ButtonsStore store(Path());
  store.Load();
  ButtonMap map(store);
  // B is Undo's default, so the map must refuse it for Remove and carry the holder in the returned
  // change, from which the message is made.
  const ButtonMap::Change taken = map.Set(Command::Remove, {B::B});
  EXPECT_EQ(taken.outcome, ButtonMap::Change::Outcome::Taken);
  EXPECT_EQ(ButtonChangeMessage(taken), QStringLiteral("This button already belongs to \"Undo\"."));
  EXPECT_EQ(map.InputOf(Command::Remove), (PadInput{B::A}));
  EXPECT_EQ(FileText(), "(none)");  // nothing changed, nothing written
  // A command's own button does not count as taken, so setting it again succeeds.
  EXPECT_EQ(map.Set(Command::Remove, {B::A}).outcome, ButtonMap::Change::Outcome::Done);
}

TEST_F(ButtonMapTest, ChangesAreKeptAndReadBackTheGameOwnNotWritten) {
  {
    // The scope ends this store and map before the file is read back, so the second pair can know
    // the changes only from the file.
    ButtonsStore store(Path());
    store.Load();
    ButtonMap map(store);
    // No controller has been connected and no button changed, and either one would make the map
    // shown.
    EXPECT_FALSE(map.Shown());
    ASSERT_EQ(map.Set(Command::Remove, {B::Paddle1}).outcome, ButtonMap::Change::Outcome::Done);
    ASSERT_EQ(map.Clear(Command::Help).outcome, ButtonMap::Change::Outcome::Done);
    EXPECT_EQ(map.CommandOf({B::Paddle1}), Command::Remove);
    EXPECT_FALSE(map.CommandOf({B::A}));  // free now
    // Left trigger + B was Help's default, and clearing the command freed it.
    EXPECT_FALSE(map.CommandOf({B::B, true}));
  }
  // After the header come only the commands that differ from the defaults. A cleared command needs
  // a line of its own, or its default would return on the next load. Help stands first although
  // Remove was changed first.
  EXPECT_EQ(FileText(), "Quorvale buttons 1\nnobutton help\nbutton remove paddle1\n");
  ButtonsStore store(Path());
  ASSERT_EQ(store.Load(), StoredLoad::Read);
  ButtonMap map(store);
  EXPECT_TRUE(map.Shown());  // the player changed them: no controller needed to see them
  EXPECT_EQ(map.InputOf(Command::Remove), (PadInput{B::Paddle1}));
  EXPECT_FALSE(map.InputOf(Command::Help));
  map.RestoreDefaults();
  // Restoring rewrites the file down to its header and does not delete it.
  EXPECT_EQ(FileText(), "Quorvale buttons 1\n");
  EXPECT_EQ(map.InputOf(Command::Help), (PadInput{B::B, true}));
}

TEST_F(ButtonMapTest, TheStoredButtonWinsOverAnotherCommandsOwnAndOtherVersionsAreKept) {
  ButtonsStore store(Path());
  // Fills the store by hand instead of loading a file, before the map is made from it. "teleport"
  // and "warp" name no command of this game and stand for entries another version wrote.
  store.Values() = {{"hint", "a"}, {"teleport", "paddle2"}, {"warp", "lt+y"}};
  ButtonMap map(store);
  EXPECT_EQ(map.InputOf(Command::Hint), (PadInput{B::A}));
  // One input can belong to one command only, so the stored choice for Hint leaves Remove without
  // a button instead of letting both answer to A.
  EXPECT_FALSE(map.InputOf(Command::Remove));  // A went to the hint
  // A change keeps the other version's commands, unless their button is now
  // one of this game's.
  map.Set(Command::Remove, {B::Paddle3});
  // Paddle 2 belongs to no command here, so the entry outlives a change to another command.
  EXPECT_EQ(store.Values().count("teleport"), 1u);
  EXPECT_EQ(store.Values().count("warp"), 0u);  // lt+y is the replay's
}

// ---- SDL's events -----------------------------------------------------------------------

// The pads' inputs as they came, each "lt+a" or "dpad_up*" for a repeat.
class PadEvents : public ::testing::Test {
 protected:
  // The callbacks are in place before Start, so nothing it brings in can go unheard.
  void SetUp() override {
    // Time stands still unless a test moves `now`, which lets the repeat tests step to an exact
    // moment without waiting.
    pads.Clock = [this] { return now; };
    pads.Pressed = [this](PadInput input, bool repeat) {
      got.push_back(PadInputText(input) + (repeat ? "*" : ""));
    };
    pads.Connected = [this] { ++connected; };
    ASSERT_TRUE(pads.Start()) << "SDL's controller subsystem did not open";
  }
  // Polls until `done` holds; SDL hands the events over on a later pump at
  // the latest, so a bounded number of polls is enough.
  bool PollUntil(const std::function<bool()>& done) {
    // At most 200 rounds with a 5 ms wait in each, so a condition that never holds fails after
    // about a second.
    for (int i = 0; i < 200 && !done(); ++i) {
      pads.Poll();
      if (!done()) QTest::qWait(5);  // and hands over what the poll saw
    }
    // Asks once more, so that what the last round delivered still counts.
    return done();
  }
  // Empties the list as it returns it, so the next check sees only inputs that came later.
  std::vector<std::string> Take() { return std::exchange(got, {}); }
  // One poll, and what it saw handed over.
  void Pump() {
    // A poll alone is not enough: what it saw reaches the callbacks through Qt's event loop, which
    // must run afterwards.
    pads.Poll();
    QCoreApplication::processEvents();
  }

  Gamepad pads;
  int64_t now = 0;
  int connected = 0;
  std::vector<std::string> got;
};

TEST_F(PadEvents, AControllerComesAndGoesAndEachButtonArrivesOnce) {
  {
    // The scope unplugs the controller: the pad's end is what brings the count back to 0 below.
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached());
    ASSERT_TRUE(PollUntil([&] { return pads.Controllers() == 1; }));
    EXPECT_EQ(connected, 1);
    pad.Tap(B::A);
    // Held across the next two taps, so both arrive with "lt+", while B comes after the release
    // and arrives plain.
    pad.Set(B::LeftTrigger, true);
    pad.Tap(B::Start);
    pad.Tap(B::DpadUp);
    pad.Set(B::LeftTrigger, false);
    pad.Tap(B::B);
    // Unlike the left trigger, the right one is an input itself. Pressing and releasing it gives
    // one entry, for the press.
    pad.Set(B::RightTrigger, true);
    pad.Set(B::RightTrigger, false);
    const std::vector<std::string> expected = {"a", "lt+start", "lt+dpad_up", "b", "right_trigger"};
    // Waits for at least as many as expected. An extra entry then shows up as a difference in the
    // comparison.
    ASSERT_TRUE(PollUntil([&] { return got.size() >= expected.size(); }));
    EXPECT_EQ(Take(), expected);
    // The left trigger alone is no input.
    pad.Set(B::LeftTrigger, true);
    pad.Set(B::LeftTrigger, false);
    // Y marks the end of the wait. Once it has arrived, the trigger events sent before it have
    // been dealt with, so a lone "y" shows that they gave nothing.
    pad.Tap(B::Y);
    ASSERT_TRUE(PollUntil([&] { return !got.empty(); }));
    EXPECT_EQ(Take(), std::vector<std::string>{"y"});
  }
  EXPECT_TRUE(PollUntil([&] { return pads.Controllers() == 0; }));
}

TEST_F(PadEvents, TheStickAndTheDpadRepeatWhileHeldLikeAnArrowKey) {
  VirtualPad pad;
  ASSERT_TRUE(PollUntil([&] { return pads.Controllers() == 1; }));
  // Fully sideways and past the dead zone, so the stick speaks as the D-pad's right.
  pad.SetStick(30000, 0);
  ASSERT_TRUE(PollUntil([&] { return !got.empty(); }));
  EXPECT_EQ(Take(), std::vector<std::string>{"dpad_right"});
  // The press came with the clock at 0, so 399 is the last moment without a repeat and 400 the
  // first with one.
  now = 399;
  Pump();
  EXPECT_TRUE(got.empty());
  now = 400;
  Pump();
  EXPECT_EQ(Take(), std::vector<std::string>{"dpad_right*"});
  pad.SetStick(3000, 0);  // back inside the dead zone
  now = 5000;
  // Two pumps, since SDL may hand the stick's return over only on the later one.
  Pump();
  Pump();
  EXPECT_TRUE(got.empty());
  // Pressed with the clock at 5000, so the first repeat is due at 5400.
  pad.Set(B::DpadDown, true);
  ASSERT_TRUE(PollUntil([&] { return !got.empty(); }));
  EXPECT_EQ(Take(), std::vector<std::string>{"dpad_down"});
  now = 5400;
  Pump();
  EXPECT_EQ(Take(), std::vector<std::string>{"dpad_down*"});
  pad.Set(B::DpadDown, false);
  // The release is taken in while the clock still stands at 5400. Were the time moved first, the
  // button would still count as held and a repeat would be due.
  Pump();
  now = 9000;
  Pump();
  EXPECT_TRUE(got.empty());
}

TEST_F(PadEvents, SdlLeavesCtrlCAndKillToEndTheGame) {
  // SDL's event system, opened with the controllers, would otherwise turn
  // both signals into quit events nobody reads.
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction action = {};
    // With no new action given, sigaction only reports the current one. SetUp has already started
    // the pads, so this is the state SDL left behind.
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(PadEvents, TwoControllersBothPlay) {
  VirtualPad first, second;
  ASSERT_TRUE(PollUntil([&] { return pads.Controllers() == 2; }));
  // Connected is called for each controller, not only for the first.
  EXPECT_EQ(connected, 2);
  first.Tap(B::X);
  second.Tap(B::Y);
  ASSERT_TRUE(PollUntil([&] { return got.size() >= 2; }));
  EXPECT_EQ(Take(), (std::vector<std::string>{"x", "y"}));
}

// ---- the window -------------------------------------------------------------------------

// The window with the gamepad's play, shown and active, and a virtual pad.
class PadWindow : public PadEvents {
 protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base's must be called here or the pads
    // would never start.
    PadEvents::SetUp();
    ASSERT_TRUE(dir.isValid());
    store.Load();
    keys = std::make_unique<KeyMap>(CommandKeysOfTable(), preferences);
    keys->Load();
    WirePlayerPreferences(f.form(), *keys, preferences, &map);
    // Joins the window, the buttons and the pads. It is made before the virtual pad is plugged in,
    // so that the connection reaches the map and turns its buttons on.
    play = std::make_unique<PadPlay>(f.form(), map, pads);
    f.StartGame(kBottomRow);
    f.form().show();
    f.form().activateWindow();
    // Presses are ignored while the window is not active, so every tap in these tests depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form()));
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(PollUntil([&] { return pads.Controllers() == 1; }));
  }
  // Unplugs the controller while the window and the play that listen to it still exist.
  void TearDown() override { pad.reset(); }
  // Taps the input and polls until the pads handed it over.
  void Tap(PadInput input) {
    // Counts the pumps of the loop below, which runs for 0, 1 and 2, three in all.
    int polls = 0;
    // The trigger goes down before the button and up after it, because the modifier must be held
    // at the moment of the press.
    if (input.withLeftTrigger) pad->Set(B::LeftTrigger, true);
    pad->Tap(input.button);
    if (input.withLeftTrigger) pad->Set(B::LeftTrigger, false);
    // Two pumps take whatever SDL queued.
    while (polls++ < 3) Pump();
  }
  int Boxes() const { return BoxCount(f.game.Position()); }

  // The order of these members matters. The stores take their paths from `dir`, and the map is
  // built on its store. Members are destroyed in reverse, so the play goes before the form and the
  // map it was given.
  QTemporaryDir dir;
  PreferencesStore preferences{dir.filePath(QStringLiteral("preferences.cfg")).toStdString()};
  ButtonsStore store{dir.filePath(QStringLiteral("buttons.cfg")).toStdString()};
  ButtonMap map{store};
  FormFixture f;
  std::unique_ptr<KeyMap> keys;
  std::unique_ptr<PadPlay> play;
  std::unique_ptr<VirtualPad> pad;
};

TEST_F(PadWindow, TheDpadMovesTheCursorATakesBUndoesYRedoes) {
  EXPECT_TRUE(map.Shown());  // a controller was connected
  // A reference to the view's own cursor, so each check below reads its state after the latest
  // tap.
  const CellCursor& c = f.form().View().Cursor;
  // The first press only brings the cursor up at column 1 of the last row and does not move it.
  // The second press is the first to move.
  Tap({B::DpadLeft});  // shows the cursor on the bottom-left box
  ASSERT_TRUE(c.Shown);
  EXPECT_EQ(std::make_pair(c.Column, c.Row), std::make_pair(1, kPlayRows));
  Tap({B::DpadRight});
  EXPECT_EQ(c.Column, 2);
  // Column 2 lies in the group of zeros in columns 1 to 3, so A takes three boxes: 15 - 3 = 12.
  // The undo position goes from 1 to 2.
  Tap({B::A});
  EXPECT_EQ(Boxes(), 12);
  EXPECT_EQ(f.game.UndoTop(), 2);
  Tap({B::B});
  EXPECT_EQ(Boxes(), 15);
  Tap({B::Y});
  EXPECT_EQ(Boxes(), 12);
  Tap({B::LeftShoulder});
  EXPECT_EQ(f.game.UndoTop(), 1);
  Tap({B::RightShoulder});
  EXPECT_EQ(f.game.UndoTop(), 2);
}

TEST_F(PadWindow, ButtonsTriggerTheirCommandsAndNothingWhileTheGameIsInTheBackground) {
  struct Case {
    PadInput input;
    std::string logged;
  };
  for (const Case& c :
       {Case{{B::Start}, "Ask New game: Are you sure? [owned]"}, Case{{B::Back}, "ShowOptions"},
        Case{{B::RightStick}, "ShowRecords"}, Case{{B::LeftStick}, "ShowStatistics"},
        Case{{B::Y, true}, "Ask New game: Are you sure? [owned]"}}) {
    // The first and last cases expect the same line, so without clearing, the last could pass on
    // what the first had logged.
    f.log.clear();
    Tap(c.input);
    EXPECT_TRUE(Contains(f.log, c.logged)) << PadInputText(c.input);
  }
  QWidget other;
  other.show();
  other.activateWindow();
  // Until the other window is really active the game would still answer, and the check for an
  // empty log would fail.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  f.log.clear();
  Tap({B::Start});
  EXPECT_TRUE(f.log.empty());
}

TEST_F(PadWindow, ADialogIsWorkedFromThePad) {
  QDialog dialog(&f.form());
  auto* name = new QLineEdit(QStringLiteral("Offered"), &dialog);
  auto* first = new QPushButton(QStringLiteral("First"), &dialog);
  auto* second = new QPushButton(QStringLiteral("Second"), &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  for (QWidget* w :
       {static_cast<QWidget*>(name), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
    layout->addWidget(w);
  int firstClicks = 0, secondClicks = 0;
  QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
  QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
  // In a dialog, push buttons are auto-default unless told otherwise, and a focused one then acts
  // as the default. Turning that off keeps Second the default whatever has the focus.
  first->setAutoDefault(false);
  second->setAutoDefault(false);
  second->setDefault(true);
  // Shows the dialog with the focus in the text field, the starting point of both rounds. An
  // ASSERT in here leaves only the lambda, not the test.
  const auto open = [&] {
    dialog.open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
  };
  open();
  // A in the text field takes the default button; the game took nothing.
  const int boxes = Boxes();
  Tap({B::A});
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(Boxes(), boxes);
  // Brings the focus back to the text field, so that Down has a known place to start from.
  open();
  Tap({B::DpadDown});
  EXPECT_TRUE(first->hasFocus());
  // On a focused button A clicks that button, not the default one.
  Tap({B::A});
  EXPECT_EQ(firstClicks, 1);
  Tap({B::DpadRight});
  EXPECT_TRUE(second->hasFocus());
  Tap({B::DpadUp});
  EXPECT_TRUE(first->hasFocus());
  // B cancels.
  Tap({B::B});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(f.game.UndoTop(), 1);  // the game's undo never ran
}

TEST_F(PadWindow, InAListUpAndDownMoveWithinItAndTheSidesLeaveIt) {
  QDialog dialog(&f.form());
  auto* list = new QListWidget(&dialog);
  list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
  auto* after = new QPushButton(QStringLiteral("After"), &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(after);
  dialog.open();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  list->setFocus();
  list->setCurrentRow(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
  // Two steps from row 0 reach row 2, and one up returns to row 1. The focus stays in the list
  // throughout, so only the sides can lead to the button after it.
  Tap({B::DpadDown});
  Tap({B::DpadDown});
  EXPECT_EQ(list->currentRow(), 2);
  Tap({B::DpadUp});
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->hasFocus());
  Tap({B::DpadRight});
  EXPECT_TRUE(after->hasFocus());
}

TEST_F(PadWindow, ADialogAPadButtonOpenedIsWorkedByTheSamePad) {
  // Back opens Options, which waits in its dialog; the pads go on polling
  // there, and B (pressed once the dialog is up) cancels it.
  int result = -1;
  // Runs when the command shows Options, which is inside the Tap below. exec() then blocks that
  // Tap, so B can arrive only if the pads poll on their own within the dialog's event loop.
  f.dialogs.whileShown = [&] {
    QDialog dialog(&f.form());
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Should the pad never reach it, the test fails rather than waits forever.
    QTimer::singleShot(10000, &dialog, &QDialog::accept);
    // A timer of zero fires only once exec() runs its event loop, so B is pressed with the dialog
    // already up.
    QTimer::singleShot(0, &dialog, [&] { pad->Tap(B::B); });
    result = dialog.exec();
  };
  Tap({B::Back});
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_TRUE(Contains(f.log, "ShowOptions"));
  EXPECT_EQ(f.game.UndoTop(), 1);  // B went to the dialog, not to the undo
}

TEST_F(PadWindow, TheShortcutsWindowAndTheKeysDialogShowAndChangeTheButtons) {
  ShortcutsWindow window(*keys, preferences, {}, {}, &f.form(), &map);
  ASSERT_EQ(window.List().columnCount(), 3);
  EXPECT_EQ(window.List().headerItem()->text(2), QStringLiteral("Gamepad button"));
  // Looks up a row by the exact text of its first column, at any depth of the tree. A missing row
  // gives "(none)", which cannot be mistaken for a row with an empty cell.
  const auto row = [](QTreeWidget& list, const char* name, int column) {
    const auto found =
        list.findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QStringLiteral("(none)") : found.first()->text(column);
  };
  EXPECT_EQ(row(window.List(), "Remove the group", 2), QStringLiteral("A"));
  EXPECT_EQ(row(window.List(), "Zoom in", 2), QStringLiteral("Left trigger + D-pad up"));

  KeysDialog dialog(*keys, &f.form(), &map);
  ASSERT_EQ(dialog.List().columnCount(), 4);
  ASSERT_NE(dialog.NewButton(), nullptr);
  dialog.Choose(QStringLiteral("hint"), 0);
  // findText returns -1 for a text that is not in the list, which would leave nothing selected. B
  // is offered although Undo holds it, and the refusal comes only when it is set.
  dialog.NewButton()->setCurrentIndex(dialog.NewButton()->findText(QStringLiteral("B")));
  dialog.SetChosenButton();
  EXPECT_EQ(dialog.Message().text(), QStringLiteral("This button already belongs to \"Undo\"."));
  dialog.NewButton()->setCurrentIndex(dialog.NewButton()->findText(QStringLiteral("Paddle 1")));
  dialog.SetChosenButton();
  EXPECT_EQ(dialog.Message().text(), QStringLiteral("Button changed."));
  // The Shortcuts window was built before the change and is not told of it here, so it must follow
  // the map by itself.
  EXPECT_EQ(row(window.List(), "Hint", 2), QStringLiteral("Paddle 1"));  // the list follows
  EXPECT_EQ(map.CommandOf({B::Paddle1}), Command::Hint);
  dialog.ClearChosenButton();
  // A cleared command keeps its row and shows an empty cell. The buttons are in column 3 here and
  // in column 2 of the Shortcuts window.
  EXPECT_EQ(row(dialog.List(), "Hint", 3), QString());
  dialog.Restore();
  EXPECT_EQ(row(dialog.List(), "Hint", 3), QStringLiteral("X"));
}

// Uses no fixture, so no pads are started and the map learns of a controller only from the direct
// call below.
TEST(PadWindowless, WithoutAControllerTheWindowsShowNoButtons) {
  QTemporaryDir dir;
  PreferencesStore preferences(dir.filePath(QStringLiteral("preferences.cfg")).toStdString());
  ButtonsStore store(dir.filePath(QStringLiteral("buttons.cfg")).toStdString());
  ButtonMap map(store);
  KeyMap keys(CommandKeysOfTable(), preferences);
  ShortcutsWindow window(keys, preferences, {}, {}, nullptr, &map);
  KeysDialog dialog(keys, nullptr, &map);
  // The map is passed in but not shown yet, so both lists leave out the button column and the
  // dialog has no box for choosing one.
  EXPECT_EQ(window.List().columnCount(), 2);
  EXPECT_EQ(dialog.List().columnCount(), 3);
  EXPECT_EQ(dialog.NewButton(), nullptr);
  map.ControllerConnected();  // the first one, while the windows are open
  EXPECT_EQ(window.List().columnCount(), 3);
  EXPECT_EQ(dialog.List().columnCount(), 4);
  // The box is made when the controller is reported, so a pointer fetched earlier would still be
  // null.
  ASSERT_NE(dialog.NewButton(), nullptr);
  // The dialog itself is never shown, so isVisible() would be false. This asks whether the box
  // would appear if the dialog were.
  EXPECT_TRUE(dialog.NewButton()->isVisibleTo(&dialog));
}

}  // namespace
}  // namespace quorvale::test
