// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of device-pixel ratio 2. The ratio must be set
// before the application starts, so this suite has its own main().
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>
#include <tuple>

#include "tests/ui/ui_fixture.h"

namespace quorvale::test {
namespace {

constexpr int kScale = 2;

TEST(GameFormOnDenseScreen, FourHundredGamePixelsOnEightHundredDevicePixelsCutToACircle) {
  FormFixture f;
  TGameForm& form = f.form();
  ASSERT_EQ(form.devicePixelRatio(), 2.0);
  EXPECT_EQ(form.size(), QSize(400, 400));
  EXPECT_EQ(form.Picture().WindowDC.scale, kScale);
  EXPECT_EQ(form.Picture().WindowDC.image.size(), QSize(800, 800));
  const Drawing& draw = form.Picture();
  for (const Surface* s : {&draw.SkinDC, &draw.BackBufferDC, &draw.TipSaveDC,
                           static_cast<const Surface*>(&draw.Buttons[kCloseButton]->ImageDC)})
    EXPECT_EQ(s->scale, kScale);

  // The circle in game pixels; Qt takes it to the device pixels.
  const QRegion mask = form.mask();
  EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 400, 400));
  for (QPoint inside :
       {QPoint(200, 200), QPoint(200, 1), QPoint(1, 200), QPoint(398, 200), QPoint(59, 59)})
    EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
  for (QPoint outside : {QPoint(3, 3), QPoint(396, 396), QPoint(396, 3), QPoint(57, 57)})
    EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();

  // The paint event shows the picture one to one on the device pixels, inside
  // the circle (rendering keeps to the mask; what lies outside stays as it was).
  form.FormPaint();
  const QColor outside(1, 2, 3);
  QImage shown(800, 800, QImage::Format_RGB32);
  shown.setDevicePixelRatio(kScale);
  shown.fill(outside);
  form.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  QImage expected = form.Picture().WindowDC.image.copy();
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (!mask.contains(QPoint(x / kScale, y / kScale))) expected.setPixel(x, y, outside.rgb());
  expected.setDevicePixelRatio(kScale);
  EXPECT_EQ(shown, expected);
}

TEST(GameFormOnDenseScreen, BoxesAreBlocksWhileTheNumbersAreFine) {
  FormFixture f;
  f.StartGame({"012345012345012", "...............", "...............", "...............",
               "...............", "...............", "...............", "543210543210543",
               "543210543210543", "543210543210543"},
              12345);
  f.form().TrackPointer(CellCentre(3, 10).x(), CellCentre(3, 10).y());
  f.form().DrawScore();
  const QImage& picture = f.form().Picture().WindowDC.image;

  // A box is its 20 x 20 sprite, each pixel a 2 x 2 block.
  EXPECT_EQ(picture.copy(kScale * CellLeft(2), kScale * CellTop(1), 40, 40),
            Enlarged(MakeBoxes().copy(0, kCell, kCell, kCell), kScale));
  // The tooltip is up over the well; its text and the score are drawn fine.
  ASSERT_TRUE(f.form().Picture().TipShown);
  ASSERT_EQ(f.form().View().Bonus, 1);
  const QRect tip(f.form().Picture().TipX, f.form().Picture().TipY, f.form().Picture().TipWidth(),
                  f.form().Picture().TipHeight());
  EXPECT_GT(MixedBlocks(picture, tip, kScale), 0);
  EXPECT_GT(MixedBlocks(picture, QRect(kScoreLeft, kFieldTop, 44, 17), kScale), 0);

  // With the tooltip down, the well holds nothing but blocks.
  f.form().TrackPointer(0, 0);
  EXPECT_EQ(
      MixedBlocks(picture, QRect(kSplashLeft, kSplashTop, kSplashWidth, kSplashHeight), kScale), 0);
}

// At a ratio of 2 the pointer arrives in half pixels. A position belongs to
// the window pixel it lies in: 104.5 is still the NewGame button's excluded
// left column, 49.5 the wall left of column 1, 94.5 the drag zone. The events
// go to the window, as the desktop's do: on their way to the widget Qt rounds
// them to whole pixels.
TEST(GameFormOnDenseScreen, HalfPixelPositionsBelongToThePixelTheyLieIn) {
  FormFixture f;
  f.StartGame({"...............", "...............", "...............", "...............",
               "...............", "...............", "...............", "...............",
               "...............", "000111222333444"});
  TGameForm& form = f.form();
  const auto move = [&](QPointF local) {
    const QPointF global = QPointF(form.frameGeometry().topLeft()) + local;
    QMouseEvent event(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.windowHandle(), &event);
  };
  const TButton& newGame = *form.Picture().Buttons[kNewGameButton];

  move({104.5, 350});
  EXPECT_EQ(newGame.Face, 0);
  move({105.0, 350});
  EXPECT_EQ(newGame.Face, 1);

  const double row10 = CellCentre(1, 10).y();
  move({49.5, row10});
  EXPECT_EQ(f.form().View().Bonus, 0);
  EXPECT_FALSE(f.form().View().Selection.Contains(1, 10));
  move({50.0, row10});
  EXPECT_TRUE(f.form().View().Selection.Contains(1, 10));

  move({0, 200});  // out of the tooltip area: the tooltip goes
  ASSERT_FALSE(form.Picture().TipShown);
  move({200, 94.5});
  EXPECT_FALSE(form.Picture().TipShown) << "a move in the drag zone is not tracked";
  move({200, 95.0});
  EXPECT_TRUE(form.Picture().TipShown);

  // Sent to the widget itself the position is not rounded; it is floored the same.
  QMouseEvent direct(QEvent::MouseMove, QPointF(104.5, 350),
                     QPointF(form.frameGeometry().topLeft()) + QPointF(104.5, 350), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &direct);
  EXPECT_EQ(newGame.Face, 0);
}

// A press and release on the half pixel left of a group in the wall column:
// nothing is removed.
TEST(GameFormOnDenseScreen, ClickOnTheHalfPixelBeforeAColumnRemovesNothing) {
  FormFixture f;
  f.StartGame({"...............", "...............", "...............", "...............",
               "...............", "...............", "...............", "...............",
               "...............", "000111222333444"});
  TGameForm& form = f.form();
  const QPointF local(49.5, CellCentre(1, 10).y());
  const QPointF global = QPointF(form.frameGeometry().topLeft()) + local;
  for (auto [type, button, held] :
       {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
        std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
        std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(form.windowHandle(), &event);
  }
  EXPECT_EQ(f.game.Score(), 0);
  EXPECT_FALSE(f.form().View().Selection.Contains(1, 10));
}

}  // namespace
}  // namespace quorvale::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A screen of twice the density, as a high-density laptop panel gives.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
