// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the window draws stand out from the real art behind them: the
// score, the bonus, the tooltip (with more contrast asked for) and the splash's note reach a
// contrast ratio of 4.5 : 1 against every pixel around their letters.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "tests/ui/ui_fixture.h"
#include "ui/contrast.h"
#include "ui/drawing.h"
#include "ui/splash_design.h"

namespace quorvale::test {
namespace {

TEST(Contrast, RatioOfKnownPairs) {
  EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(90, 140, 20), qRgb(90, 140, 20)), 1.0);
  // The guidelines' own edge cases: #777 on white just fails, #767676 just passes.
  EXPECT_LT(ContrastRatio(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), kTextContrast);
  EXPECT_GT(ContrastRatio(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)), kTextContrast);
  EXPECT_NEAR(ContrastRatio(qRgb(255, 0, 0), qRgb(255, 255, 255)), 4.0, 0.01);
}

struct Measure {
  int letterPixels = 0;
  double lowest = 21;  // the lowest ratio of the letters' colour against a pixel around them
};

// The letters are the pixels of `text` colour inside `area`; what lies around
// them is every other pixel touching a letter's pixel, but their own drop
// shadow, which is part of the text.
Measure AroundLetters(const QImage& img, QRect area, QColor text, QColor shadow) {
  Measure m;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (img.pixel(x, y) != text.rgb()) continue;
      ++m.letterPixels;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb p = img.pixel(x + dx, y + dy);
          if (p == text.rgb() || p == shadow.rgb()) continue;
          m.lowest = std::min(m.lowest, ContrastRatio(text.rgb(), p));
        }
    }
  return m;
}

class ContrastTest : public ::testing::Test {
 protected:
  ContrastTest() {
    const char* source = std::getenv("QUORVALE_SOURCE_DIR");
    const QString images = QString::fromUtf8(source ? source : QUORVALE_SOURCE_DIR_DEFAULT) +
                           QStringLiteral("/assets/images/");
    loaded = LoadSurface(draw.SkinDC, images + "skin.bmp", kWindowSize, kWindowSize) &&
             LoadSurface(draw.BoxesDC, images + "boxes.bmp", kBoxesWidth, kBoxesHeight) &&
             LoadSurface(draw.SplashDC, images + "splash.bmp", kSplashWidth, kSplashHeight);
    draw.WindowDC = MakeSurface(kWindowSize, kWindowSize);
    draw.BackBufferDC = MakeSurface(kWindowSize, kWindowSize);
    draw.SetFont(QApplication::font());
    draw.TipSaveDC = MakeSurface(draw.TipSaveWidth(), draw.TipSaveHeight());
    scene.SplashShown = false;
    // Every colour under the tooltip's way.
    SetBoard(game, {"012345012345012", "123450123450123", "234501234501234", "345012345012345",
                    "450123450123450", "501234501234501", "012345012345012", "123450123450123",
                    "234501234501234", "345012345012345"});
    draw.RepaintAll();
  }
  const QImage& Window() const { return draw.WindowDC.image; }

  Settings settings;
  Random random;
  NullView view;
  Game game{settings, random, view};
  Scene scene;  // what a session would show
  Drawing draw{game, scene};
  bool loaded = false;
};

TEST_F(ContrastTest, ScoreAndBonusStandOutFromTheirPlates) {
  ASSERT_TRUE(loaded);
  for (int32_t score : {0, -150, 88888, 1234567}) {
    SetBoard(game,
             {"012345012345012", "...............", "...............", "...............",
              "...............", "...............", "...............", "...............",
              "...............", "..............."},
             score);
    scene.Bonus = score < 0 ? 0 : score % 100000;
    draw.DrawScore();
    draw.DrawBonus();
    for (int left : {kScoreLeft, kBonusLeft}) {
      if (left == kBonusLeft && scene.Bonus == 0) continue;
      const Measure m = AroundLetters(Window(), QRect(left, kFieldTop, kFieldWidth, kFieldHeight),
                                      kFieldText, kFieldShadow);
      EXPECT_GT(m.letterPixels, 10) << score;
      EXPECT_GE(m.lowest, kTextContrast) << "field at " << left << ", score " << score;
    }
  }
}

// The game's own tooltip keeps the art's colours; the player who asks for more
// contrast gets text that stands out.
TEST_F(ContrastTest, TheHighContrastTooltipStandsOutFromItsBoxAndItsShadow) {
  ASSERT_TRUE(loaded);
  EXPECT_LT(ContrastRatio(kTipText.rgb(), kTipColor.rgb()), kTextContrast);
  EXPECT_GE(ContrastRatio(kTipTextHigh.rgb(), kTipColor.rgb()), kTextContrast);
  // The light shadow lies behind the letters' edges too.
  EXPECT_GE(ContrastRatio(kTipTextHigh.rgb(), kTipShadow.rgb()), kTextContrast);
  draw.HighContrast = true;
  for (int32_t bonus : {1, 16, 4624, 21904}) {
    scene.Bonus = bonus;
    for (const QPoint at : {QPoint(40, 90), QPoint(170, 200), QPoint(300, 260)}) {
      draw.ShowBonusTip(at.x(), at.y());
      const Measure m =
          AroundLetters(Window(), draw.TipSaved.adjusted(-1, -1, 1, 1) & Window().rect(),
                        kTipTextHigh, kTipShadow);
      EXPECT_GT(m.letterPixels, 5) << bonus;
      EXPECT_GE(m.lowest, kTextContrast) << "bonus " << bonus << " at " << at.x() << "," << at.y();
      draw.HideBonusTip();
    }
  }
}

TEST_F(ContrastTest, TheSplashNoteStandsOutFromItsBox) {
  ASSERT_TRUE(loaded);
  // The note's letters are smoothed into its plate, so what lies behind them
  // is the plate as drawn without them: the same note in blanks.
  const QString note = QStringLiteral("Continue the last game? Press Enter");
  const QRect band = QRect(kSplashOfferBand).translated(kSplashLeft, kSplashTop);
  const QRgb ink = kSplashCallInk;
  scene.SplashShown = true;
  scene.SplashNote = note;
  draw.ShowSplash();
  const QImage lettered = Window().copy();
  scene.SplashNote = QString(note.size(), QLatin1Char(' '));
  draw.ShowSplash();
  const QImage plate = Window().copy();
  int letterPixels = 0;
  double lowest = 21;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) {
      if (lettered.pixel(x, y) != ink) continue;
      ++letterPixels;
      lowest = std::min(lowest, ContrastRatio(ink, plate.pixel(x, y)));
    }
  EXPECT_GT(letterPixels, 50);
  EXPECT_GE(lowest, kTextContrast);
}

}  // namespace
}  // namespace quorvale::test
