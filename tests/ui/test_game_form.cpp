// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers, driven with recorders for the desktop, the
// sound and the dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"
#include "ui/commands.h"

namespace quorvale::test {
namespace {

// Drives the main window through clicks, pointer moves, timer ticks, activation changes and
// commands, then compares the outcome with an ordered log, the game's state and the window's own
// pixels. A test builds a FormFixture, usually sets a board with StartGame or ShowFinished, and
// calls a handler or sends a Qt event. Callbacks that run while a question or dialog is up capture
// the state of that moment. StartGame leaves the log empty, so what follows can be matched whole.
// In the boards a digit is a colour and a dot an empty cell; cell (1, 10) is the first character
// of the last string.
const std::array<const char*, 10> kBottomRow = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "000111222333444"};
// One group of two and a lone box: removing the pair ends the game.
const std::array<const char*, 10> kLastPair = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "1.........00..."};

// Window coordinates that hit each skin button. Tests press buttons through these points rather
// than through the button objects, so the window's own hit testing takes part.
const QPoint kNewGameAt{120, 350}, kUndoAt{150, 350}, kOptionsAt{180, 350}, kRecordsAt{215, 350},
    kHelpAt{245, 350}, kCloseAt{280, 350};

// Keeps the entries that begin with "Message", in log order and with repeats, so a caller can
// check both the order and the number of boxes. rfind with start position 0 can match only at the
// front of the line, which makes it a prefix test.
std::vector<std::string> Messages(const Log& log) {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.rfind("Message", 0) == 0) out.push_back(line);
  return out;
}

// Matches a whole entry, not a part of one: "Sleep 80" is not found in "Sleep 800", and a message
// logged with the suffix " [owned]" is not found without it.
bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(GameFormCreate, StartsInSplashStateAtSavedPlaceAndStartsSoundOnlyWithHelp) {
  for (bool help : {true, false}) {
    FormFixture f({}, help);
    Log expected = {"LoadSettings", "CreateDialogs 277,128"};
    // Without help the log must end after CreateDialogs, so even the initialisation of the sound
    // is left out, not just the background music.
    if (help) expected.insert(expected.end(), {"InitSound", "StartBackgroundSound"});
    EXPECT_EQ(f.log, expected);
    EXPECT_EQ(f.form().pos(), QPoint(277, 128));
    EXPECT_EQ(f.form().size(), QSize(400, 400));
    // A board is already dealt behind the splash, yet no game is running: GameOver is true and the
    // undo history is empty. A started game has UndoTop 1 instead.
    EXPECT_TRUE(f.game.GameOver());
    EXPECT_TRUE(f.form().View().SplashShown);
    EXPECT_EQ(f.game.UndoTop(), 0);
    EXPECT_LE(f.game.Cell(1, 1).Color, 2);  // dealt for "easy"
    // Only the circle belongs to the window.
    const QRegion mask = f.form().mask();
    // The window is 400 by 400, so its centre is (200, 200). The point (200, 2) lies 198 pixels
    // from it and is inside a circle of radius 200; (3, 3) lies about 279 pixels away and is
    // outside.
    EXPECT_TRUE(mask.contains(QPoint(200, 200)));
    EXPECT_TRUE(mask.contains(QPoint(200, 2)));
    EXPECT_FALSE(mask.contains(QPoint(3, 3)));
    EXPECT_FALSE(mask.contains(QPoint(396, 396)));
  }
}

// Each failed load gives its own message, so an image that is loaded twice is reported twice.
// Without boxes and splash the order is boxes, splash, boxes, which pins the splash between the
// two loads of the boxes.
TEST(GameFormCreate, EachFailedImageLoadIsReportedInLoadOrder) {
  struct Case {
    std::vector<QString> missing;
    std::vector<std::string> messages;
  };
  const std::string boxes = "Message Ошибка: Не могу загрузить boxes";
  const std::string skin = "Message Ошибка: Не могу загрузить скин";
  const std::string splash = "Message Ошибка: Не могу загрузить сплеш";
  for (const Case& c : {
           Case{{"images/skin.bmp"}, {skin, skin}},
           Case{{"images/boxes.bmp", "images/splash.bmp"}, {boxes, splash, boxes}},
           Case{{"images/newbut.bmp", "images/helpbut.bmp"},
                {"Message Ошибка: Не могу загрузить скин кнопки из images/newbut.bmp",
                 "Message Ошибка: Не могу загрузить скин кнопки из images/helpbut.bmp"}},
       }) {
    FormFixture f(c.missing);
    EXPECT_EQ(Messages(f.log), c.messages);
    f.form().FormPaint();  // and the window still paints
  }
}

