// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play on the main window: the cell cursor, the keys of the skin
// buttons, redo, board numbers and the hint, driven through real key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "tests/ui/ui_fixture.h"
#include "ui/board_number_dialog.h"
#include "ui/commands.h"
#include "ui/cursor_frame.h"
#include "ui/hint_mark.h"
#include "ui/keyboard.h"

namespace quorvale::test {
namespace {

using Rows = std::array<const char*, 10>;

// Five groups of three along the floor: colour 0 in columns 1 to 3, 1 in 4 to 6, 2 in 7 to 9, 3 in
// 10 to 12 and 4 in 13 to 15. The tests below count on these columns, so changing the row changes
// what they expect.
const Rows kBottomRow = {"...............", "...............", "...............", "...............",
                         "...............", "...............", "...............", "...............",
                         "...............", "000111222333444"};
// Lone boxes of every colour up top, pairs of every colour below.
const Rows kLooks = {"0.1.2.3.4.5....", "...............", "...............", "...............",
                     "...............", "...............", "...............", "...............",
                     "...............", "001122334455..."};
// One group of two and a lone box: removing the pair ends the game.
const Rows kLastPair = {"...............", "...............", "...............", "...............",
                        "...............", "...............", "...............", "...............",
                        "...............", "1.........00..."};

// Sends the move to the form itself, with the global position worked out from the frame's corner
// so that both positions name the same point. `local` is in window pixels, as CellCentre gives
// them.
void PointerTo(TGameForm& form, QPoint local) {
  const QPoint global = form.frameGeometry().topLeft() + local;
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&form, &move);
}

// Walks the cursor from wherever it is to (column, row) with arrow keys.
void CursorTo(FormFixture& f, int column, int row) {
  // A reference to the live cursor, so each loop below sees where the last key left it; a copy
  // would loop for ever. The target must lie in columns 1 to 15 and rows 1 to 10, because the
  // cursor stops at the edge and a target beyond it is not reached.
  const CellCursor& c = f.form().View().Cursor;
  if (!c.Shown) PressKey(f.form(), Qt::Key_Left);  // brings it back without a step
  while (c.Column < column) PressKey(f.form(), Qt::Key_Right);
  while (c.Column > column) PressKey(f.form(), Qt::Key_Left);
  while (c.Row < row) PressKey(f.form(), Qt::Key_Down);
  while (c.Row > row) PressKey(f.form(), Qt::Key_Up);
}

// Compares whole entries, so an entry that carries a value, such as "CheckNewRecord -1", is found
// only with that same value.
bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// The frame's two lines are on the cell's edge and just inside it.
bool FrameDrawnAt(const Surface& s, int column, int row) {
  // Four samples stand for the frame: the outer line at the middle of the top and left edges, the
  // inner line one pixel below the top and one pixel in from the right edge. With 20-pixel cells
  // the last one is at offset 18, the last column being 19.
  const int l = CellLeft(column), t = CellTop(row);
  return s.Pixel(l + 10, t) == kCursorOuterColor.rgb() &&
         s.Pixel(l, t + 10) == kCursorOuterColor.rgb() &&
         s.Pixel(l + 10, t + 1) == kCursorInnerColor.rgb() &&
         s.Pixel(l + kCell - 2, t + 10) == kCursorInnerColor.rgb();
}

// The board as text, column by column: colour digits, '.' empty.
std::string Picture(const Game& game) {
  // Cell (x, y) lands at index (x - 1) * 10 + (y - 1), so (1, 10) is character 9. Colours must
  // stay below 10 to be one digit each, otherwise two boards could not be compared character by
  // character.
  std::string out;
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y)
      out += !IsBox(game.Cell(x, y)) ? '.' : char('0' + game.Cell(x, y).Color);
  return out;
}

// Asks the command table directly, without sending key events. The expected value is optional:
// std::nullopt says the key with those modifiers belongs to no command.
TEST(KeyCommands, EachKeyAndModifierMeansOneCommand) {
  FormFixture f;
  const Commands& commands = f.form().Actions();
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<Command> command;
  };
  // The keypad flag must not matter: Down, Enter and Home are tried with it and still give their
  // commands. Control, Shift and Alt do matter: Ctrl+Z is Undo, Ctrl+Shift+Z is Redo, and
  // Ctrl+Shift+Y is nothing although Ctrl+Y is Redo.
  const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                              shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
  for (const Case& c : {
           Case{Qt::Key_Left, none, Command::Left},
           Case{Qt::Key_Down, keypad, Command::Down},
           Case{Qt::Key_Space, none, Command::Remove},
           Case{Qt::Key_Return, none, Command::Remove},
           Case{Qt::Key_Enter, keypad, Command::Remove},
           Case{Qt::Key_N, none, Command::NewGame},
           Case{Qt::Key_U, none, Command::Undo},
           Case{Qt::Key_Z, ctrl, Command::Undo},
           Case{Qt::Key_Z, ctrl | shift, Command::Redo},
           Case{Qt::Key_Y, ctrl, Command::Redo},
           Case{Qt::Key_Home, keypad, Command::UndoAll},
           Case{Qt::Key_End, none, Command::RedoAll},
           Case{Qt::Key_O, none, Command::Options},
           Case{Qt::Key_R, none, Command::Records},
           Case{Qt::Key_R, ctrl, Command::Replay},
           Case{Qt::Key_G, ctrl, Command::BoardNumber},
           Case{Qt::Key_F1, none, Command::Help},
           Case{Qt::Key_Q, ctrl, Command::Close},
           Case{Qt::Key_H, none, Command::Hint},
           Case{Qt::Key_S, none, Command::Statistics},
           Case{Qt::Key_C, none, Command::Continue},
           // Not the game's: other modifiers, other keys.
           Case{Qt::Key_Z, none, std::nullopt},
           Case{Qt::Key_N, ctrl, std::nullopt},
           Case{Qt::Key_U, shift, std::nullopt},
           Case{Qt::Key_Q, none, std::nullopt},
           Case{Qt::Key_Left, Qt::AltModifier, std::nullopt},
           Case{Qt::Key_Y, ctrl | shift, std::nullopt},
       })
    EXPECT_EQ(commands.ForKey(c.key, c.modifiers), c.command) << c.key << " " << c.modifiers;
}

