// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between desktops: where the window may stand and whether the
// game may place it, where the pointer is, and the tooltip's saved pixels on
// paths where no expose comes to the rescue after a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <climits>
#include <functional>

#include "platform/platform.h"
#include "tests/ui/form_access.h"
#include "tests/ui/ui_fixture.h"

namespace quorvale::test {
namespace {

// The box around the circle's part of the drag zone (rows 0 to 94).
const QRect kDragZone(31, 0, 339, 95);
const QSize kWindow(400, 400);
const QPoint kFallback(277, 128);
const QRect kScreen(0, 0, 1024, 768);

TEST(PlaceOnScreens, KeepsEveryPlaceThatShowsTheDragZoneAndMovesTheRestTheLeastWay) {
  struct Case {
    const char* what;
    QPoint saved;
    QList<QRect> screens;
    QPoint expected;
  };
  const QRect right(1024, 0, 1280, 1024);
  for (const Case& c : {
           Case{"the default place", {277, 128}, {kScreen}, {277, 128}},
           Case{"drag zone touching the left and top edges", {-31, 0}, {kScreen}, {-31, 0}},
           Case{"most of the window below the screen", {654, 673}, {kScreen}, {654, 673}},
           Case{"on the second screen", {1500, 500}, {kScreen, right}, {1500, 500}},
           Case{"one pixel of the zone off the left", {-32, 0}, {kScreen}, {0, 0}},
           Case{"one row of the zone below", {300, 674}, {kScreen}, {300, 368}},
           Case{"a monitor that is gone", {3000, 2000}, {kScreen}, {624, 368}},
           Case{"where openbox pushes it", {984, 728}, {kScreen}, {624, 368}},
           Case{"above the screen", {100, -5}, {kScreen}, {100, 0}},
           Case{"zone split between two screens: the nearer",
                {900, 100},
                {kScreen, right},
                {1024, 100}},
           Case{"the far ends of the int range", {INT_MIN, INT_MAX}, {kScreen}, {0, 368}},
           Case{"no screen holds the window", {3000, 2000}, {QRect(0, 0, 390, 600)}, kFallback},
           Case{"no screen at all", {10, 10}, {}, kFallback},
       }) {
    EXPECT_EQ(PlaceOnScreens(c.saved, kWindow, kDragZone, c.screens, kFallback), c.expected)
        << c.what;
  }
}

void SendMove(QWidget& w, QPointF local, QPointF global) {
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &move);
}

// The window says where the pointer is: the timer clears the highlight only
// when the last word was that the pointer is off the circle.
TEST(GameFormPointer, TheTimerTakesThePointerFromTheWindowsOwnEvents) {
  struct Case {
    const char* what;
    std::function<void(TGameForm&)> event;
    bool cleared;
  };
  const QPoint screen(500, 500);  // anywhere: only the window's own positions count
  for (const Case& c : {
           Case{"entered",
                [&](TGameForm& w) {
                  QEnterEvent e(QPointF(200, 200), QPointF(200, 200), screen);
                  QApplication::sendEvent(&w, &e);
                },
                false},
           Case{"left",
                [](TGameForm& w) {
                  QEvent e(QEvent::Leave);
                  QApplication::sendEvent(&w, &e);
                },
                true},
           // A desktop that ignores the input shape sends moves over the corners.
           Case{"moved over the top left corner",
                [&](TGameForm& w) { SendMove(w, QPointF(3, 3), screen); }, true},
           Case{"moved within the drag zone",
                [&](TGameForm& w) { SendMove(w, QPointF(200, 3), screen); }, false},
           Case{"left, then back on the circle",
                [&](TGameForm& w) {
                  QEvent e(QEvent::Leave);
                  QApplication::sendEvent(&w, &e);
                  SendMove(w, QPointF(200, 40), screen);
                },
                false},
       }) {
    FormFixture f;
    f.StartGame({"...............", "...............", "...............", "...............",
                 "...............", "...............", "...............", "...............",
                 "...............", "000111222333444"});
    f.form().TrackPointer(CellCentre(2, 10).x(), CellCentre(2, 10).y());
    ASSERT_EQ(f.form().View().Bonus, 1);
    c.event(f.form());
    f.form().Timer1Timer();
    EXPECT_EQ(f.form().View().Bonus, c.cleared ? 0 : 1) << c.what;
    EXPECT_EQ(f.form().View().Selection.Contains(2, 10), !c.cleared) << c.what;
  }
}

// config.cfg gets where the window really is where the desktop lets the game
// place it, and the place it was read with where it does not (Wayland).
TEST(GameFormPlace, SavesTheRealPlaceOrThePlaceItWasReadWith) {
  struct Case {
    const char* what;
    bool placesWindows;
    std::function<void(TGameForm&)> act;
    std::pair<int32_t, int32_t> saved;
  };
  for (const Case& c : {
           Case{"X11, left where it opened", true, [](TGameForm&) {}, {277, 128}},
           Case{"X11, moved by the game", true, [](TGameForm& w) { w.move(300, 50); }, {300, 50}},
           Case{"X11, moved by the desktop without a word to Qt",
                true,
                [](TGameForm& w) { SendMove(w, QPointF(200, 150), QPointF(700, 450)); },
                {500, 300}},
           Case{"X11, a move Qt heard of after the last pointer event",
                true,
                [](TGameForm& w) {
                  SendMove(w, QPointF(200, 150), QPointF(700, 450));
                  w.move(40, 60);
                },
                {40, 60}},
           Case{"Wayland, the compositor's place never written",
                false,
                [](TGameForm& w) { SendMove(w, QPointF(200, 150), QPointF(700, 450)); },
                {277, 128}},
       }) {
    FormFixture f({}, false, c.placesWindows);
    if (!c.placesWindows) {
      EXPECT_EQ(f.form().pos(), QPoint(0, 0)) << "moved on Wayland";
    }
    c.act(f.form());
    f.DestroyForm();
    ASSERT_EQ(f.saved.size(), 1u) << c.what;
    EXPECT_EQ(f.saved[0], c.saved) << c.what;
  }
}

// The tooltip's save area must hold what lies under it on every path: after
// any dialog, with or without an expose while it was open, taking the
// tooltip down must leave exactly the picture a whole repaint draws.
TEST(GameFormTooltip, SaveAreaHoldsWhatLiesUnderItAfterEveryDialog) {
  const std::array<const char*, 10> board = {
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "000111222333444"};
  const std::array<const char*, 10> lastPair = {
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "1.........00..."};
  struct Case {
    const char* what;
    const std::array<const char*, 10>* rows;
    QPoint click;
    bool answerYes;
    bool exposeWhileOpen;
    int key = 0;  // a shortcut instead of the click
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  const QPoint newGame(120, 350), options(180, 350), records(215, 350);
  for (const Case& c : {
           Case{"new game, Yes", &board, newGame, true, false},
           Case{"new game, Yes, exposed", &board, newGame, true, true},
           Case{"new game, No, exposed", &board, newGame, false, true},
           Case{"options, exposed", &board, options, false, true},
           Case{"records, exposed", &board, records, false, true},
           Case{"new record at the end, exposed", &lastPair, CellCentre(11, 10), false, true},
           Case{"N key, Yes", &board, {}, true, false, Qt::Key_N},
           Case{"N key, No", &board, {}, false, false, Qt::Key_N},
           Case{"Ctrl+R, Yes", &board, {}, true, false, Qt::Key_R, Qt::ControlModifier},
           Case{"O key, exposed", &board, {}, false, true, Qt::Key_O},
       }) {
    FormFixture f;
    f.StartGame(*c.rows, 4321);
    f.form().DrawScore();
    // The last tooltip stood over the score field.
    f.form().TrackPointer(CellCentre(2, 1).x(), CellCentre(2, 1).y());
    ASSERT_TRUE(f.form().Picture().TipShown);
    ASSERT_TRUE(QRect(f.form().Picture().TipX, f.form().Picture().TipY,
                      f.form().Picture().TipWidth(), f.form().Picture().TipHeight())
                    .intersects(QRect(kScoreLeft, kFieldTop, kFieldWidth, kFieldHeight)));
    f.platform.answerYes = c.answerYes;
    const auto expose = [&] {
      if (c.exposeWhileOpen) f.form().FormPaint();
    };
    f.platform.onAsk = expose;
    f.dialogs.whileShown = expose;
    if (c.key) {
      QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
      QApplication::sendEvent(&f.form(), &press);
    } else {
      f.Click(c.click);
    }

    f.form().TrackPointer(0, 0);  // takes the tooltip down and puts none up
    ASSERT_FALSE(f.form().Picture().TipShown) << c.what;
    const QImage live = f.form().Picture().WindowDC.image.copy();
    FormTestAccess::Picture(f.form()).RepaintAll();
    EXPECT_EQ(live, f.form().Picture().WindowDC.image) << c.what;
  }
}

}  // namespace
}  // namespace quorvale::test