// The window is moved away from its starting place first, so a save of the old 277, 128 would be
// noticed. The exact log also fixes the order: sound down, dialogs freed, settings written last.
TEST(GameFormDestroy, ShutsSoundFirstAndSavesTheWindowsCurrentPlace) {
  FormFixture f;
  f.form().move(300, 50);
  f.log.clear();
  f.DestroyForm();
  EXPECT_EQ(f.log, (Log{"ShutdownSound", "FreeDialogs", "SaveSettings"}));
  ASSERT_EQ(f.saved.size(), 1u);
  EXPECT_EQ(f.saved[0], std::make_pair(300, 50));
}

// No game runs behind the splash, so nothing can be lost and no question is asked; the exact log
// would show an "Ask" entry. With the sound off the effect is not even requested.
TEST(GameFormNewGame, FromSplashStartsAtOnceWithEffectNine) {
  for (bool soundOn : {true, false}) {
    FormFixture f;
    f.settings.SoundOn = soundOn;
    f.log.clear();
    f.Click(kNewGameAt);
    EXPECT_FALSE(f.form().View().SplashShown);
    EXPECT_FALSE(f.game.GameOver());
    EXPECT_EQ(f.game.Score(), 0);
    EXPECT_EQ(f.game.UndoTop(), 1);
    EXPECT_EQ(f.log, soundOn ? Log{"PlayEffect 9"} : Log{}) << soundOn;
    // The board now shows instead of the splash.
    const QPoint c = CellCentre(1, 1);
    // No FormPaint is called here, so this pixel shows that the click handler itself drew the
    // board over the splash.
    EXPECT_EQ(f.form().Picture().WindowDC.Pixel(c.x(), c.y()),
              SpriteNormal(f.game.Cell(1, 1).Color));
  }
}

TEST(GameFormNewGame, WhileRunningAnsweredNoLeavesEverythingAndButtonsWorkAtOnce) {
  FormFixture f;
  f.StartGame(kBottomRow, 5);
  bool frozenWhileAsked = false;
  // Both captured values start out as the failing answer: not frozen, and a non-empty damage
  // rectangle. If the question were never asked, the callback would not run and the checks below
  // would fail.
  QRect unshownWhileAsked(0, 0, 1, 1);
  f.platform.onAsk = [&] {
    frozenWhileAsked = f.form().Picture().Frozen;
    unshownWhileAsked = f.form().Picture().WindowDC.damage;
  };
  f.Click(kNewGameAt);
  EXPECT_EQ(f.log, (Log{"Ask New game: Are you sure? [owned]"}));
  EXPECT_TRUE(frozenWhileAsked);
  EXPECT_TRUE(unshownWhileAsked.isEmpty()) << "the pressed button is on screen under the question";
  EXPECT_FALSE(f.form().Picture().Frozen);
  EXPECT_EQ(f.game.Score(), 5);
  // The starting position is itself the first history entry, so 1 means a game without a move. A
  // removal makes it 2.
  EXPECT_EQ(f.game.UndoTop(), 1);
  EXPECT_EQ(f.game.Cell(1, 10).Color, 0);
  EXPECT_FALSE(f.AnyButtonLit());

  // A second click straight after the refusal checks that the question left no pressed button or
  // freeze behind that would swallow it.
  f.Click(kRecordsAt);
  EXPECT_TRUE(Contains(f.log, "ShowRecords"));
}

TEST(GameFormNewGame, WhileRunningAnsweredYesDealsAFreshGame) {
  FormFixture f;
  f.StartGame(kBottomRow, 5);
  f.platform.answerYes = true;
  f.Click(kNewGameAt);
  EXPECT_EQ(f.log, (Log{"Ask New game: Are you sure? [owned]", "PlayEffect 9"}));
  EXPECT_EQ(f.game.Score(), 0);
  EXPECT_EQ(f.game.UndoTop(), 1);
  EXPECT_FALSE(f.game.GameOver());
  // The old board has its top row empty, so a box at (1, 1) can only come from a new deal.
  EXPECT_TRUE(IsBox(f.game.Cell(1, 1)));
}

// The click lands on column 2 and column 1 must be empty afterwards, which shows that the whole
// group of three went and that nothing slid into its place. A group of three scores 1.
TEST(GameFormRelease, EitherButtonOverAGroupRemovesIt) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    FormFixture f;
    f.StartGame(kBottomRow);
    f.Click(CellCentre(2, 10), button);
    EXPECT_EQ(f.game.Score(), 1) << button;
    EXPECT_FALSE(IsBox(f.game.Cell(1, 10)));
    EXPECT_EQ(f.game.UndoTop(), 2);
    EXPECT_FALSE(f.AnyButtonLit());
  }
}