// Walks the table once and holds each row against the QAction made for it, so a command added to
// one and not the other shows up here.
TEST(KeyCommands, TheTableListsEveryCommandOnceByItsOwnIdGroupAndKeys) {
  FormFixture f;
  Commands& commands = f.form().Actions();
  // Both sets span the whole table: insert().second turns false on a repeat, which catches an id
  // or a key given to two different commands as well as one listed twice in a row.
  std::set<std::string> ids;
  std::set<QKeySequence> keys;
  int index = 0;
  for (const CommandInfo& info : CommandTable()) {
    SCOPED_TRACE(info.id);
    // Row n must hold the command whose enum value is n. Together with the row count compared to
    // kCommandCount after the loop, this leaves no room for a gap or a repeated command.
    EXPECT_EQ(static_cast<int>(info.command), index++);  // in the order of Command
    EXPECT_TRUE(ids.insert(info.id).second);
    const QAction& action = commands.Action(info.command);
    EXPECT_EQ(action.objectName(), QString::fromLatin1(info.id));
    EXPECT_EQ(action.text(), QString::fromUtf8(info.text));  // no catalogue loaded here
    EXPECT_EQ(action.shortcuts(), info.keys);
    // Without this check a command with no keys would pass unnoticed, since the loop over its keys
    // would have nothing to test.
    ASSERT_FALSE(info.keys.isEmpty());
    for (const QKeySequence& key : info.keys)
      EXPECT_TRUE(keys.insert(key).second) << key.toString().toStdString();
  }
  EXPECT_EQ(index, kCommandCount);
  EXPECT_EQ(InfoOf(Command::Undo).group, CommandGroup::Play);
  EXPECT_EQ(InfoOf(Command::NewGame).group, CommandGroup::Game);
  EXPECT_EQ(InfoOf(Command::Records).group, CommandGroup::Windows);
}

// Takes the fixture's form as it comes, with the splash up, and then starts a game on it; the same
// actions must change their enabled state between the two.
TEST(KeyCommands, OverTheSplashOnlyTheGameAndWindowCommandsAreEnabled) {
  FormFixture f;
  Commands& commands = f.form().Actions();
  ASSERT_TRUE(f.form().View().SplashShown);
  // The enabled flags are brought up to date before they are read, here and again after the game
  // starts.
  commands.Refresh();
  for (const CommandInfo& info : CommandTable())
    EXPECT_EQ(commands.Action(info.command).isEnabled(), info.overSplash) << info.id;
  // The loop above compares the actions with the table's own flag, so it would agree with a wrong
  // flag too. This list names the eight commands that must carry it.
  for (Command c : {Command::NewGame, Command::Continue, Command::BoardNumber, Command::Close,
                    Command::Options, Command::Records, Command::Statistics, Command::Help})
    EXPECT_TRUE(InfoOf(c).overSplash) << InfoOf(c).id;
  f.StartGame(kBottomRow);
  commands.Refresh();
  for (const CommandInfo& info : CommandTable())
    EXPECT_TRUE(commands.Action(info.command).isEnabled()) << info.id;
}

// ---- the cursor ----

TEST(KeyboardCursor, NeverDrawnUntilAKeyThenStartsOnTheBottomLeftBoxSelectingLikeThePointer) {
  FormFixture f;
  f.platform.answerYes = true;
  PressKey(f.form(), Qt::Key_N);  // the player's new game from the splash
  ASSERT_FALSE(f.form().View().SplashShown);
  EXPECT_FALSE(f.form().View().Cursor.Shown);
  // (1, 10) is where the cursor would stand, so a frame drawn too early would be found here.
  EXPECT_FALSE(FrameDrawnAt(f.form().Picture().WindowDC, 1, 10));

  f.StartGame(kBottomRow);
  PressKey(f.form(), Qt::Key_Down);  // the first arrow shows the cursor where it is
  // A live reference: the column is read through it again after the three steps to the right
  // below.
  const CellCursor& c = f.form().View().Cursor;
  EXPECT_TRUE(c.Shown);
  EXPECT_EQ(std::make_pair(c.Column, c.Row), std::make_pair(1, 10));
  EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 1, 10));
  // The group under it is selected as under the pointer at the cell's middle.
  EXPECT_TRUE(f.form().View().Selection.Contains(3, 10));
  // A group of three is worth 1 point. A pair is worth 0 and raises no tooltip, which is why this
  // test uses a board of threes.
  EXPECT_EQ(f.form().View().Bonus, 1);
  EXPECT_TRUE(f.form().Picture().TipShown);
  EXPECT_EQ(QPoint(f.form().Picture().TipX, f.form().Picture().TipY),
            CellCentre(1, 10) - QPoint(kTipOffsetX, kTipOffsetY));

  // From column 1 the first two steps stay among the 0s, in columns 2 and 3; the third enters the
  // 1s at column 4, so the selection has to change groups.
  PressKey(f.form(), Qt::Key_Right);
  PressKey(f.form(), Qt::Key_Right);
  PressKey(f.form(), Qt::Key_Right);
  EXPECT_EQ(c.Column, 4);
  EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 4, 10));
  EXPECT_FALSE(FrameDrawnAt(f.form().Picture().WindowDC, 1, 10));
  // This pixel carried the frame's outer line a moment ago. Showing the plain sprite again proves
  // two things at once: the frame was wiped off, and the 0s are no longer drawn as selected.
  EXPECT_EQ(f.form().Picture().WindowDC.Pixel(CellLeft(1) + 10, CellTop(10)), SpriteNormal(0));
  EXPECT_TRUE(f.form().View().Selection.Contains(6, 10));
  EXPECT_FALSE(f.form().View().Selection.Contains(1, 10));
}

