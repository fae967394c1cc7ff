// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel tests of the window's drawing on offscreen surfaces.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/ui_fixture.h"
#include "ui/drawing.h"

namespace quorvale::test {
namespace {

constexpr QRgb kUnpainted = 0xFF000000;

// The bounding box of the pixels of one colour inside area.
QRect ColourBox(const QImage& img, QRect area, QColor colour) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (img.pixel(x, y) == colour.rgb()) box |= QRect(x, y, 1, 1);
  return box;
}

class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() {
    draw.SkinDC.image = MakeSkin();
    draw.BoxesDC.image = MakeBoxes();
    draw.SplashDC.image = MakeSplash();
    draw.WindowDC = MakeSurface(400, 400, QColor(kUnpainted));
    draw.BackBufferDC = MakeSurface(400, 400);
    draw.SetFont(QApplication::font());
    draw.TipSaveDC = MakeSurface(draw.TipSaveWidth(), draw.TipSaveHeight());
    scene.SplashShown = false;
    SetBoard(game, {"012345.........", "...............", "...............", "...............",
                    "...............", "...............", "...............", "...............",
                    "...............", "..............."});
  }
  QRgb Window(int x, int y) const { return draw.WindowDC.image.pixel(x, y); }
  QImage Field(int left) const { return draw.WindowDC.image.copy(left, kFieldTop, 44, 17); }
  // What a field must look like: bare skin, shadow at +2, text over it.
  QImage ExpectedField(int left, const QString& text) {
    Surface s{MakeSkin(), {}};
    if (!text.isEmpty()) {
      QFontMetrics m(draw.Font);
      TextOut(s, left + 2, kFieldTop + 2, text, kFieldShadow, draw.Font, m);
      TextOut(s, left, kFieldTop, text, kFieldText, draw.Font, m);
    }
    return s.image.copy(left, kFieldTop, 44, 17);
  }

  Settings settings;
  Random random;
  NullView view;
  Game game{settings, random, view};
  Scene scene;  // what a session would show
  Drawing draw{game, scene};
};

TEST_F(DrawingTest, DrawBoard_PaintsEachCellByItsColourAndLight) {
  scene.Selection.Rows[2] = 1u << 1;  // the box at (2, 1) lit
  scene.Selection.Count = 1;
  draw.DrawBoard();

  // Every pixel of the cell's square, and none beyond it.
  EXPECT_EQ(Window(CellLeft(1), CellTop(1)), SpriteNormal(0));
  EXPECT_EQ(Window(CellLeft(1) + 19, CellTop(1) + 19), SpriteNormal(0));
  EXPECT_EQ(Window(CellLeft(1) + 20, CellTop(1) + 19), SpriteSelected(1));
  EXPECT_EQ(Window(CellLeft(1), CellTop(1) - 1), kUnpainted);
  EXPECT_EQ(Window(CellLeft(6) + 5, CellTop(1) + 5), SpriteNormal(5));
  // An empty cell shows the skin of its own place.
  const QPoint empty = CellCentre(7, 1);
  EXPECT_EQ(Window(empty.x(), empty.y()), SkinPixel(empty.x(), empty.y()));
  EXPECT_EQ(Window(CellLeft(15) + 19, CellTop(10) + 19), SkinPixel(349, 299));
}

// Only a cell whose look changed since it was last painted is painted again;
// the rest of the picture is left as it is.
TEST_F(DrawingTest, DrawBoard_PaintsOnlyWhatChangedSinceItLastPainted) {
  draw.DrawBoard();
  const auto scribble = [&](int column, int row) {
    draw.WindowDC.image.setPixel(CellCentre(column, row), kUnpainted);
  };
  const auto scribbled = [&](int column, int row) {
    return Window(CellCentre(column, row).x(), CellCentre(column, row).y()) == kUnpainted;
  };
  for (int x = 1; x <= 3; ++x) scribble(x, 1);
  scribble(1, 2);                     // an empty cell
  scene.Selection.Rows[2] = 1u << 1;  // lights (2, 1)
  scene.Selection.Count = 1;
  scene.Cursor = {true, 3, 1};  // the cursor comes to (3, 1)
  draw.DrawBoard();
  EXPECT_TRUE(scribbled(1, 1));
  EXPECT_EQ(Window(CellCentre(2, 1).x(), CellCentre(2, 1).y()), SpriteSelected(1));
  EXPECT_FALSE(scribbled(3, 1));
  EXPECT_TRUE(scribbled(1, 2));
  // Light and cursor going are changes too; a full repaint paints every cell.
  scene.Selection = {};
  scene.Cursor.Shown = false;
  draw.DrawBoard();
  EXPECT_EQ(Window(CellCentre(2, 1).x(), CellCentre(2, 1).y()), SpriteNormal(1));
  EXPECT_EQ(Window(CellLeft(3), CellTop(1)), SpriteNormal(2));
  draw.RepaintAll();
  EXPECT_FALSE(scribbled(1, 1));
  EXPECT_FALSE(scribbled(1, 2));
}