TEST(GameFormRelease, RightButtonPressesNoSkinButtonAndItsReleaseRedrawsHover) {
  FormFixture f;
  f.log.clear();
  // FormMouseDown is given no position, so the pointer has to be tracked to the Undo button before
  // the press.
  f.form().TrackPointer(kUndoAt.x(), kUndoAt.y());
  f.form().FormMouseDown(Qt::RightButton);
  EXPECT_FALSE(f.form().Picture().Buttons[kUndoButton]->Pressed);
  // Spoils one pixel inside the Undo button. The release has to draw the hover face, number 1,
  // over it; if the face were only remembered and not redrawn, the odd colour would remain.
  FormTestAccess::Picture(f.form()).WindowDC.image.setPixel(136, 329, 0xFF123456);
  f.form().FormMouseUp(kUndoAt.x(), kUndoAt.y());
  EXPECT_EQ(f.form().Picture().Buttons[kUndoButton]->Face, 1);
  EXPECT_EQ(f.form().Picture().WindowDC.Pixel(136, 329), ButtonFace(kUndoButton, 1));
  EXPECT_EQ(f.log, Log{});  // no undo
}

// A finished board still answers the pointer: the group under it is lit, its worth of 1 is shown
// in the bonus and the tooltip is up, while the score stays 0.
TEST(GameFormRelease, AfterGameOverNothingIsRemovedButTheHighlightFollows) {
  FormFixture f;
  f.ShowFinished(kBottomRow);
  f.Click(CellCentre(2, 10));
  EXPECT_EQ(f.game.Score(), 0);
  EXPECT_TRUE(f.form().View().Selection.Contains(1, 10));
  EXPECT_EQ(f.form().View().Bonus, 1);
  EXPECT_TRUE(f.form().Picture().TipShown);
}

TEST(GameFormRelease, LastMoveEndsTheGameAndChecksTheRecordUnderAFreeze) {
  FormFixture f;
  f.StartGame(kLastPair);
  // Any count other than 0 serves here; it makes the later check for 0 prove a reset and not just
  // a counter that never moved.
  FormTestAccess::SetIdleTicks(f.form(), 17);
  bool frozenDuringCheck = false;
  QRect unshownDuringCheck(0, 0, 1, 1);
  f.dialogs.whileShown = [&] {
    // Runs inside the record check. The freeze must already be on, and the damage must be empty,
    // meaning that what was drawn has been presented; otherwise the player would see the board
    // from before the last move under the dialog.
    frozenDuringCheck = f.form().Picture().Frozen;
    unshownDuringCheck = f.form().Picture().WindowDC.damage;
  };
  f.Click(CellCentre(11, 10));
  EXPECT_TRUE(f.game.GameOver());
  EXPECT_EQ(f.form().IdleTicks(), 0);
  EXPECT_TRUE(Contains(f.log, "CheckNewRecord -1"));
  EXPECT_TRUE(frozenDuringCheck);
  // The emptied board, the score and GAME OVER went to the screen before the dialog.
  EXPECT_TRUE(unshownDuringCheck.isEmpty());
  EXPECT_FALSE(f.form().Picture().Frozen);
}

TEST(GameFormRelease, AnimationPausesPresentThenSleep) {
  FormFixture f;
  f.settings.VertAnimation = true;
  f.settings.HorizAnimation = true;
  f.StartGame(kBottomRow);
  f.Click(CellCentre(2, 10));
  // The sound must come before the pauses, so it is the first entry. Only the prefix is compared,
  // which leaves the choice of effect open.
  EXPECT_EQ(f.log.front().rfind("PlayEffect ", 0), 0u);  // a removal sound
  EXPECT_TRUE(Contains(f.log, "Sleep 80"));
  EXPECT_TRUE(Contains(f.log, "Sleep 50"));
  // Marks an area as drawn but not presented, then pauses directly. Pause has to present it before
  // sleeping, or an animation step would become visible only after its own delay.
  FormTestAccess::Picture(f.form()).WindowDC.damage = QRect(0, 0, 10, 10);
  f.form().Pause(80);
  EXPECT_TRUE(f.form().Picture().WindowDC.damage.isEmpty());
}

// One removal comes first so that Undo has a move to take back: UndoTop goes from 2 to 1 and the
// removed colour returns to (1, 10).
TEST(GameFormButtons, OptionsRecordsAndUndoRunUnderTheirRules) {
  FormFixture f;
  f.StartGame(kBottomRow);
  f.Click(CellCentre(2, 10));
  ASSERT_EQ(f.game.UndoTop(), 2);
  // The callback adds one value for each dialog shown. Two values after three clicks therefore
  // also show that Undo opened no dialog.
  std::vector<bool> frozen;
  std::vector<QRect> unshown;  // drawn but not yet presented while a dialog is up
  f.dialogs.whileShown = [&] {
    frozen.push_back(f.form().Picture().Frozen);
    unshown.push_back(f.form().Picture().WindowDC.damage);
  };
  f.log.clear();
  f.Click(kOptionsAt);
  f.Click(kRecordsAt);
  f.Click(kUndoAt);
  // What Options set is kept at once, not only at the close.
  EXPECT_EQ(f.log,
            (Log{"PlayEffect 10", "ShowOptions", "SaveSettings", "ShowRecords", "PlayEffect 12"}));
  EXPECT_EQ(frozen, (std::vector<bool>{true, true}));
  EXPECT_EQ(unshown, (std::vector<QRect>{QRect(), QRect()}));
  EXPECT_FALSE(f.form().Picture().Frozen);
  EXPECT_EQ(f.game.UndoTop(), 1);
  EXPECT_EQ(f.game.Cell(1, 10).Color, 0);
}