// Each case pushes against one edge with more presses than there are cells on the way, so the
// extra presses must do nothing rather than wrap round or leave the board.
TEST(KeyboardCursor, StaysInsideThePlayArea) {
  struct Case {
    int key;
    int presses;
    int column, row;  // where it ends from (1, 10)
  };
  // Up 12 times from row 10 reaches row 1 after nine steps and has three to spare; Right 20 times
  // from column 1 reaches column 15 after 14 and has six to spare. Left and Down start at their
  // edge already.
  for (const Case& c : {Case{Qt::Key_Left, 3, 1, 10}, Case{Qt::Key_Down, 3, 1, 10},
                        Case{Qt::Key_Up, 12, 1, 1}, Case{Qt::Key_Right, 20, 15, 10}}) {
    FormFixture f;
    f.StartGame(kBottomRow);
    PressKey(f.form(), Qt::Key_Up);  // shown at (1, 10)
    for (int i = 0; i < c.presses; ++i) PressKey(f.form(), c.key, Qt::NoModifier, i > 0);
    const CellCursor& k = f.form().View().Cursor;
    EXPECT_EQ(std::make_pair(k.Column, k.Row), std::make_pair(c.column, c.row)) << c.key;
    EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, c.column, c.row));
  }
}

// Space and Return must each do all that a click does: score, history step, sound and repaint,
// with the cursor left on the same cell while the boxes move beneath it.
TEST(KeyboardCursor, SpaceAndReturnRemoveThroughTheClickPathAndTheCursorKeepsItsCell) {
  for (int key : {Qt::Key_Space, Qt::Key_Return}) {
    FormFixture f;
    f.settings.AdvancedMode = false;  // columns close to the left
    f.settings.SoundOn = true;
    f.StartGame(kBottomRow);
    CursorTo(f, 2, 10);
    // Cleared after the walk, so that the single entry expected below can only come from the
    // removal.
    f.log.clear();
    PressKey(f.form(), key);
    EXPECT_EQ(f.game.Score(), 1) << key;
    // The history stands at 1 on a fresh deal and goes up by one with each move, so 2 means
    // exactly one move was made.
    EXPECT_EQ(f.game.UndoTop(), 2);
    EXPECT_EQ(f.log.size(), 1u);  // the removal sound
    const CellCursor& c = f.form().View().Cursor;
    EXPECT_EQ(std::make_pair(c.Column, c.Row), std::make_pair(2, 10));
    // The 1s closed up under it and are now the selected group.
    EXPECT_EQ(f.game.Cell(2, 10).Color, 1);
    EXPECT_TRUE(f.form().View().Selection.Contains(2, 10));
    EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 2, 10));
  }
}

// Removing the pair in columns 11 and 12 leaves one box that has no partner, so no move is left.
// The pair is worth 0 points and the game ends at -1, the score handed to the record check.
TEST(KeyboardCursor, TheLastGroupTakenEndsTheGameWithTheRecordCheck) {
  FormFixture f;
  f.StartGame(kLastPair);
  CursorTo(f, 11, 10);
  PressKey(f.form(), Qt::Key_Space);
  EXPECT_TRUE(f.game.GameOver());
  EXPECT_TRUE(Contains(f.log, "CheckNewRecord -1"));
  // A removal key after the end must leave the score alone; a second ending would show up as a
  // different number.
  PressKey(f.form(), Qt::Key_Space);  // nothing more is taken
  EXPECT_EQ(f.game.Score(), -1);
}

// Draws the frame over the shipped images instead of the fixture's made-up ones, because whether
// it can be seen depends on the real colours.
TEST(KeyboardCursor, FrameIsClearOnEveryLookOfTheRealArt) {
  // The environment variable comes first, so the test can run against a source folder other than
  // the one built in as the default.
  const char* source = std::getenv("QUORVALE_SOURCE_DIR");
  const QString images = QString::fromUtf8(source ? source : QUORVALE_SOURCE_DIR_DEFAULT) +
                         QStringLiteral("/assets/images/");
  Surface boxes, skin;
  ASSERT_TRUE(LoadSurface(boxes, images + "boxes.bmp", kBoxesWidth, kBoxesHeight));
  ASSERT_TRUE(LoadSurface(skin, images + "skin.bmp", kWindowSize, kWindowSize));
  // Brightness in whole numbers: the weights add up to 1000, so the result runs from 0 for black
  // to 255 for white.
  const auto luma = [](QRgb p) {
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
  };
  // Twelve box looks (normal and selected of six colours) and the empty cell.
  for (int look = 0; look < 13; ++look) {
    Surface cell = MakeSurface(kWindowSize, kWindowSize);
    // The skin goes down first, so look 12, which blits no box, leaves the empty cell. For the
    // others the remainder picks normal or selected and the quotient the colour: look 7 is column
    // 1, row 3 of the sheet, the selected box of colour 3.
    BitBlt(cell, 0, 0, kWindowSize, kWindowSize, skin, 0, 0);
    if (look < 12)
      BitBlt(cell, CellLeft(1), CellTop(1), kCell, kCell, boxes, kCell * (look % 2),
             kCell * (look / 2));
    // Taken before the frame is drawn; the contrast below is measured between a frame pixel and
    // the pixel it covered.
    const Surface bare = cell;
    DrawCursorFrame(cell, 1, 1);
    // All round the cell, one of the frame's two lines stands far from what it covers.
    const int l = CellLeft(1), t = CellTop(1), last = kCell - 1;
    // The corners are left out: at offset 0 the inner point of one side would lie on the outer
    // line of the next. With 20-pixel cells this leaves offsets 1 to 18 on each of the four sides.
    for (int i = 1; i < last; ++i) {
      for (const auto& [outer, inner] :
           {std::pair{QPoint(l + i, t), QPoint(l + i, t + 1)},
            std::pair{QPoint(l, t + i), QPoint(l + 1, t + i)},
            std::pair{QPoint(l + i, t + last), QPoint(l + i, t + last - 1)},
            std::pair{QPoint(l + last, t + i), QPoint(l + last - 1, t + i)}}) {
        // One clear line is enough at each place. If the outer line differs from the box by 20 and
        // the inner one by 150, the value is 150 and the place passes; only where both lines blend
        // in does it fail.
        const int contrast = std::max(std::abs(luma(cell.Pixel(outer.x(), outer.y())) -
                                               luma(bare.Pixel(outer.x(), outer.y()))),
                                      std::abs(luma(cell.Pixel(inner.x(), inner.y())) -
                                               luma(bare.Pixel(inner.x(), inner.y()))));
        EXPECT_GE(contrast, 100) << "look " << look << " at " << outer.x() << "," << outer.y();
      }
    }
  }
}

