// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TButton: the hot area, the three looks, and the press/hover rules.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/ui/ui_fixture.h"
#include "ui/button.h"

namespace quorvale::test {
namespace {

// Buttons draw from strips written to a temporary folder onto a plain surface, so a test can tell
// which look was drawn by reading a pixel. Messages go to log through the platform double.
class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    WriteImages(dir_.path());
    target = MakeSurface(400, 400);
  }
  // The index picks the strip's file and must follow the order of the kOptionsButton family of
  // constants. Each button is 32 wide and 42 high with its top at 329, and the caller gives the
  // left edge.
  std::unique_ptr<TButton> Make(int index, int left) {
    const char* files[] = {"clbutton", "newbut", "optbut", "recbut", "undobut", "helpbut"};
    return std::make_unique<TButton>(nullptr, &target, left, 329, 32, 42,
                                     dir_.path() + "/images/" + files[index] + ".bmp", platform);
  }
  // One corner pixel tells the looks apart, as the test strips give each look its own colour.
  QRgb Shown(const TButton& b) const { return target.image.pixel(b.Left, b.Top); }
  // Leaves a mark where Shown() looks: if it is still there later, nothing was drawn in between.
  void Scribble(const TButton& b) { target.image.setPixel(b.Left, b.Top, 0xFF123456); }

  QTemporaryDir dir_;
  Surface target;
  Log log;
  // Writes to log, so it is declared after it.
  RecordingPlatform platform{log};
};

TEST_F(ButtonTest, HitTestIsStrictlyBetweenCornersInEitherOrder) {
  EXPECT_TRUE(TButton::HitTest(5, 5, 0, 0, 10, 10));
  EXPECT_TRUE(TButton::HitTest(5, 5, 10, 10, 0, 0));
  EXPECT_TRUE(TButton::HitTest(9, 1, 10, 0, 0, 10));
  EXPECT_FALSE(TButton::HitTest(0, 5, 0, 0, 10, 10));
  EXPECT_FALSE(TButton::HitTest(10, 5, 0, 0, 10, 10));
  EXPECT_FALSE(TButton::HitTest(5, 10, 10, 10, 0, 0));
}

TEST_F(ButtonTest, HotAreaLeavesOutLeftColumnAndTopRow) {
  auto newGame = Make(kNewGameButton, 104);
  auto undo = Make(kUndoButton, 136);
  struct Case {
    int x, y;
    bool inNewGame, inUndo;
  };
  // New game spans x from 104 to 136 and y from 329 to 371, both ends excluded. So 105 and 135 hit
  // it, and 136, where Undo begins, hits neither button.
  for (const Case& c :
       {Case{104, 350, false, false}, Case{105, 350, true, false}, Case{135, 350, true, false},
        Case{136, 350, false, false}, Case{137, 350, false, true}, Case{120, 329, false, false},
        Case{120, 330, true, false}, Case{120, 370, true, false}, Case{120, 371, false, false}}) {
    newGame->MouseMove(c.x, c.y);
    undo->MouseMove(c.x, c.y);
    EXPECT_EQ(newGame->Hover, c.inNewGame) << c.x << "," << c.y;
    EXPECT_EQ(undo->Hover, c.inUndo) << c.x << "," << c.y;
    EXPECT_EQ(newGame->Face, c.inNewGame ? 1 : 0);
  }
}

TEST_F(ButtonTest, EachLookShowsItsCellOfTheStrip) {
  auto b = Make(kOptionsButton, 168);
  for (auto [face, cell] : {std::pair{0, 0}, {1, 1}, {3, 2}}) {
    b->Face = face;
    b->Draw();
    EXPECT_EQ(Shown(*b), ButtonFace(kOptionsButton, cell)) << face;
    // The last pixel of the 32 by 42 cell; the column after it must stay black.
    EXPECT_EQ(target.image.pixel(b->Left + 31, b->Top + 41), ButtonFace(kOptionsButton, cell));
  }
  EXPECT_EQ(target.image.pixel(b->Left + 32, b->Top), 0xFF000000u);
  Scribble(*b);
  // Face 2 has no cell in the strip, so drawing it leaves the mark alone.
  b->Face = 2;
  b->Draw();
  EXPECT_EQ(Shown(*b), 0xFF123456u);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseWithoutLeaving) {
  auto b = Make(kOptionsButton, 168);
  b->MouseMove(180, 350);
  b->MouseDown();
  EXPECT_TRUE(b->Clicked());
  EXPECT_EQ(Shown(*b), ButtonFace(kOptionsButton, 2));
  // Clicked() holds from press to release and is cleared here, so a caller has to ask before
  // passing the release on.
  b->MouseUp();
  EXPECT_FALSE(b->Clicked());
  EXPECT_EQ(Shown(*b), ButtonFace(kOptionsButton, 1));
}

TEST_F(ButtonTest, PressMoveOffAndBackOnDoesNotClick) {
  auto b = Make(kOptionsButton, 168);
  b->MouseMove(180, 350);
  b->MouseDown();
  // Leaving drops the press, and coming back with the button still held neither restores it nor
  // lights the button.
  b->MouseMove(100, 200);
  b->MouseMove(180, 350);
  EXPECT_FALSE(b->Clicked());
  EXPECT_EQ(b->Face, 0);
  b->MouseUp();
  EXPECT_EQ(b->Face, 0);
  EXPECT_EQ(Shown(*b), ButtonFace(kOptionsButton, 0));
  b->MouseMove(181, 350);  // the next move with no press lights it again
  EXPECT_EQ(b->Face, 1);
}

TEST_F(ButtonTest, PressElsewhereThenEnteringShowsNoHover) {
  auto b = Make(kUndoButton, 136);
  // The pointer has not been over the button yet, so this press belongs elsewhere and holds back
  // the hover look until release.
  b->MouseDown();
  b->MouseMove(150, 350);
  EXPECT_EQ(b->Face, 0);
  EXPECT_FALSE(b->Hover);
  b->MouseUp();
  EXPECT_FALSE(b->Clicked());
}

TEST_F(ButtonTest, EveryMoveInsideRedrawsTheHoverCell) {
  auto b = Make(kHelpButton, 232);
  b->MouseMove(240, 350);
  Scribble(*b);
  b->MouseMove(241, 350);
  EXPECT_EQ(Shown(*b), ButtonFace(kHelpButton, 1));
  // Outside and already normal: nothing is drawn.
  b->MouseMove(10, 10);
  Scribble(*b);
  b->MouseMove(11, 10);
  EXPECT_EQ(Shown(*b), 0xFF123456u);
}

TEST_F(ButtonTest, MissingStripIsReportedWithTheFileNameAsPassed) {
  TButton b(nullptr, &target, 264, 329, 32, 42, "images/clbutton.bmp", platform);
  // The constructor itself reports the failure, once, and still leaves a button that can be drawn.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "Message Ошибка: Не могу загрузить скин кнопки из images/clbutton.bmp");
  b.Face = 1;
  b.Draw();  // an empty strip draws black, nothing worse
  EXPECT_EQ(Shown(b), 0xFF000000u);
}

}  // namespace
}  // namespace quorvale::test
