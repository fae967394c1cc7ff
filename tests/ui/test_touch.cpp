// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Touch play on the real window through Qt's touch events from a touch
// screen: two taps take a group, a tap on a skin button presses it, a drag
// from the upper part moves the window, and a mouse beside the finger.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <memory>
#include <vector>

#include "play/board_geometry.h"
#include "tests/ui/ui_fixture.h"
#include "ui/touch_play.h"

namespace quorvale::test {
namespace {

using Rows = std::array<const char*, 10>;

// Pairs of every colour and a lone box at the right.
const Rows kPairs = {"...............", "...............", "...............", "...............",
                     "...............", "...............", "...............", "...............",
                     "...............", "0011223344....5"};
// One group of two and a lone box: taking the pair ends the game.
const Rows kLastPair = {"...............", "...............", "...............", "...............",
                        "...............", "...............", "...............", "...............",
                        "...............", "1.........00..."};

QPointingDevice& TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return *device;
}

bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    f.StartGame(kPairs);
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
  }
  TGameForm& form() { return f.form(); }
  void Tap(QPoint p) { Slide({p, p}); }
  // A finger down at the first point, moved through the others, lifted at the
  // last; the points on the screen, as the window stood when the finger came down.
  void Slide(const std::vector<QPoint>& path) {
    const QPoint corner = form().mapToGlobal(QPoint(0, 0));
    auto touch = QTest::touchEvent(&form(), &TouchScreen());
    const auto local = [&](QPoint p) { return form().mapFromGlobal(corner + p); };
    touch.press(0, local(path.front())).commit();
    for (size_t i = 1; i + 1 < path.size(); ++i) touch.move(0, local(path[i])).commit();
    touch.release(0, local(path.back())).commit();
  }
  void Mouse(QEvent::Type type, QPoint p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(p), QPointF(form().mapToGlobal(p)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&form(), &event);
  }
  void MouseTo(QPoint p) { Mouse(QEvent::MouseMove, p); }
  int Boxes() const { return BoxCount(f.game.Position()); }
  bool Lit(int column, int row) { return form().View().Selection.Contains(column, row); }

  FormFixture f;
};

TEST_F(Touch, TheFirstTapLightsWithItsPointsTheSecondTakes) {
  Tap(CellCentre(3, 10));
  EXPECT_TRUE(Lit(3, 10));
  EXPECT_TRUE(Lit(4, 10));
  EXPECT_EQ(Boxes(), 11);  // nothing taken at once
  EXPECT_TRUE(form().Picture().TipShown);
  EXPECT_EQ(QPoint(form().Picture().TipX, form().Picture().TipY),
            TouchPlay::TipPlace(CellCentre(3, 10)));
  Tap(CellCentre(4, 10));  // the other box of the lit group
  EXPECT_EQ(Boxes(), 9);
  EXPECT_EQ(f.game.UndoTop(), 2);
  EXPECT_EQ(form().View().Selection.Count, 0);  // the next tap lights the next
  EXPECT_FALSE(form().Picture().TipShown);
}

TEST_F(Touch, ATapElsewhereRelightsAndWhereNothingCanBeTakenNothingIsLit) {
  Tap(CellCentre(1, 10));
  ASSERT_TRUE(Lit(1, 10));
  struct Case {
    const char* where;
    QPoint at;
    int count;  // boxes lit after the tap
  };
  for (const Case& c :
       {Case{"another pair", CellCentre(5, 10), 2}, Case{"a lone box", CellCentre(15, 10), 0},
        Case{"an empty cell", CellCentre(5, 5), 0}, Case{"a pair again", CellCentre(7, 10), 2}}) {
    Tap(c.at);
    EXPECT_EQ(form().View().Selection.Count, c.count) << c.where;
    EXPECT_EQ(form().Picture().TipShown, c.count > 0) << c.where;
    EXPECT_EQ(Boxes(), 11) << c.where;
  }
  EXPECT_TRUE(Lit(7, 10));
}

TEST(TouchTip, StandsWhereTheFingerDoesNotCoverIt) {
  for (const QPoint finger : {CellCentre(1, 10), CellCentre(8, 5), CellCentre(15, 2),
                              CellCentre(1, 1), CellCentre(15, 1)}) {
    const QPoint tip = TouchPlay::TipPlace(finger);
    // A box and a half above the finger's point, or beside it.
    const QPoint away = tip - finger;
    EXPECT_TRUE(away.y() <= -(kCell + kCell / 2) || std::abs(away.x()) >= kCell + kCell / 2)
        << finger.x() << "," << finger.y();
    EXPECT_GE(tip.y(), CellTop(1) - kCell) << finger.y();  // not over the score
    // Where the tooltip may stand at all (ShowBonusTip's own bounds).
    EXPECT_GE(tip.y() + kTipOffsetY, kTipAreaTop) << finger.y();
    EXPECT_LE(tip.y() + kTipOffsetY, kTipAreaBottom) << finger.y();
  }
  // Above the finger from the fourth row down, beside it above that: to its
  // right, or to its left at the right edge.
  EXPECT_EQ(TouchPlay::TipPlace(CellCentre(8, 4)), CellCentre(8, 4) - QPoint(kTipOffsetX, 60));
  EXPECT_GT(TouchPlay::TipPlace(CellCentre(8, 3)).x(), CellCentre(8, 3).x());
  EXPECT_LT(TouchPlay::TipPlace(CellCentre(15, 1)).x(), CellCentre(15, 1).x());
}