// The frame has to be painted after whatever the cell shows, whether that is a lone box, a
// highlighted pair or bare skin.
TEST(KeyboardCursor, FrameStaysOnTopOfTheHighlightAndOfEmptyCells) {
  FormFixture f;
  f.settings.AdvancedMode = false;  // columns close to the left
  f.StartGame(kLooks);
  // In order: lone boxes of colours 0, 1 and 5 in the top row, the pairs of colours 0, 4 and 5 in
  // the bottom row, and an empty cell.
  const std::pair<int, int> cells[] = {{1, 1},  {3, 1},   {11, 1}, {1, 10},
                                       {9, 10}, {11, 10}, {15, 5}};
  for (const auto& [column, row] : cells) {
    CursorTo(f, column, row);
    EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, column, row)) << column << "," << row;
  }
  // Taking the pair under it repaints the cell and the frame with it.
  CursorTo(f, 12, 10);
  // This takes the 5s in columns 11 and 12. Columns 13 to 15 are empty, so closing up to the left
  // brings nothing into column 12 and the cursor ends on an empty cell, still framed.
  PressKey(f.form(), Qt::Key_Space);
  EXPECT_FALSE(IsBox(f.game.Cell(12, 10)));
  EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 12, 10));
}

// Keys and pointer share one selection, and whichever acted last owns it. The test passes it from
// pointer to keys and back, and ends with a click while the keys own it.
TEST(KeyboardCursor, ThePointerTakesOverAndTheNextArrowBringsTheCursorBack) {
  FormFixture f;
  f.settings.AdvancedMode = false;  // columns close to the left
  f.StartGame(kBottomRow);
  // Gives the pointer a known resting place before the keys take over; the same position is sent
  // again below to stand for a pointer that has not moved.
  PointerTo(f.form(), CellCentre(14, 10));
  CursorTo(f, 5, 10);
  ASSERT_TRUE(f.form().View().Selection.Contains(4, 10));

  // The pointer resting where it was, or away from the window: the keys keep the board.
  PointerTo(f.form(), CellCentre(14, 10));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&f.form(), &leave);
  // The timer's handler is called by hand, so its tick runs right after the leave event without
  // waiting for the real timer. It must not clear a selection the keys made.
  f.form().Timer1Timer();
  EXPECT_TRUE(f.form().View().Cursor.Shown);
  EXPECT_TRUE(f.form().View().Selection.Contains(4, 10));

  // Moving it hands the board to the pointer.
  PointerTo(f.form(), CellCentre(8, 10));
  EXPECT_FALSE(f.form().View().Cursor.Shown);
  EXPECT_FALSE(FrameDrawnAt(f.form().Picture().WindowDC, 5, 10));
  EXPECT_TRUE(f.form().View().Selection.Contains(7, 10));
  EXPECT_FALSE(f.form().View().Selection.Contains(4, 10));

  // The cursor was hidden, so this arrow only shows it again in column 5, its last cell. A step
  // would have put it in column 6.
  PressKey(f.form(), Qt::Key_Right);
  EXPECT_EQ(f.form().View().Cursor.Column, 5);
  EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 5, 10));
  EXPECT_TRUE(f.form().View().Selection.Contains(4, 10));

  // A click without a move is the pointer's too: it takes what lies under it.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(CellCentre(8, 10)),
                    QPointF(f.form().frameGeometry().topLeft() + CellCentre(8, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&f.form(), &press);
  // The last button argument is the set still held after the event: the left button for the press,
  // none for the release.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(CellCentre(8, 10)),
                      QPointF(f.form().frameGeometry().topLeft() + CellCentre(8, 10)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&f.form(), &release);
  EXPECT_FALSE(f.form().View().Cursor.Shown);
  // Twelve boxes are left after the three 2s go, so columns 1 to 12 are full and column 13 is
  // empty. The 1s the keys had selected are still in place, so the click took the pointer's group
  // and not the cursor's.
  EXPECT_FALSE(IsBox(f.game.Cell(13, 10)));  // the 2s went, the rest closed up
  EXPECT_EQ(f.game.Cell(4, 10).Color, 1);
}

// Starts from (9, 4), far from the corner, so that a cursor that stayed put and a frame left
// behind would both be noticed.
TEST(KeyboardCursor, ANewGameBringsItToTheBottomLeft) {
  FormFixture f;
  f.StartGame(kBottomRow);
  CursorTo(f, 9, 4);
  f.platform.answerYes = true;
  PressKey(f.form(), Qt::Key_N);
  const CellCursor& c = f.form().View().Cursor;
  EXPECT_EQ(std::make_pair(c.Column, c.Row), std::make_pair(1, 10));
  EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 1, 10));
  EXPECT_FALSE(FrameDrawnAt(f.form().Picture().WindowDC, 9, 4));
}

// ---- the skin buttons' keys ----

TEST(KeyboardShortcuts, DoWhatTheirSkinButtonsDo) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    Log log;
    bool frozenWhileShown;  // a question or dialog holds the picture
  };
  for (const Case& c : {
           Case{Qt::Key_N, Qt::NoModifier, {"Ask New game: Are you sure? [owned]"}, true},
           Case{Qt::Key_U, Qt::NoModifier, {"PlayEffect 12"}, false},
           Case{Qt::Key_Z, Qt::ControlModifier, {"PlayEffect 12"}, false},
           Case{Qt::Key_O, Qt::NoModifier, {"PlayEffect 10", "ShowOptions", "SaveSettings"}, true},
           Case{Qt::Key_R, Qt::NoModifier, {"ShowRecords"}, true},
           Case{Qt::Key_S, Qt::NoModifier, {"ShowStatistics"}, true},
           Case{Qt::Key_F1, Qt::NoModifier, {"Open <help>"}, false},
       }) {
    FormFixture f({}, true);
    f.settings.SoundOn = true;
    f.StartGame(kBottomRow);
    bool frozen = false;
    // Both hooks run while a dialog or question is up, the one moment when the picture should be
    // frozen; after the key it must be free again, which is checked last.
    f.dialogs.whileShown = [&] { frozen = f.form().Picture().Frozen; };
    f.platform.onAsk = [&] { frozen = f.form().Picture().Frozen; };
    PressKey(f.form(), c.key, c.modifiers);
    // A copy, because the help entry holds a full path that is known only at run time and is
    // filled in below.
    Log expected = c.log;
    // The working folder is the fixture's own.
    if (expected.back() == "Open <help>")
      expected.back() = "Open " + QDir::current().absoluteFilePath("help.html").toStdString();
    EXPECT_EQ(f.log, expected) << c.key;
    EXPECT_EQ(frozen, c.frozenWhileShown) << c.key;
    EXPECT_FALSE(f.form().Picture().Frozen);
  }
}