// Options deals anew when the rules change, without drawing; closing it must
// leave every field as a whole repaint draws it - score, board, no splash.
TEST(GameFormButtons, OptionsDealingAnewLeavesThePictureOfTheNewGame) {
  for (bool fromSplash : {false, true}) {
    FormFixture f;
    // The score of 77 makes a stale field visible: the new game has 0, so a window that failed to
    // redraw the number would differ from the full repaint.
    if (!fromSplash) f.StartGame(kBottomRow, 77);
    ASSERT_EQ(f.form().View().SplashShown, fromSplash);
    f.form().FormPaint();
    f.dialogs.whileShown = [&] {
      // What Options does on "Ok" after a change of the rules.
      f.settings.Difficulty = "hard";
      f.game.BeginGame({}, f.settings.Difficulty);
    };
    f.Click(kOptionsAt);
    ASSERT_EQ(f.game.Score(), 0);
    ASSERT_FALSE(f.form().View().SplashShown);
    // Takes the picture as closing Options left it. QImage shares its pixels until one side is
    // written to, so the repaint on the next line does not alter this copy.
    const QImage shown = f.form().Picture().WindowDC.image;
    f.form().FormPaint();
    const QRect score(kScoreLeft, kFieldTop, kFieldWidth, kFieldHeight);
    EXPECT_EQ(shown.copy(score), f.form().Picture().WindowDC.image.copy(score)) << fromSplash;
    EXPECT_EQ(shown, f.form().Picture().WindowDC.image) << fromSplash;
  }
}

TEST(GameFormTooltip, EveryHandlerPutsItAtThePointerLessTheOffset) {
  FormFixture f;
  f.StartGame(kBottomRow);
  const Drawing& draw = f.form().Picture();
  const QPoint offset(kTipOffsetX, kTipOffsetY);
  const auto tipAt = [&] { return QPoint(draw.TipX, draw.TipY); };

  // The point is off the centre of its cell on purpose, so a tooltip placed by the cell instead of
  // by the pointer would fail.
  const QPoint hover = CellCentre(2, 10) + QPoint(3, -4);
  f.form().TrackPointer(hover.x(), hover.y());
  EXPECT_EQ(tipAt(), hover - offset);
  ASSERT_EQ(f.form().View().Bonus, 1);
  EXPECT_EQ(draw.WindowDC.Pixel(draw.TipX, draw.TipY), kTipColor.rgb());  // drawn there

  const QPoint release = CellCentre(9, 10) + QPoint(-6, 7);
  f.form().FormMouseUp(release.x(), release.y());
  EXPECT_EQ(tipAt(), release - offset);

  // A repaint is given no pointer position, so the tooltip has to return to where the last handler
  // put it.
  f.form().FormPaint();
  EXPECT_EQ(tipAt(), release - offset);
  EXPECT_TRUE(draw.TipShown);
}

TEST(GameFormButtons, HelpOpensThePageOrSaysWhereItIsAndEndsTheReleaseWhenUnavailable) {
  struct Case {
    const char* name;
    bool available;  // the desktop has an opener
    bool opens;      // and it finds a program for the page
  };
  for (const Case& c : {Case{"opens", true, true}, Case{"no program for the page", true, false},
                        Case{"no opener", false, false}}) {
    SCOPED_TRACE(c.name);
    FormFixture f({}, c.available);
    f.platform.openFails = !c.opens;
    // With this on, resolving a move sleeps for 80 ms, which makes an otherwise silent step
    // visible in the log. The release goes on to that step when an opener exists, even if it finds
    // no program, and stops before it when there is none.
    f.settings.VertAnimation = true;  // a resolved move shows itself by its pause
    f.StartGame(kBottomRow);
    f.Click(kHelpAt);
    const QString page = QDir::current().absoluteFilePath("help.html");
    EXPECT_EQ(Contains(f.log, "Open " + page.toStdString()), c.available);
    const std::vector<std::string> told =
        c.opens ? std::vector<std::string>{}
                : std::vector<std::string>{
                      "Message Help: The help page could not be opened: no program to show it "
                      "was found.\nOpen it in a web browser yourself:\n" +
                      page.toStdString() + " [owned]"};
    EXPECT_EQ(Messages(f.log), told);
    EXPECT_EQ(Contains(f.log, "Sleep 80"), c.available);
    // The pointer still rests on Help after the click, so a lit button is accepted as long as Help
    // shows its hover face.
    EXPECT_FALSE(f.AnyButtonLit() && f.form().Picture().Buttons[kHelpButton]->Face != 1);
  }
}