TEST_F(DrawingTest, SplashBlocksBoardNumbersAndTooltip) {
  scene.SplashShown = true;
  SetBoard(game,
           {"012345.........", "...............", "...............", "...............",
            "...............", "...............", "...............", "...............",
            "...............", "..............."},
           55);
  scene.Bonus = 9;
  const QImage before = draw.WindowDC.image.copy();
  draw.DrawBoard();
  draw.DrawScore();
  draw.DrawBonus();
  draw.ShowBonusTip(100, 150);
  EXPECT_EQ(draw.WindowDC.image, before);
  EXPECT_FALSE(draw.TipShown);
}

TEST_F(DrawingTest, GameOverTextWithShadowBelowRight) {
  game.ResolveMove(Group{});  // no pair on the board: the click ends the game
  ASSERT_TRUE(game.GameOver());
  draw.DrawBoard();
  const QRect area(140, 190, 160, 40);
  const QRect text = ColourBox(draw.WindowDC.image, area, kFieldText);
  const QRect shadow = ColourBox(draw.WindowDC.image, area, kGameOverShadow);
  ASSERT_FALSE(text.isEmpty());
  ASSERT_FALSE(shadow.isEmpty());
  EXPECT_GE(text.left(), kGameOverLeft);
  EXPECT_LE(text.left(), kGameOverLeft + 2);
  EXPECT_GE(text.top(), kGameOverTop);
  EXPECT_LT(text.bottom(), kGameOverTop + draw.TextMetrics.tmHeight);
  EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(2, 2));
}

TEST_F(DrawingTest, ScoreFieldShowsSignedNumberOnRestoredSkin) {
  draw.RepaintAll();
  for (int32_t score : {88888, -37, 0, 1}) {
    SetBoard(game,
             {"012345.........", "...............", "...............", "...............",
              "...............", "...............", "...............", "...............",
              "...............", "..............."},
             score);
    draw.DrawScore();  // each over the previous one: the field is restored first
    EXPECT_EQ(Field(kScoreLeft), ExpectedField(kScoreLeft, QString::number(score))) << score;
  }
  EXPECT_NE(ExpectedField(kScoreLeft, "-37"), ExpectedField(kScoreLeft, "37"));
}

TEST_F(DrawingTest, BonusFieldShowsPlusNumberOrBareSkin) {
  draw.RepaintAll();
  scene.Bonus = 4;
  draw.DrawBonus();
  EXPECT_EQ(Field(kBonusLeft), ExpectedField(kBonusLeft, "+4"));
  scene.Bonus = 0;
  draw.DrawBonus();
  EXPECT_EQ(Field(kBonusLeft), ExpectedField(kBonusLeft, ""));
}

TEST_F(DrawingTest, TooltipOnlyWhilePointerInsideTheBoardRectangle) {
  scene.Bonus = 4;
  struct Case {
    QPoint pointer;
    bool shown;
  };
  for (const Case& c : {Case{{350, 300}, true}, Case{{351, 200}, false}, Case{{200, 301}, false},
                        Case{{30, 80}, true}, Case{{29, 150}, false}, Case{{100, 79}, false}}) {
    draw.ShowBonusTip(c.pointer.x() - 5, c.pointer.y() - 30);
    EXPECT_EQ(draw.TipShown, c.shown) << c.pointer.x() << "," << c.pointer.y();
    if (c.shown) {
      // The box's outline at its bottom left corner, below any glyph.
      EXPECT_EQ(Window(c.pointer.x() - 5, c.pointer.y() - 30 + draw.TipHeight() - 1),
                kTipColor.rgb());
      draw.HideBonusTip();
    }
  }
}

// The largest bonus, 21904, in a font whose digits are wider than its
// average character. The game's own look: the box stays 7 average characters
// wide in the art's colours and the whole number is drawn over its edge. With
// more contrast: the box grows to take in the whole number and its shadow with
// a pixel to spare, and the text is darker. Either way taking it down leaves
// nothing behind.
TEST_F(DrawingTest, FiveDigitBonusShowsEveryDigitAndHideLeavesNothing) {
  draw.RepaintAll();
  const QImage before = draw.WindowDC.image.copy();
  scene.Bonus = 21904;
  const QString text = QStringLiteral("+21904");
  const QFontMetrics m(draw.Font);
  const int left = 200, top = 150, w = draw.TipWidth(), h = draw.TipHeight();
  ASSERT_GT(m.horizontalAdvance(text) + 2, w) << "this font draws the number inside the box";
  EXPECT_EQ(kTipText, QColor(79, 132, 202));

  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "high contrast" : "the game's own look");
    draw.HighContrast = high;
    draw.ShowBonusTip(left, top);
    ASSERT_TRUE(draw.TipShown);
    Surface expected{before.copy(), {}};
    const QRect ink =
        m.boundingRect(text).translated(left, top + m.ascent()).adjusted(-1, -1, 1, 1);
    const QRect box =
        high ? QRect(left, top, w, h) | ink | ink.translated(2, 2) : QRect(left, top, w, h);
    if (high) {
      EXPECT_GT(box.width(), w);
    }
    Rectangle(expected, box.left(), box.top(), box.right() + 1, box.bottom() + 1, kTipColor,
              kTipColor);
    TextOut(expected, left + 2, top + 2, text, kTipShadow, draw.Font, m);
    TextOut(expected, left, top, text, high ? kTipTextHigh : kTipText, draw.Font, m);
    EXPECT_EQ(draw.WindowDC.image, expected.image);

    draw.HideBonusTip();
    EXPECT_EQ(draw.WindowDC.image, before);
    EXPECT_FALSE(draw.TipShown);
    EXPECT_EQ(QPoint(draw.TipX, draw.TipY), QPoint(left, top));
  }
}