// Undo must bring back both the boxes and what the cursor selects, since the group under it
// changes without the cursor moving.
TEST(KeyboardShortcuts, UndoKeysTakeBackAMoveAndCtrlQClosesTheWindow) {
  FormFixture f;
  f.StartGame(kBottomRow);
  CursorTo(f, 1, 10);
  PressKey(f.form(), Qt::Key_Space);
  ASSERT_EQ(f.game.UndoTop(), 2);
  PressKey(f.form(), Qt::Key_U);
  EXPECT_EQ(f.game.UndoTop(), 1);
  EXPECT_EQ(f.game.Cell(1, 10).Color, 0);
  EXPECT_TRUE(f.form().View().Selection.Contains(1, 10));  // the cursor's group again

  // The window is shown first; otherwise it would count as not visible whether or not the key
  // closed it.
  f.form().show();
  PressKey(f.form(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(f.form().isVisible());
}

// Tries the keys through real events, while the earlier splash test reads the actions' enabled
// state.
TEST(KeyboardShortcuts, OverTheSplashOnlyTheDialogKeysNewGameAndCloseAct) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool acts;
  };
  for (const Case& c : {
           Case{Qt::Key_Left, Qt::NoModifier, false},
           Case{Qt::Key_Space, Qt::NoModifier, false},
           Case{Qt::Key_U, Qt::NoModifier, false},
           Case{Qt::Key_Y, Qt::ControlModifier, false},
           Case{Qt::Key_Home, Qt::NoModifier, false},
           Case{Qt::Key_R, Qt::ControlModifier, false},
           Case{Qt::Key_H, Qt::NoModifier, false},
           Case{Qt::Key_N, Qt::NoModifier, true},
           Case{Qt::Key_O, Qt::NoModifier, true},
           Case{Qt::Key_R, Qt::NoModifier, true},
           Case{Qt::Key_S, Qt::NoModifier, true},
           Case{Qt::Key_F1, Qt::NoModifier, true},
           Case{Qt::Key_G, Qt::ControlModifier, true},
           Case{Qt::Key_Q, Qt::ControlModifier, true},
       }) {
    FormFixture f({}, true);
    f.settings.SoundOn = true;
    f.form().show();
    bool asked = false;
    // Stands in for the board number dialog, which would otherwise wait for a user. It notes that
    // it was called and answers as Cancel does, so no board is dealt.
    f.form().Actions().AskBoardNumber = [&](int32_t) -> std::optional<int32_t> {
      asked = true;
      return std::nullopt;
    };
    f.log.clear();
    // QImage shares its data until one side is written to, so this keeps the picture as it was
    // even though the form goes on painting into its own.
    const QImage before = f.form().Picture().WindowDC.image;
    PressKey(f.form(), c.key, c.modifiers);
    // A command can show itself in three ways: an entry in the log, the board number question, or
    // a closed window. A key that should be dead must cause none of them, and must leave every
    // pixel alone.
    const bool acted = !f.log.empty() || asked || !f.form().isVisible();
    EXPECT_EQ(acted, c.acts) << c.key << " " << c.modifiers;
    if (!c.acts) {
      EXPECT_TRUE(f.form().View().SplashShown);
      EXPECT_EQ(f.form().Picture().WindowDC.image, before);
    }
  }
}

// Redo can only be told apart from redo-all with several moves ahead of it: from the deal at 1,
// one step forward gives 2 and going to the end gives 4.
TEST(KeyboardShortcuts, RedoKeysStepForwardWithTheUndoSound) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t undoTop;  // after three moves and Home
  };
  for (const Case& c : {Case{Qt::Key_Y, Qt::ControlModifier, 2},
                        Case{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 2},
                        Case{Qt::Key_End, Qt::NoModifier, 4}}) {
    FormFixture f;
    f.settings.AdvancedMode = false;  // columns close to the left
    f.StartGame(kBottomRow);
    CursorTo(f, 1, 10);
    // The cursor stays on (1, 10) while the board closes up to the left, so the three presses take
    // the 0s, the 1s and the 2s in turn. The history goes from 1 to 4.
    for (int i = 0; i < 3; ++i) PressKey(f.form(), Qt::Key_Space);
    ASSERT_EQ(f.game.UndoTop(), 4);
    PressKey(f.form(), Qt::Key_Home);
    EXPECT_EQ(f.game.UndoTop(), 1);
    EXPECT_EQ(f.game.Cell(1, 10).Color, 0);
    f.settings.SoundOn = true;
    f.log.clear();
    PressKey(f.form(), c.key, c.modifiers);
    EXPECT_EQ(f.game.UndoTop(), c.undoTop) << c.key;
    EXPECT_EQ(f.log, Log{"PlayEffect 12"});
    EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, 1, 10));
  }
}

// The undo effect comes from one place for all four steps through the
// history: once per command when sound is on, whether or not it moves (at
// the deal, after the game ended), never when sound is off.
TEST(KeyboardShortcuts, EveryHistoryStepPlaysTheUndoEffectOnceWhetherOrNotItMoves) {
  // Four keys, each with sound on and off and on a fresh or a finished game, make 16 runs with a
  // new fixture each.
  const std::pair<int, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_U, Qt::NoModifier},
      {Qt::Key_Y, Qt::ControlModifier},
      {Qt::Key_Home, Qt::NoModifier},
      {Qt::Key_End, Qt::NoModifier},
  };
  for (const auto& [key, modifiers] : keys)
    for (bool soundOn : {true, false})
      for (bool gameOver : {false, true}) {
        FormFixture f;
        // At the deal: nothing to undo or redo; or a game that is over.
        if (gameOver)
          f.ShowFinished(kBottomRow);
        else
          f.StartGame(kBottomRow);
        // Set after the board is in place, and the log is cleared after it, so just the key's own
        // effect is compared.
        f.settings.SoundOn = soundOn;
        f.log.clear();
        PressKey(f.form(), key, modifiers);
        EXPECT_EQ(f.log, soundOn ? Log{"PlayEffect 12"} : Log{})
            << key << " sound " << soundOn << " over " << gameOver;
        // A finished game shown this way has its history at 0 and a fresh deal has it at 1;
        // neither has a step to take in either direction.
        EXPECT_EQ(f.game.UndoTop(), gameOver ? 0 : 1);  // unmoved
      }
}