TEST_F(Touch, ATapOnASkinButtonPressesIt) {
  f.settings.SoundOn = false;
  Tap(CellCentre(1, 10));
  Tap(CellCentre(1, 10));
  ASSERT_EQ(f.game.UndoTop(), 2);
  const auto button = [](ButtonIndex b) {
    return QPoint(kButtonPlaces[b].left + kButtonWidth / 2, kButtonTop + kButtonHeight / 2);
  };
  Tap(button(kUndoButton));
  EXPECT_EQ(f.game.UndoTop(), 1);
  struct Case {
    ButtonIndex button;
    std::string logged;
  };
  for (const Case& c : {Case{kNewGameButton, "Ask New game: Are you sure? [owned]"},
                        Case{kOptionsButton, "ShowOptions"}, Case{kRecordsButton, "ShowRecords"}}) {
    f.log.clear();
    Tap(button(c.button));
    EXPECT_TRUE(Contains(f.log, c.logged)) << c.logged;
    // No button keeps a pressed or a hover look once the finger is gone.
    for (const auto& b : form().Picture().Buttons) EXPECT_EQ(b->Face, 0) << c.logged;
  }
  // A finger that came down on a button and slid off presses nothing.
  f.log.clear();
  Slide({button(kRecordsButton), button(kRecordsButton) + QPoint(kCell, 0),
         button(kRecordsButton) + QPoint(kCell, 0)});
  EXPECT_TRUE(f.log.empty());
}

TEST_F(Touch, DraggingTheUpperPartMovesTheWindow) {
  const QPoint before = form().pos();
  const QPoint grab(200, 40);
  Slide({grab, grab + QPoint(30, 20), grab + QPoint(60, 40), grab + QPoint(60, 40)});
  EXPECT_EQ(form().pos(), before + QPoint(60, 40));
  EXPECT_EQ(Boxes(), 11);
}

TEST_F(Touch, AMouseBesideTheFingerPlaysAndNoHoverLingers) {
  MouseTo(CellCentre(1, 10));
  ASSERT_TRUE(Lit(1, 10));  // the mouse lights what it is over
  Tap(CellCentre(5, 10));
  EXPECT_TRUE(Lit(5, 10));
  // The desktop repeats the mouse's place: the finger's group stays lit.
  MouseTo(CellCentre(1, 10));
  EXPECT_TRUE(Lit(5, 10));
  EXPECT_FALSE(Lit(1, 10));
  // The mouse moves: the board is its again.
  MouseTo(CellCentre(7, 10));
  EXPECT_TRUE(Lit(7, 10));
  // After a tap, a click where the mouse rests takes the mouse's group, not the finger's.
  Tap(CellCentre(3, 10));
  ASSERT_TRUE(Lit(3, 10));
  const auto boxesOf = [&](int color) {
    int n = 0;
    for (int column = 1; column <= kPlayCols; ++column)
      for (int row = 1; row <= kPlayRows; ++row) n += f.game.Cell(column, row).Color == color;
    return n;
  };
  const int fingers = f.game.Cell(3, 10).Color, mouses = f.game.Cell(7, 10).Color;
  Mouse(QEvent::MouseButtonPress, CellCentre(7, 10));
  Mouse(QEvent::MouseButtonRelease, CellCentre(7, 10));
  EXPECT_EQ(Boxes(), 9);
  EXPECT_EQ(boxesOf(fingers), 2);
  EXPECT_EQ(boxesOf(mouses), 0);
}

TEST(TouchGame, AShortGamePlaysToItsEndByTaps) {
  FormFixture f;
  f.StartGame(kLastPair);
  f.form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
  for (int tap = 0; tap < 2; ++tap) {
    auto touch = QTest::touchEvent(&f.form(), &TouchScreen());
    touch.press(0, CellCentre(11, 10)).commit();
    touch.release(0, CellCentre(11, 10)).commit();
  }
  EXPECT_TRUE(f.game.GameOver());
  EXPECT_TRUE(Contains(f.log, "CheckNewRecord -1"));
}

}  // namespace
}  // namespace quorvale::test