TEST_F(DrawingTest, ZeroBonusSavesPixelsButDrawsNothing) {
  draw.RepaintAll();
  const QImage before = draw.WindowDC.image.copy();
  scene.Bonus = 0;
  draw.ShowBonusTip(120, 140);
  EXPECT_TRUE(draw.TipShown);
  EXPECT_EQ(QPoint(draw.TipX, draw.TipY), QPoint(120, 140));
  EXPECT_EQ(draw.WindowDC.image, before);
  EXPECT_EQ(draw.TipSaveDC.image.copy(0, 0, draw.TipWidth(), draw.TipHeight()),
            before.copy(120, 140, draw.TipWidth(), draw.TipHeight()));
  // A second show while one is up changes nothing.
  scene.Bonus = 9;
  draw.ShowBonusTip(200, 200);
  EXPECT_EQ(QPoint(draw.TipX, draw.TipY), QPoint(120, 140));
  EXPECT_EQ(draw.WindowDC.image, before);
}

TEST_F(DrawingTest, RepaintDuringFreezeShowsTheFrozenPicture) {
  SetBoard(game,
           {"012345.........", "...............", "...............", "...............",
            "...............", "...............", "...............", "...............",
            "...............", "..............."},
           12);
  draw.RepaintAll();
  draw.FreezeScreen();
  const QImage frozen = draw.WindowDC.image.copy();

  SetBoard(game,
           {"555555555555555", "...............", "...............", "...............",
            "...............", "...............", "...............", "...............",
            "...............", "..............."},
           99);
  draw.DrawBoard();   // live drawing still reaches the window...
  draw.RepaintAll();  // ...but a full repaint shows the picture of the freeze
  EXPECT_EQ(draw.WindowDC.image, frozen);

  draw.ThawScreen();
  EXPECT_EQ(draw.WindowDC.image, frozen);  // thawing draws nothing
  draw.RepaintAll();
  EXPECT_EQ(Window(CellCentre(1, 1).x(), CellCentre(1, 1).y()), SpriteNormal(5));
  EXPECT_EQ(Field(kScoreLeft), ExpectedField(kScoreLeft, "99"));
}

TEST_F(DrawingTest, RepaintWithSplashShowsSkinAndSplashButNoScore) {
  scene.SplashShown = true;
  SetBoard(game,
           {"012345.........", "...............", "...............", "...............",
            "...............", "...............", "...............", "...............",
            "...............", "..............."},
           321);
  draw.RepaintAll();
  EXPECT_EQ(Window(kSplashLeft, kSplashTop), kSplashPixel);
  EXPECT_EQ(Window(349, 299), kSplashPixel);
  EXPECT_EQ(Window(49, 299), SkinPixel(49, 299));
  EXPECT_EQ(Window(350, 150), SkinPixel(350, 150));
  EXPECT_EQ(Field(kScoreLeft), ExpectedField(kScoreLeft, ""));
}

TEST(CellAt, TruncatesTowardZeroAtTheEdges) {
  struct Case {
    int32_t x, y, column, row;
  };
  const Case cases[] = {
      {49, 99, 0, 0},     {50, 100, 1, 1},    {69, 119, 1, 1}, {70, 120, 2, 2},
      {349, 299, 15, 10}, {350, 300, 16, 11}, {0, 0, -1, -4},  {-32768, -32768, -1639, -1642},
      {29, 79, 0, 0},     {10, 60, -1, -1},
  };
  for (const Case& c : cases) {
    const CellPos p = CellAt(c.x, c.y);
    EXPECT_EQ(p.column, c.column) << "x=" << c.x;
    EXPECT_EQ(p.row, c.row) << "y=" << c.y;
  }
  // Negative quotients truncate toward zero, and still never reach the play area.
  EXPECT_FALSE(IsPlayCell(CellAt(49, 150).column, CellAt(49, 150).row));
  EXPECT_FALSE(IsPlayCell(CellAt(31, 81).column, CellAt(31, 81).row));
  EXPECT_TRUE(IsPlayCell(CellAt(50, 100).column, CellAt(50, 100).row));
  EXPECT_EQ(CellLeft(1), 50);
  EXPECT_EQ(CellTop(10), 280);
}

}  // namespace
}  // namespace quorvale::test