// ---- board numbers ----

TEST(KeyboardBoardNumbers, CtrlRReplaysTheDealAfterTheQuestionWhileAGameRuns) {
  struct Case {
    bool gameOver;
    bool answerYes;
    bool replayed;
  };
  for (const Case& c :
       {Case{false, true, true}, Case{false, false, false}, Case{true, false, true}}) {
    FormFixture f;
    f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 4242}, "normal");
    const std::string dealt = Picture(f.game);
    // A board dealt from a number has no layout known to the test, so the quick hint is used to
    // find a group that can be removed.
    const CellPos group = QuickHint(f.game.Board(), false, 0, nullptr);
    CursorTo(f, group.column, group.row);
    PressKey(f.form(), Qt::Key_Space);
    // The move takes the game away from its deal. Without it a replay and a refusal would leave
    // the same board and history, and the checks below could not tell them apart.
    ASSERT_EQ(f.game.UndoTop(), 2);
    // A game over on the same board, its history gone.
    if (c.gameOver)
      f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 4242, .hidden = true},
                       "normal");
    f.platform.answerYes = c.answerYes;
    f.log.clear();
    PressKey(f.form(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Contains(f.log, "Ask New game: Are you sure? [owned]"), !c.gameOver);
    // A replay puts the history back to 1. After No it stays at 2, with the group still missing
    // from the board.
    EXPECT_EQ(f.game.UndoTop() == 1, c.replayed) << c.gameOver << c.answerYes;
    EXPECT_EQ(Picture(f.game) == dealt, c.replayed);
    if (c.replayed) {
      EXPECT_EQ(f.game.BoardNumber(), 4242);
      EXPECT_FALSE(f.game.GameOver());
    }
  }
}

// The old board is dealt at "easy" while the setting says "hard", so the difficulty of the new
// board shows which of the two was used.
TEST(KeyboardBoardNumbers, CtrlGShowsTheNumberAndDealsTheAnswerAtTheCurrentDifficulty) {
  FormFixture f;
  f.settings.Difficulty = "hard";
  // The hidden deal leaves no game running but still has a number, 777, for the dialog to offer.
  f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 777, .hidden = true}, "easy");
  std::vector<int32_t> shown;
  std::optional<int32_t> answer = 86'399'999;
  // Captures by reference, so giving `answer` a new value further down changes what the next
  // Ctrl+G gets.
  f.form().Actions().AskBoardNumber = [&](int32_t current) {
    shown.push_back(current);
    return answer;
  };
  PressKey(f.form(), Qt::Key_G, Qt::ControlModifier);  // over the splash: no question
  EXPECT_EQ(shown, std::vector<int32_t>{777});
  EXPECT_FALSE(f.form().View().SplashShown);
  EXPECT_FALSE(f.game.GameOver());
  EXPECT_EQ(f.game.BoardNumber(), 86'399'999);
  EXPECT_EQ(f.game.BoardDifficulty(), "hard");
  EXPECT_FALSE(Contains(f.log, "Ask New game: Are you sure? [owned]"));

  answer = std::nullopt;  // Cancel changes nothing
  PressKey(f.form(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(f.game.BoardNumber(), 86'399'999);
  // The number offered the second time is the board just dealt, which also shows that the dialog
  // did open and it was the Cancel that left the board alone.
  EXPECT_EQ(shown.back(), 86'399'999);
}

TEST(BoardNumberDialog, TellsWhatIsWrongInsideAndTakesOnlyAValidNumber) {
  struct Case {
    const char* text;
    std::optional<int32_t> number;
    const char* problem;  // a word of the message
  };
  // 86399999 is the highest number taken and spaces round it are dropped. Twenty digits do not fit
  // in 32 bits, yet they must be reported as a missing board and not as something other than
  // digits.
  for (const Case& c : {
           Case{"0", 0, nullptr},
           Case{" 86399999 ", 86'399'999, nullptr},
           Case{"86400000", std::nullopt, "no such board"},
           Case{"99999999999999999999", std::nullopt, "no such board"},
           Case{"", std::nullopt, "digits only"},
           Case{"-5", std::nullopt, "digits only"},
           Case{"12a", std::nullopt, "digits only"},
       }) {
    BoardNumberDialog dialog(1234, "normal", false, nullptr);
    EXPECT_EQ(dialog.Field->text(), "1234");
    // The old number comes up selected, so typing replaces it instead of adding digits to it.
    EXPECT_EQ(dialog.Field->selectedText(), "1234");
    dialog.show();
    dialog.Field->setText(QString::fromUtf8(c.text));
    dialog.Ok->click();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.number.has_value()) << c.text;
    if (c.number) {
      EXPECT_EQ(dialog.Number(), *c.number);
      EXPECT_TRUE(dialog.Problem->text().isEmpty());
    } else {
      // A refused number keeps the dialog open with the message inside it. Each message also names
      // the highest number, whichever rule was broken.
      EXPECT_TRUE(dialog.isVisible()) << c.text;
      EXPECT_TRUE(dialog.Problem->text().contains(QString::fromUtf8(c.problem))) << c.text;
      EXPECT_TRUE(dialog.Problem->text().contains("86399999"));
    }
    dialog.reject();
  }
  // -1 stands for having no board number to offer, so the field starts empty instead of showing
  // it.
  BoardNumberDialog none(-1, "normal", false, nullptr);
  EXPECT_TRUE(none.Field->text().isEmpty());
}

