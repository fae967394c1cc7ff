// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Surfaces holding two device pixels per game pixel, as on a high-density
// screen: bitmaps must come out as exact 2 x 2 blocks of what scale 1 draws,
// text must be rendered at the device resolution in the same place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>

#include "tests/ui/ui_fixture.h"
#include "ui/drawing.h"

namespace quorvale::test {
namespace {

constexpr int kScale = 2;

Surface FromImage(const QImage& img, int scale) {
  Surface s{img, {}};
  Rescale(s, scale);
  return s;
}

TEST(SurfaceScale, LoadedBitmapsAreEnlargedBlockForBlock) {
  QTemporaryDir dir;
  WriteImages(dir.path());
  const QString boxes = dir.path() + "/images/boxes.bmp";
  Surface s;
  ASSERT_TRUE(LoadSurface(s, boxes, kBoxesWidth, kBoxesHeight, kScale));
  EXPECT_EQ(QSize(s.width(), s.height()), QSize(kBoxesWidth, kBoxesHeight));
  EXPECT_EQ(s.image, Enlarged(MakeBoxes(), kScale));
  EXPECT_EQ(s.Pixel(25, 45), SpriteSelected(2));

  // A file drawn for the device size is taken pixel for pixel.
  const QString fine = dir.path() + "/fine.png";
  QImage detailed(kBoxesWidth * kScale, kBoxesHeight * kScale, QImage::Format_RGB32);
  for (int y = 0; y < detailed.height(); ++y)
    for (int x = 0; x < detailed.width(); ++x) detailed.setPixel(x, y, qRgb(x, y % 256, 7));
  ASSERT_TRUE(detailed.save(fine));
  ASSERT_TRUE(LoadSurface(s, fine, kBoxesWidth, kBoxesHeight, kScale));
  EXPECT_EQ(s.image, detailed);

  // A missing file leaves a black surface of the full device size.
  EXPECT_FALSE(LoadSurface(s, dir.path() + "/none.bmp", 30, 10, kScale));
  EXPECT_EQ(s.image.size(), QSize(60, 20));
  EXPECT_EQ(s.Pixel(29, 9), qRgb(0, 0, 0));
}

// Each drawing operation, run on a picture at scale 1 and at scale 2: the
// second must be the first enlarged, clipping at the edges included.
TEST(SurfaceScale, CopiesAndRectanglesAreTheScaleOnePictureEnlarged) {
  using Step = std::function<void(Surface & window, const Surface& skin, const Surface& boxes)>;
  struct Case {
    const char* name;
    Step step;
  };
  const Case cases[] = {
      {"sprite", [](Surface& w, const Surface&,
                    const Surface& b) { BitBlt(w, 50, 100, kCell, kCell, b, kCell, 3 * kCell); }},
      {"clipped at the top left",
       [](Surface& w, const Surface&, const Surface& b) { BitBlt(w, -7, -3, 30, 40, b, 2, 5); }},
      {"clipped at the bottom right",
       [](Surface& w, const Surface& s, const Surface&) {
         BitBlt(w, 390, 385, 50, 50, s, 100, 100);
       }},
      {"source overrun",
       [](Surface& w, const Surface&, const Surface& b) { BitBlt(w, 10, 10, 60, 200, b, 15, -8); }},
      {"rectangle",
       [](Surface& w, const Surface&, const Surface&) {
         Rectangle(w, 200, 150, 242, 167, kTipColor, QColor(1, 2, 3));
       }},
      {"thin rectangle over the edge",
       [](Surface& w, const Surface&, const Surface&) {
         Rectangle(w, 398, 10, 405, 12, kTipColor, QColor(1, 2, 3));
       }},
  };
  for (const Case& c : cases) {
    Surface one = MakeSurface(400, 400, QColor(9, 9, 9));
    Surface two = MakeSurface(400, 400, QColor(9, 9, 9), kScale);
    BitBlt(one, 0, 0, 400, 400, FromImage(MakeSkin(), 1), 0, 0);
    BitBlt(two, 0, 0, 400, 400, FromImage(MakeSkin(), kScale), 0, 0);
    one.TakeDamage();
    two.TakeDamage();
    c.step(one, FromImage(MakeSkin(), 1), FromImage(MakeBoxes(), 1));
    c.step(two, FromImage(MakeSkin(), kScale), FromImage(MakeBoxes(), kScale));
    EXPECT_EQ(two.image, Enlarged(one.image, kScale)) << c.name;
    EXPECT_EQ(two.damage, one.damage) << c.name;  // in game pixels either way
  }

  // Surfaces of different scales meet nearest-neighbour: still exact blocks.
  Surface two = MakeSurface(40, 40, QColor(0, 0, 0), kScale);
  BitBlt(two, 0, 0, 40, 40, FromImage(MakeBoxes(), 1), 0, 40);
  EXPECT_EQ(two.image, Enlarged(MakeBoxes().copy(0, 40, 40, 40), kScale));
}

TEST(SurfaceScale, RescaleKeepsThePictureBothWays) {
  Surface s = FromImage(MakeSkin(), 1);
  Rescale(s, kScale);
  EXPECT_EQ(s.image, Enlarged(MakeSkin(), kScale));
  EXPECT_EQ(s.width(), 400);
  Rescale(s, 1);
  EXPECT_EQ(s.image, MakeSkin());
}

TEST(SurfaceScale, TextIsRenderedAtDeviceResolutionInTheSamePlace) {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  const QString text = QStringLiteral("GAME OVER 12345");
  const QColor ink(223, 243, 249);

  Surface one = MakeSurface(400, 400, QColor(0, 0, 0));
  Surface two = MakeSurface(400, 400, QColor(0, 0, 0), kScale);
  TextOut(one, 60, 40, text, ink, font, metrics);
  TextOut(two, 60, 40, text, ink, font, metrics);

  const QRect glyphs = ColourBox(one.image, ink);
  ASSERT_FALSE(glyphs.isEmpty());
  // Not the scale 1 glyphs enlarged: their outlines cut through the blocks.
  EXPECT_NE(two.image, Enlarged(one.image, kScale));
  EXPECT_GT(MixedBlocks(two.image, glyphs, kScale), text.size());
  // Same place and size, within a game pixel of rounding.
  const QRect fine = ColourBox(two.image, ink);
  const QRect inGamePixels(fine.left() / kScale, fine.top() / kScale, (fine.width() + 1) / kScale,
                           (fine.height() + 1) / kScale);
  EXPECT_NEAR(inGamePixels.left(), glyphs.left(), 1);
  EXPECT_NEAR(inGamePixels.top(), glyphs.top(), 1);
  EXPECT_NEAR(inGamePixels.right(), glyphs.right(), 2);
  EXPECT_NEAR(inGamePixels.bottom(), glyphs.bottom(), 2);
  EXPECT_EQ(two.damage, one.damage);

  // A clip in game pixels holds every device pixel inside it.
  Surface clipped = MakeSurface(400, 400, QColor(0, 0, 0), kScale);
  const QRect clip(glyphs.left(), glyphs.top(), glyphs.width() / 2, glyphs.height());
  TextOut(clipped, 60, 40, text, ink, font, metrics, clip);
  const QRect kept = ColourBox(clipped.image, ink);
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_TRUE(QRect(clip.topLeft() * kScale, clip.size() * kScale).contains(kept));
}

// The window's drawing with every surface at scale 2, as FormCreate makes them
// on a high-density screen.
class DrawingScaleTest : public ::testing::Test {
 protected:
  DrawingScaleTest() {
    draw.SkinDC = FromImage(MakeSkin(), kScale);
    draw.BoxesDC = FromImage(MakeBoxes(), kScale);
    draw.SplashDC = FromImage(MakeSplash(), kScale);
    draw.WindowDC = MakeSurface(400, 400, QColor(0, 0, 0), kScale);
    draw.BackBufferDC = MakeSurface(400, 400, QColor(0, 0, 0), kScale);
    draw.SetFont(QApplication::font());
    draw.TipSaveDC =
        MakeSurface(draw.TipSaveWidth(), draw.TipSaveHeight(), QColor(0, 0, 0), kScale);
    scene.SplashShown = false;
    Play(0);
  }
  void Play(int32_t score) {
    SetBoard(game,
             {"012345.........", "...............", "...............", "...............",
              "...............", "...............", "...............", "...............",
              "...............", "543210012345..."},
             score);
  }