// A help page that is there but no file a browser can show is not handed to
// the desktop: the player is told, and the release ends as after a page.
TEST(GameFormButtons, AHelpPageThatIsNoReadableFileIsToldAndNotOpened) {
  const struct {
    const char* name;
    // Returns void because the ASSERT_ macros used in these functions can only stand in a function
    // without a return value.
    std::function<void(const QString&)> make;
  } cases[] = {
      {"a named pipe",
       [](const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0644), 0); }},
      {"a folder", [](const QString& at) { ASSERT_TRUE(QDir().mkdir(at)); }},
      {"larger than 1 MiB",
       [](const QString& at) {
         QFile page(at);
         ASSERT_TRUE(page.open(QIODevice::WriteOnly));
         // The size is 1048577 bytes, one more than the 1 MiB limit named in the message, so this
         // checks the first size that is refused.
         ASSERT_TRUE(page.resize((qint64{1} << 20) + 1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormFixture f({}, true);
    const QString page = QDir::current().absoluteFilePath("help.html");
    c.make(page);
    f.StartGame(kBottomRow);
    f.Click(kHelpAt);
    EXPECT_FALSE(Contains(f.log, "Open " + page.toStdString()));
    EXPECT_EQ(Messages(f.log),
              (std::vector<std::string>{"Message Help: The help page " + page.toStdString() +
                                        " cannot be shown: it is not a readable file of at most 1 "
                                        "MiB. [owned]"}));
  }
}

TEST(GameFormButtons, CloseButtonClosesTheWindow) {
  FormFixture f;
  // The window has to be visible first; a window never shown would pass the check below without
  // any close.
  f.form().show();
  f.Click(kCloseAt);
  EXPECT_FALSE(f.form().isVisible());
}

TEST(GameFormTimer, SplashReturnsOnTheThirtyFirstTickAndNotDuringAFreeze) {
  FormFixture f;
  f.ShowFinished(kBottomRow);
  FormTestAccess::SetIdleTicks(f.form(), 0);
  // Thirty ticks raise the count to 30 and the splash still stays away. The tick under the freeze
  // is not counted, so the first one after the thaw acts as the thirty-first and shows the splash,
  // leaving the count at 30.
  for (int tick = 1; tick <= 30; ++tick) f.form().Timer1Timer();
  EXPECT_FALSE(f.form().View().SplashShown);
  f.form().FreezeScreen();
  f.form().Timer1Timer();
  EXPECT_EQ(f.form().IdleTicks(), 30);
  EXPECT_FALSE(f.form().View().SplashShown);
  f.form().ThawScreen();
  f.form().Timer1Timer();
  EXPECT_TRUE(f.form().View().SplashShown);
  EXPECT_EQ(f.form().IdleTicks(), 30);
  EXPECT_EQ(f.form().Picture().WindowDC.Pixel(kSplashLeft, kSplashTop), kSplashPixel);
}

TEST(GameFormTimer, NoIdleTicksWhileAGameRuns) {
  FormFixture f;
  f.StartGame(kBottomRow);
  // Forty ticks are more than the thirty-one that bring the splash back after a finished game.
  for (int tick = 0; tick < 40; ++tick) f.form().Timer1Timer();
  EXPECT_EQ(f.form().IdleTicks(), 0);
  EXPECT_FALSE(f.form().View().SplashShown);
}

TEST(GameFormTimer, PointerLeavingClearsHighlightBonusTooltipAndButtons) {
  FormFixture f;
  f.StartGame(kBottomRow);
  f.form().TrackPointer(CellCentre(2, 10).x(), CellCentre(2, 10).y());
  ASSERT_EQ(f.form().View().Bonus, 1);
  ASSERT_TRUE(f.form().Picture().TipShown);
  f.form().TrackPointer(kOptionsAt.x(), kOptionsAt.y());
  f.form().TrackPointer(CellCentre(2, 10).x(), CellCentre(2, 10).y());
  // Lights the Options button directly while the pointer is tracked over a group. Highlight,
  // tooltip and lit button are then all up at once, so one departure has to clear all three.
  f.form().Picture().Buttons[kOptionsButton]->MouseMove(kOptionsAt.x(), kOptionsAt.y());

  // Without a Leave event the tick must change nothing. The later checks come after both the event
  // and a tick, so they do not say which of the two does the clearing.
  f.form().Timer1Timer();  // still over the window
  EXPECT_EQ(f.form().View().Bonus, 1);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&f.form(), &leave);
  f.form().Timer1Timer();
  EXPECT_EQ(f.form().View().Bonus, 0);
  EXPECT_FALSE(f.form().View().Selection.Contains(1, 10));
  EXPECT_FALSE(f.form().Picture().TipShown);
  EXPECT_FALSE(f.AnyButtonLit());
}

// Leaving stops the music; the boss key also minimises the window and arms a restart for the first
// paint. In the first case the music is started by that paint and requested again on the return.
// Without the boss key only the return starts it.
TEST(GameFormActivation, SoundFollowsActivationAndBossKeyMinimises) {
  struct Case {
    bool musicOn, bossKey;
    Log onLeave, onPaint, onReturn;
  };
  for (const Case& c : {
           Case{true,
                true,
                {"StopBackgroundSound"},
                {"StartBackgroundSound"},
                {"StartBackgroundSound"}},
           Case{false, true, {}, {}, {}},
           Case{true, false, {"StopBackgroundSound"}, {}, {"StartBackgroundSound"}},
       }) {
    FormFixture f;
    f.form().show();
    f.settings.MusicOn = c.musicOn;
    f.settings.BossKey = c.bossKey;
    f.log.clear();
    f.form().AppActivation(false);
    EXPECT_EQ(f.log, c.onLeave);
    EXPECT_EQ(f.form().isMinimized(), c.bossKey);
    // The restart is armed even when the music is off; the paint then finds the setting off and
    // starts nothing.
    EXPECT_EQ(f.form().MusicRestartPending(), c.bossKey);
    f.log.clear();
    f.form().FormPaint();
    f.form().FormPaint();  // only the first paint after the restore starts it
    EXPECT_EQ(f.log, c.onPaint);
    f.log.clear();
    f.form().AppActivation(true);
    EXPECT_EQ(f.log, c.onReturn);
  }
}

TEST(GameFormActivation, TheApplicationsStateChangesReachIt) {
  FormFixture f;
  f.settings.MusicOn = true;
  f.settings.BossKey = false;
  f.log.clear();
  // Inactive and hidden both count as leaving, so four changes give stop, start, stop, start. The
  // signal is emitted by hand and does not alter the application's real state.
  for (Qt::ApplicationState state : {Qt::ApplicationInactive, Qt::ApplicationActive,
                                     Qt::ApplicationHidden, Qt::ApplicationActive})
    emit qApp->applicationStateChanged(state);
  EXPECT_EQ(f.log, (Log{"StopBackgroundSound", "StartBackgroundSound", "StopBackgroundSound",
                        "StartBackgroundSound"}));
  // A window that is gone hears nothing more.
  f.DestroyForm();
  f.log.clear();
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_EQ(f.log, Log{});
}

// Rounds down rather than toward zero: -20.25 becomes -21. Values beyond a billion either way are
// limited to it and NaN becomes 0, because converting a double that does not fit into an int is
// undefined in C++.
TEST(PixelOf, DropsTheFractionDownwardsAndStaysInRange) {
  struct Case {
    QPointF position;
    QPoint pixel;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {
           Case{{104.5, 94.5}, {104, 94}},
           Case{{105.0, 49.999}, {105, 49}},
           Case{{-0.5, -20.25}, {-1, -21}},  // left of the window: outside, not pixel 0
           Case{{std::nan(""), inf}, {0, 1000000000}},
           Case{{-inf, 3e12}, {-1000000000, 1000000000}},
       })
    EXPECT_EQ(PixelOf(c.position), c.pixel) << c.position.x() << "," << c.position.y();
}

// ---- the drag zone, through real Qt mouse events ----

class DragZoneTest : public ::testing::Test {
 protected:
  // Builds the global position from the window's present place, because the drag zone is judged in
  // screen coordinates. As in Qt, button is the one that caused the event and held are those still
  // down after it, so a move names no button and a release of the only button holds none.
  void Send(QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPoint global = f.form().frameGeometry().topLeft() + local;
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(&f.form(), &event);
  }
  FormFixture f;
};

// Asking about the zone has a side effect: a row inside it also puts out the lit button, whose
// face goes from 1 to 0, while a row outside leaves it alone. The argument is a screen row, hence
// the added top.
TEST_F(DragZoneTest, RowNinetyFourIsTheZoneAndNinetyFiveIsNot) {
  const int top = f.form().frameGeometry().top();
  f.form().TrackPointer(kCloseAt.x(), kCloseAt.y());
  ASSERT_EQ(f.form().Picture().Buttons[kCloseButton]->Face, 1);
  EXPECT_FALSE(f.form().DragZoneTest(top + 95));
  EXPECT_EQ(f.form().Picture().Buttons[kCloseButton]->Face, 1);
  EXPECT_TRUE(f.form().DragZoneTest(top + 94));
  EXPECT_EQ(f.form().Picture().Buttons[kCloseButton]->Face, 0);
}

TEST_F(DragZoneTest, PressInTheZoneMovesTheWindowAndReachesNoButton) {
  f.StartGame(kBottomRow);
  Send(QEvent::MouseMove, {200, 94}, Qt::NoButton, Qt::NoButton);
  EXPECT_FALSE(f.form().Picture().TipShown);  // not tracked
  const QPoint start = f.form().pos();
  Send(QEvent::MouseButtonPress, {200, 94}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(f.form().Picture().Buttons[kNewGameButton]->Pressed);
  // The pointer goes from (200, 94) to (230, 114), which moves the window by (30, 20). The release
  // uses the same local point on the moved window, so its screen position is another (30, 20)
  // further; the final place shows that the release moves nothing.
  Send(QEvent::MouseMove, {230, 114}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {230, 114}, Qt::LeftButton, Qt::NoButton);
  // Without a window manager the window follows the pointer itself.
  EXPECT_EQ(f.form().pos(), start + QPoint(30, 20));
  EXPECT_EQ(f.game.Score(), 0);

  // This point is over row 3, which is empty here. TipShown only says that the tooltip has been
  // placed; with a bonus of 0 nothing is drawn for it, but the flag still proves that the move was
  // tracked.
  Send(QEvent::MouseMove, {120, 150}, Qt::NoButton, Qt::NoButton);
  EXPECT_TRUE(f.form().Picture().TipShown);  // row 95 and below are tracked again
  Send(QEvent::MouseButtonPress, {120, 95}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(f.form().Picture().Buttons[kNewGameButton]->Pressed);
  Send(QEvent::MouseButtonRelease, {120, 95}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(f.form().Picture().Buttons[kNewGameButton]->Pressed);
}

// Once the window shows, every message box stands over it, also one the rules
// ask for without an owner (a board file that cannot be read); before that
// (the start-up failures) a box has no window to stand over.
TEST(GameFormMessages, BoxesAreOwnedOnceTheWindowShows) {
  FormFixture f;
  f.log.clear();
  f.form().ShowMessage("File I/O error...", "Error!");
  f.form().show();
  f.form().ShowMessage("File I/O error...", "Error!");
  EXPECT_EQ(Messages(f.log),
            (std::vector<std::string>{"Message Error!: File I/O error...",
                                      "Message Error!: File I/O error... [owned]"}));
}

// Where the tooltip stands after each kind of act, the pointer having put it
// up beside a group first: kept where it was, moved beside the cursor's cell
// or the click, or down until the pointer moves again. Under every question
// box and dialog it is down.
TEST(GameFormTooltip, StandsOrComesDownAfterEachKindOfAct) {
  enum class Tip { Kept, AtCursor, AtClick, Down };
  struct Case {
    const char* what;
    std::function<void(FormFixture&)> act;
    Tip after;
    bool help = false;
  };
  // The two points lie over different groups, colours 1 and 2, so a tooltip that moved to the
  // click cannot be mistaken for one that stayed.
  const QPoint pointer = CellCentre(5, 10), click = CellCentre(8, 10);
  const auto run = [](Command command) {
    // The command is captured by value because the returned function runs long after this helper
    // has ended.
    return [command](FormFixture& f) { f.form().Actions().Run(command); };
  };
  const auto answering = [](bool yes, Command command) {
    return [yes, command](FormFixture& f) {
      f.platform.answerYes = yes;
      f.form().Actions().Run(command);
    };
  };
  const std::vector<Case> cases = {
      {"a cursor step", run(Command::Left), Tip::AtCursor},
      {"remove with the cursor away", run(Command::Remove), Tip::AtCursor},
      {"the first hint, declined", answering(false, Command::Hint), Tip::Down},
      {"a hint once the game has had one",
       [](FormFixture& f) {
         // Marks a hint as used without going through the question, so the command that follows
         // asks nothing and the tooltip has no box to make way for.
         f.game.UseHint();
         f.form().Actions().Run(Command::Hint);
       },
       Tip::Kept},
      {"undo", run(Command::Undo), Tip::Down},
      {"redo all", run(Command::RedoAll), Tip::Down},
      {"a new game, Yes", answering(true, Command::NewGame), Tip::Down},
      {"a new game, No", answering(false, Command::NewGame), Tip::Down},
      {"today's board, No", answering(false, Command::TodaysBoard), Tip::Down},
      {"continue with nothing on offer", run(Command::Continue), Tip::Kept},
      {"copy with no finished game", run(Command::CopyResult), Tip::Down},
      {"options", run(Command::Options), Tip::Down},
      {"records", run(Command::Records), Tip::Down},
      {"statistics", run(Command::Statistics), Tip::Down},
      {"help that cannot open", run(Command::Help), Tip::Kept},
      {"help", run(Command::Help), Tip::Kept, true},
      {"the shortcuts with no window for them", run(Command::Shortcuts), Tip::Kept},
      {"the shortcuts window",
       [](FormFixture& f) {
         // The hook runs in place of the window, so the check inside it sees the tooltip as it is
         // while the shortcuts are up. In the case before, with no hook set, the command leaves
         // the tooltip standing.
         f.form().Actions().ShowShortcuts = [&f] {
           EXPECT_FALSE(f.form().Picture().TipShown) << "under the shortcuts window";
         };
         f.form().Actions().Run(Command::Shortcuts);
       },
       Tip::Down},
      {"the game's own size, already", run(Command::ZoomReset), Tip::Kept},
      {"a board number, cancelled",
       [](FormFixture& f) {
         // An empty result stands for Cancel. The tooltip stays down even so, since it was taken
         // down before the dialog and only a pointer move brings it back.
         f.form().Actions().AskBoardNumber = [&f](int32_t) -> std::optional<BoardRequest> {
           EXPECT_FALSE(f.form().Picture().TipShown) << "under the board number dialog";
           return std::nullopt;
         };
         f.form().Actions().Run(Command::BoardNumber);
       },
       Tip::Down},
      {"a release on a group", [click](FormFixture& f) { f.Click(click); }, Tip::AtClick},
      {"a release on the new game button, No",
       [](FormFixture& f) {
         f.platform.answerYes = false;
         f.Click(kNewGameAt);
       },
       Tip::Down},
      {"a key of no command", [](FormFixture& f) { PressKey(f.form(), Qt::Key_F12); }, Tip::Kept},
  };
  for (const Case& c : cases) {
    // Every case gets its own window, so neither the history, the cursor nor a used hint carries
    // over from the case before.
    FormFixture f({}, c.help);
    f.StartGame(kBottomRow);
    f.form().TrackPointer(pointer.x(), pointer.y());
    ASSERT_TRUE(f.form().Picture().TipShown) << c.what;
    const QPoint before(f.form().Picture().TipX, f.form().Picture().TipY);
    const auto down = [&f, &c](const char* under) {
      EXPECT_FALSE(f.form().Picture().TipShown) << c.what << ", under " << under;
    };
    // These checks run only if the act opens a question or dialog; cases that open none are judged
    // by the final state alone.
    f.platform.onAsk = [&] { down("the question"); };
    f.dialogs.whileShown = [&] { down("the dialog"); };

    c.act(f);

    const Drawing& draw = f.form().Picture();
    const QPoint at(draw.TipX, draw.TipY);
    // Read after the act, because a cursor step changes the cell that the tooltip must stand
    // beside.
    const QPoint cursor = CellCentre(f.form().View().Cursor.Column, f.form().View().Cursor.Row);
    switch (c.after) {
      case Tip::Kept:
        EXPECT_TRUE(draw.TipShown) << c.what;
        EXPECT_EQ(at, before) << c.what;
        break;
      case Tip::AtCursor:
        EXPECT_TRUE(draw.TipShown) << c.what;
        EXPECT_EQ(at, cursor - QPoint(kTipOffsetX, kTipOffsetY)) << c.what;
        break;
      case Tip::AtClick:
        EXPECT_TRUE(draw.TipShown) << c.what;
        EXPECT_EQ(at, click - QPoint(kTipOffsetX, kTipOffsetY)) << c.what;
        break;
      // Only the flag is checked, as taking the tooltip down leaves TipX and TipY at their last
      // values.
      case Tip::Down: EXPECT_FALSE(draw.TipShown) << c.what; break;
    }
  }
}

// The title coming back after a game takes the tooltip down with it.
TEST(GameFormTooltip, ComesDownWithTheTitle) {
  FormFixture f;
  f.ShowFinished(kBottomRow);
  f.form().TrackPointer(CellCentre(2, 10).x(), CellCentre(2, 10).y());
  ASSERT_TRUE(f.form().Picture().TipShown);
  // The bound is inclusive because the splash comes on the tick after the count is full. No Leave
  // event is sent, and a tick alone leaves the tooltip up, so its going down is due to the title.
  for (int tick = 0; tick <= TGameForm::kIdleTicksForSplash && !f.form().View().SplashShown; ++tick)
    f.form().Timer1Timer();
  ASSERT_TRUE(f.form().View().SplashShown);
  EXPECT_FALSE(f.form().Picture().TipShown);
}

}  // namespace
}  // namespace quorvale::test