// The label stands clear of the field, every text fits its place (the
// longest complaint included), and the dialog says what the deal will be.
TEST(BoardNumberDialog, SaysTheDifficultyAndModeAndNoTextTouchesAnother) {
  struct Case {
    const char* difficulty;
    bool advanced;
    const char* said;
  };
  for (const Case& c : {Case{"hard", true, "Dealt at difficulty “hard”, in advanced mode."},
                        Case{"easy", false, "Dealt at difficulty “easy”, in normal mode."}}) {
    BoardNumberDialog dialog(5, c.difficulty, c.advanced, nullptr);
    EXPECT_EQ(dialog.Dealt->text(), QString::fromUtf8(c.said));
  }
  // One text that is not a number and one that is too large, to lay out the dialog with both kinds
  // of complaint.
  for (const char* wrong : {"x", "99999999999999999999"}) {
    BoardNumberDialog dialog(5, "expert", true, nullptr);
    QString problem;
    // The message is taken straight from the parser and set on the label, so the layout can be
    // measured without showing the dialog or clicking anything.
    ASSERT_FALSE(ParseBoardNumber(QString::fromLatin1(wrong), &problem));
    dialog.Problem->setText(problem);
    const QList<QWidget*> parts = {dialog.Label,   dialog.Field, dialog.Dealt,
                                   dialog.Problem, dialog.Ok,    dialog.Cancel};
    for (qsizetype i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(dialog.rect().contains(parts[i]->geometry())) << i;
      // Starting at i + 1 compares each two parts once, 15 pairs for the six, and never a part
      // with itself, which would always overlap.
      for (qsizetype j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry())) << i << " " << j;
    }
    for (QLabel* label : {dialog.Label, dialog.Dealt, dialog.Problem}) {
      // The text is wrapped at the label's width, and the rectangle returned may be larger than
      // the one given. Text that needs a line too many, or has a word too wide, therefore comes
      // out bigger than its label.
      const QRect needed =
          QFontMetrics(label->font())
              .boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
      EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
  }
}

// ---- the hint ----

// The first H of a game asks; only Yes takes the hint and keeps the game out
// of the records. Later hints in the same game take no second question.
TEST(KeyboardHint, AsksOncePerGameAndOnlyYesTakesTheHint) {
  const std::string question = "Ask Hint: Use a hint? This game will then not be recorded. [owned]";
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    FormFixture f;
    f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 31}, "normal");
    f.form().FormPaint();
    f.log.clear();
    f.platform.answerYes = yes;
    PressKey(f.form(), Qt::Key_H);
    EXPECT_EQ(f.log, Log{question});
    EXPECT_EQ(f.game.HintUsed(), yes);
    // Read straight after the key: the search goes on after the key event returns, so it is still
    // running after Yes, and after No it was not started.
    EXPECT_EQ(f.form().Keys().HintRunning(), yes);
    if (!yes) continue;
    // Waiting this way runs the event loop, which the answer needs in order to arrive. The wait
    // ends as soon as the search does; the two minutes are just the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form().Keys().HintRunning(); }, 120000));
    // The same board, mode and seed give the same answer, so the expected cell can be worked out
    // here instead of being written down.
    const CellPos expected =
        QuickHint(f.game.Board(), f.settings.AdvancedMode, f.game.HintSeed(), nullptr);
    const CellCursor& c = f.form().View().Cursor;
    EXPECT_TRUE(c.Shown);
    EXPECT_EQ(std::make_pair(c.Column, c.Row), std::make_pair(expected.column, expected.row));
    EXPECT_TRUE(f.form().View().Selection.Contains(expected.column, expected.row));
    EXPECT_TRUE(FrameDrawnAt(f.form().Picture().WindowDC, expected.column, expected.row));

    PressKey(f.form(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form().Keys().HintRunning(); }, 120000));
    // The log was not cleared between the two hints, so a second question would make it two
    // entries long.
    EXPECT_EQ(f.log, Log{question});  // asked once
  }
}

// A board that took a hint comes back hinted, so the question is not asked
// and its end is not recorded, however it comes back.
TEST(KeyboardHint, AHintedBoardComesBackHintedByCtrlROrCtrlG) {
  struct Case {
    const char* name;
    bool anotherBoardBetween;
    std::function<void(FormFixture&)> again;
  };
  for (const Case& c : {
           Case{"Ctrl+R", false,
                [](FormFixture& f) { PressKey(f.form(), Qt::Key_R, Qt::ControlModifier); }},
           Case{"Ctrl+G with its number", true,
                [](FormFixture& f) {
                  // Answers with the hinted board's number whatever number is offered, since
                  // another board has been dealt in between.
                  f.form().Actions().AskBoardNumber = [](int32_t) { return 4242; };
                  PressKey(f.form(), Qt::Key_G, Qt::ControlModifier);
                }},
       }) {
    SCOPED_TRACE(c.name);
    FormFixture f;
    // Ctrl+G deals at the difficulty in the settings, so it has to match the one the first deal
    // used for the same board to come back.
    f.settings.Difficulty = "normal";
    f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 4242}, "normal");
    f.platform.answerYes = true;
    PressKey(f.form(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form().Keys().HintRunning(); }, 120000));
    ASSERT_TRUE(f.game.HintUsed());
    if (c.anotherBoardBetween) {
      f.game.BeginGame({.from = Game::NewDeal::From::Number, .number = 17}, "normal");
      // The board in between starts without the mark. So when the mark is there again later, it
      // belongs to the board dealt and was not simply left standing.
      ASSERT_FALSE(f.game.HintUsed());
    }
    c.again(f);
    ASSERT_EQ(f.game.BoardNumber(), 4242);
    EXPECT_TRUE(f.game.HintUsed());
    f.log.clear();
    PressKey(f.form(), Qt::Key_H);
    // The message is built only when the check fails, that is when the log has an entry, so
    // front() is not called on an empty log.
    EXPECT_TRUE(f.log.empty()) << f.log.front();
  }
}

// Where the hint's flag is drawn on cell (column, row) of the picture.
bool HintMarkAt(const Surface& s, int column, int row) {
  // Tests the flag's corner for the outline and the pixel diagonally inside it for the fill. Both
  // must match, so a box that happens to hold one of the two colours is not taken for a flag.
  const int l = CellLeft(column) + kHintMarkInset, t = CellTop(row) + kHintMarkInset;
  return s.Pixel(l, t) == kHintMarkOutline.rgb() && s.Pixel(l + 1, t + 1) == kHintMarkFill.rgb();
}