  Settings settings;
  Random random;
  NullView view;
  Game game{settings, random, view};
  Scene scene;  // what a session would show
  Drawing draw{game, scene};
};

TEST_F(DrawingScaleTest, BoardIsBlocksAndNumbersAreFine) {
  Play(-4321);
  scene.Bonus = 21904;
  draw.RepaintAll();
  const QRect well(kSplashLeft, kSplashTop, kSplashWidth, kSplashHeight);
  EXPECT_EQ(MixedBlocks(draw.WindowDC.image, well, kScale), 0);
  EXPECT_EQ(draw.WindowDC.image.copy(2 * CellLeft(2), 2 * CellTop(10), 40, 40),
            Enlarged(MakeBoxes().copy(0, 4 * kCell, kCell, kCell), kScale));
  for (int left : {kScoreLeft, kBonusLeft})
    EXPECT_GT(MixedBlocks(draw.WindowDC.image, QRect(left, kFieldTop, 44, 17), kScale), 0) << left;
}

TEST_F(DrawingScaleTest, TooltipHideRestoresEveryDevicePixel) {
  draw.RepaintAll();
  const QImage before = draw.WindowDC.image.copy();
  scene.Bonus = 21904;
  draw.ShowBonusTip(300, 250);
  ASSERT_TRUE(draw.TipShown);
  EXPECT_NE(draw.WindowDC.image, before);
  EXPECT_EQ(draw.WindowDC.Pixel(300, 250 + draw.TipHeight() - 1), kTipColor.rgb());
  draw.HideBonusTip();
  EXPECT_EQ(draw.WindowDC.image, before);
}

TEST_F(DrawingScaleTest, MovingToAnotherScaleKeepsTheFrozenPicture) {
  Play(17);
  draw.RepaintAll();
  draw.FreezeScreen();
  const QImage frozen = draw.WindowDC.image.copy();
  draw.Rescale(1);
  draw.RepaintAll();
  // The bitmaps of the frozen picture survive block for block.
  EXPECT_EQ(Enlarged(draw.WindowDC.image.copy(50, 100, 300, 200), kScale),
            frozen.copy(100, 200, 600, 400));
  draw.Rescale(3);
  draw.ThawScreen();
  draw.RepaintAll();
  EXPECT_EQ(draw.WindowDC.image.size(), QSize(1200, 1200));
  EXPECT_EQ(MixedBlocks(draw.WindowDC.image, QRect(50, 100, 300, 200), 3), 0);
  EXPECT_EQ(draw.WindowDC.Pixel(CellLeft(4) + 3, CellTop(1) + 3), SpriteNormal(3));
}

}  // namespace
}  // namespace quorvale::test