// The play cells, column by column: '#' where `has` holds.
template <typename F>
std::string CellsWhere(F has) {
  // Uses the same cell order as Picture. Comparing whole strings finds a flag missing from the
  // group and also one drawn on any other cell.
  std::string out;
  for (int x = 1; x <= kPlayCols; ++x)
    for (int y = 1; y <= kPlayRows; ++y) out += has(x, y) ? '#' : '.';
  return out;
}

// The hint's answer flags every box of its group, a pair worth no points
// (and so no tooltip) included; the cursor never draws the flag. The next
// key or pointer move takes the flags off, also from boxes that stay selected.
TEST(KeyboardHint, FlagsEveryBoxOfTheGroupUntilTheNextKeyOrPointerMove) {
  struct Case {
    const char* name;
    std::function<void(FormFixture&)> next;
    // Where the pair stays selected, no change of selection causes a repaint of its boxes, so the
    // flags have to be taken off for their own sake.
    bool pairStaysSelected;
  };
  for (const Case& c : {
           Case{"a cursor step within the pair",
                [](FormFixture& f) { PressKey(f.form(), Qt::Key_Right); }, true},
           Case{"a key of no command", [](FormFixture& f) { PressKey(f.form(), Qt::Key_Shift); },
                true},
           Case{"a pointer move onto the pair",
                [](FormFixture& f) { PointerTo(f.form(), CellCentre(12, 10)); }, true},
           Case{"a pointer move off the board",
                [](FormFixture& f) { PointerTo(f.form(), QPoint(15, 200)); }, false},
       }) {
    SCOPED_TRACE(c.name);
    FormFixture f;
    f.StartGame(kLastPair);
    // Refers to the form's own picture, so each check below sees what has been drawn by then.
    const Surface& dc = f.form().Picture().WindowDC;
    const std::string none = CellsWhere([](int, int) { return false; });
    // With ten rows to a column, the two marks stand at characters 109 and 119, for (11, 10) and
    // (12, 10).
    const std::string pair =
        CellsWhere([](int x, int y) { return y == 10 && (x == 11 || x == 12); });
    CursorTo(f, 11, 10);  // a cursor step onto the pair: selected, framed, no flag
    ASSERT_TRUE(f.form().View().Selection.Contains(12, 10));
    EXPECT_EQ(CellsWhere([&](int x, int y) { return HintMarkAt(dc, x, y); }), none);

    f.platform.answerYes = true;
    PressKey(f.form(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form().Keys().HintRunning(); }, 120000));
    EXPECT_EQ(f.form().View().Bonus, 0);
    EXPECT_EQ(CellsWhere([&](int x, int y) { return HintMarkAt(dc, x, y); }), pair);
    EXPECT_TRUE(FrameDrawnAt(dc, 11, 10));

    // Runs while the flags are up. Even the Shift key, which is bound to no command, counts as the
    // next key.
    c.next(f);
    EXPECT_EQ(f.form().View().Selection.Contains(11, 10), c.pairStaysSelected);
    EXPECT_EQ(CellsWhere([&](int x, int y) { return HintMarkAt(dc, x, y); }), none);
  }
}

// The search works on the board as it was when H was pressed, so its answer would point at cells
// that have changed since. Both ways of changing the board must drop it.
TEST(KeyboardHint, AMoveOrANewGameDropsTheRunningSearchsAnswer) {
  for (bool newGame : {false, true}) {
    FormFixture f;
    f.StartGame(kBottomRow);
    f.platform.answerYes = true;
    PressKey(f.form(), Qt::Key_H);
    ASSERT_TRUE(f.form().Keys().HintRunning());
    // The answer can only arrive through the event loop, so it is still on its way.
    if (newGame) {
      PressKey(f.form(), Qt::Key_N);
    } else {
      PointerTo(f.form(), CellCentre(14, 10));
      f.Click(CellCentre(14, 10));
    }
    // Checked before any event is processed: the search is given up by the move or the new game
    // itself, not by a late answer.
    EXPECT_FALSE(f.form().Keys().HintRunning());
    // Lets anything already queued be delivered. An answer that got through would show the cursor
    // on its group, which the next line would catch.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.form().View().Cursor.Shown) << newGame;
  }
}

TEST(KeyboardHint, AHintedGameEndsWithoutTheRecordCheck) {
  FormFixture f;
  f.StartGame(kLastPair);
  f.platform.answerYes = true;
  PressKey(f.form(), Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.form().Keys().HintRunning(); }, 120000));
  // The hint alone brought the cursor here, with no arrow key pressed; column 11 is the left box
  // of the pair, so Space then takes it and ends the game.
  EXPECT_EQ(f.form().View().Cursor.Column, 11);
  PressKey(f.form(), Qt::Key_Space);
  EXPECT_TRUE(f.game.GameOver());
  // rfind with position 0 looks just at the start of the line, so this rejects a record check with
  // any score. The log has not been cleared since the start, so the whole game is covered.
  for (const auto& line : f.log) EXPECT_EQ(line.rfind("CheckNewRecord", 0), std::string::npos);
}

// ---- focus ----

TEST(KeyboardFocus, TheWindowTakesTheKeysWhenShownAndAfterEachDialog) {
  FormFixture f;
  f.form().show();
  // Focus arrives through the event loop some time after show(), so it is waited for instead of
  // read at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.form().hasFocus(); }, 5000));
  f.StartGame(kBottomRow);
  // Takes the focus away while a dialog is up. The form then has to ask for it back afterwards;
  // without this the test would pass simply because the focus was never lost.
  f.dialogs.whileShown = [&] { f.form().clearFocus(); };
  PressKey(f.form(), Qt::Key_R);
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.form().hasFocus(); }, 5000));
  // Dropped once more before the second way in, a click on the skin button, so that the focus won
  // back after the key does not count for it.
  f.form().clearFocus();
  f.Click(QPoint(215, 350));  // the records button
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.form().hasFocus(); }, 5000));
}

}  // namespace
}  // namespace quorvale::test
