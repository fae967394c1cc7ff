// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at 125%, 150% and 200% of its size, on two screens the
// suite sets up itself before the application starts (so it has its own
// main()): a large one, and a small one at its right. The window, its round
// shape and its pictures grow together, the pointer finds what lies under it
// at every size, the window stays whole on its screen, and a round trip
// brings back the very picture of 100%.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include "tests/ui/ui_fixture.h"
#include "ui/accessibility.h"
#include "ui/board_number_dialog.h"
#include "ui/commands.h"
#include "ui/key_map.h"
#include "ui/keys_windows.h"
#include "ui/player_keys.h"

namespace quorvale::test {
namespace {

// The screens, in the offscreen platform's terms.
constexpr QRect kLargeScreen(0, 0, 1600, 1200);
constexpr QRect kSmallScreen(1600, 0, 1024, 600);

const std::array<const char*, 10> kBottomRow = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", "...............", "000111222333444"};

// A pointer event as the desktop sends it: to the window, at a position in it.
void Send(TGameForm& form, QEvent::Type type, QPointF local,
          Qt::MouseButton button = Qt::NoButton) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
  const QPointF global = QPointF(form.frameGeometry().topLeft()) + local;
  QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
  QApplication::sendEvent(form.windowHandle(), &event);
}

void Key(QWidget& to, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
  QApplication::sendEvent(&to, &press);
}

// The window as the screen shows it: its paint event, rendered.
QImage Shown(TGameForm& form) {
  QImage shown(form.size(), QImage::Format_RGB32);
  shown.fill(Qt::black);
  // Only the circle is rendered, the corner of its bounding box where it is
  // asked to start: where the circle's first row stays empty, the picture
  // would otherwise move up by it.
  form.render(&shown, form.mask().boundingRect().topLeft(), QRegion(), QWidget::DrawChildren);
  return shown;
}

TEST(ZoomedWindow, TheWindowItsShapeAndItsPicturesGrowTogether) {
  struct Case {
    int zoom, side, scale;
  };
  FormFixture f;
  TGameForm& form = f.form();
  for (const Case& c : {Case{125, 500, 2}, Case{150, 600, 2}, Case{200, 800, 2}}) {
    SCOPED_TRACE(c.zoom);
    form.SetZoom(c.zoom);
    EXPECT_EQ(form.ZoomPercent(), c.zoom);
    EXPECT_EQ(form.size(), QSize(c.side, c.side));
    EXPECT_EQ(form.mask(), QRegion(0, 0, c.side, c.side, QRegion::Ellipse));
    const Drawing& draw = form.Picture();
    for (const Surface* s : {&draw.WindowDC, &draw.SkinDC, &draw.BoxesDC, &draw.TipSaveDC,
                             static_cast<const Surface*>(&draw.Buttons[kCloseButton]->ImageDC)})
      EXPECT_EQ(s->scale, c.scale);
    EXPECT_EQ(form.Picture().WindowDC.image.size(), QSize(400 * c.scale, 400 * c.scale));
  }
}

// At 200% every game pixel is a block of 2 x 2 on the screen: the picture
// shown one to one, its boxes enlarged, its numbers drawn at that size.
TEST(ZoomedWindow, At200TheScreenShowsThePictureOneToOne) {
  FormFixture f;
  TGameForm& form = f.form();
  f.StartGame(kBottomRow, 12345);
  form.SetZoom(200);
  const QImage shown = Shown(form);
  const QImage& picture = form.Picture().WindowDC.image;
  ASSERT_EQ(shown.size(), QSize(800, 800));
  // The square inside the circle, the board and the buttons in it.
  const QRect inside(120, 120, 560, 560);
  EXPECT_EQ(shown.copy(inside), picture.copy(inside).convertToFormat(shown.format()));
  EXPECT_EQ(picture.copy(2 * CellLeft(1), 2 * CellTop(10), 40, 40),
            Enlarged(MakeBoxes().copy(0, 0, kCell, kCell), 2));
  EXPECT_GT(MixedBlocks(picture, QRect(kScoreLeft, kFieldTop, 44, 17), 2), 0)
      << "the score is drawn at 200%, not enlarged";
}

// At 150% a game pixel takes a pixel and a half: the pointer belongs to the
// game pixel it lies in, for the board, the skin buttons and the drag zone.
TEST(ZoomedWindow, ThePointerFindsTheGamePixelItLiesIn) {
  FormFixture f;
  TGameForm& form = f.form();
  f.StartGame(kBottomRow);
  form.SetZoom(150);
  const double z = 1.5;
  const double row10 = CellCentre(1, 10).y() * z;
  Send(form, QEvent::MouseMove, {CellLeft(1) * z - 0.5, row10});
  EXPECT_FALSE(form.View().Selection.Contains(1, 10));
  Send(form, QEvent::MouseMove, {CellLeft(1) * z, row10});
  EXPECT_TRUE(form.View().Selection.Contains(1, 10));
  EXPECT_EQ(form.View().Bonus, 1);

  const TButton& newGame = *form.Picture().Buttons[kNewGameButton];
  Send(form, QEvent::MouseMove, {105 * z - 0.5, 350 * z});
  EXPECT_EQ(newGame.Face, 0);
  Send(form, QEvent::MouseMove, {105 * z, 350 * z});
  EXPECT_EQ(newGame.Face, 1);

  Send(form, QEvent::MouseMove, {0, 200 * z});  // off the tooltip's area: it goes
  ASSERT_FALSE(form.Picture().TipShown);
  Send(form, QEvent::MouseMove, {200 * z, TGameForm::kDragZoneHeight * z - 0.5});
  EXPECT_FALSE(form.Picture().TipShown) << "a move in the drag zone is not tracked";
  Send(form, QEvent::MouseMove, {200 * z, TGameForm::kDragZoneHeight * z});
  EXPECT_TRUE(form.Picture().TipShown);
}

TEST(ZoomedWindow, AClickOnABoxCentreAt200TakesItsGroup) {
  FormFixture f;
  TGameForm& form = f.form();
  f.StartGame(kBottomRow);
  form.SetZoom(200);
  const QPointF centre = QPointF(CellCentre(5, 10)) * 2;  // the second colour's group of three
  Send(form, QEvent::MouseMove, centre);
  Send(form, QEvent::MouseButtonPress, centre, Qt::LeftButton);
  Send(form, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
  EXPECT_EQ(f.game.Score(), 1);
  int left[6] = {};
  for (int column = 1; column <= kPlayCols; ++column)
    if (IsBox(f.game.Cell(column, 10))) ++left[f.game.Cell(column, 10).Color];
  EXPECT_EQ(left[1], 0) << "its group is gone";
  EXPECT_EQ(left[0] + left[2] + left[3] + left[4], 12) << "every other box is there";
}

// A screen reader finds each cell where it is shown.
TEST(ZoomedWindow, TheScreenReaderFindsTheCellsWhereTheyAreShown) {
  FormFixture f;
  TGameForm& form = f.form();
  f.StartGame(kBottomRow);
  form.SetZoom(200);
  InstallAccessibility();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  ASSERT_NE(window, nullptr);
  QAccessibleInterface* board = nullptr;
  for (int i = 0; i < window->childCount(); ++i)
    if (window->child(i)->role() == QAccessible::Table) board = window->child(i);
  ASSERT_NE(board, nullptr);
  QAccessibleInterface* cell = board->tableInterface()->cellAt(9, 4);  // row 10, column 5
  const QPoint corner = form.mapToGlobal(QPoint(2 * CellLeft(5), 2 * CellTop(10)));
  EXPECT_EQ(cell->rect(), QRect(corner, QSize(40, 40)));
  EXPECT_EQ(board->childAt(corner.x() + 39, corner.y() + 39), cell);
}

// The window grows from its top left corner, and goes back onto its screen
// where it would run past the edge; a size too large for the screen is not taken.
TEST(ZoomedWindow, TheWindowStaysWholeOnItsScreen) {
  FormFixture f;
  TGameForm& form = f.form();
  form.move(1000, 700);
  form.SetZoom(125);
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(1000, 700));
  form.SetZoom(200);
  EXPECT_EQ(form.frameGeometry(), QRect(800, 400, 800, 800));

  // The small screen has room for 600 pixels at the most: 150%.
  form.SetZoom(100);
  form.windowHandle()->setScreen(QGuiApplication::screens().at(1));
  form.move(kSmallScreen.left() + 500, 100);
  ASSERT_EQ(form.screen()->geometry(), kSmallScreen);
  form.SetZoom(200);
  EXPECT_EQ(form.ZoomPercent(), 150);
  EXPECT_EQ(form.frameGeometry(), QRect(kSmallScreen.left() + 424, 0, 600, 600));
}

TEST(ZoomedWindow, BackAt100ThePictureAndTheShapeAreTheGamesOwn) {
  FormFixture f;
  TGameForm& form = f.form();
  f.StartGame(kBottomRow, 12345);
  const QRegion ownShape = form.mask();
  const QImage own = Shown(form);
  form.SetZoom(150);
  form.SetZoom(100);
  EXPECT_EQ(form.size(), QSize(400, 400));
  EXPECT_EQ(form.mask(), ownShape);
  EXPECT_EQ(form.Picture().WindowDC.scale, 1);
  EXPECT_EQ(Shown(form), own);
}

// The size keys step through the sizes, keep each in the preferences, and
// bring a dialog opened later to the game's size.
TEST(ZoomedWindow, TheSizeKeysStepKeepAndTakeTheDialogsAlong) {
  // The preferences outlive the window, as in the program: the window's
  // close saves the sound boxes into them.
  QTemporaryDir dir;
  PreferencesStore store(dir.filePath("preferences.cfg").toStdString());
  FormFixture f;
  TGameForm& form = f.form();
  store.Load();
  store.Values().ZoomPercent = 150;
  KeyMap map(CommandKeysOfTable(), store);
  map.Load();
  WirePlayerPreferences(form, map, store);
  EXPECT_EQ(form.ZoomPercent(), 150) << "the size kept last time";

  struct Step {
    int key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
  };
  for (const Step& s :
       {Step{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 200},
        Step{Qt::Key_Equal, Qt::ControlModifier, 200},
        Step{Qt::Key_Minus, Qt::ControlModifier, 150},
        Step{Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 125},
        Step{Qt::Key_0, Qt::ControlModifier, 100}, Step{Qt::Key_Equal, Qt::ControlModifier, 125}}) {
    Key(form, s.key, s.modifiers);
    EXPECT_EQ(form.ZoomPercent(), s.zoom)
        << QKeySequence(s.key | s.modifiers).toString().toStdString();
    PreferencesStore kept(store.Path());
    kept.Load();
    EXPECT_EQ(kept.Values().ZoomPercent, s.zoom);
  }

  BoardNumberDialog dialog(0, "easy", false, &form);
  const QSize own = dialog.size();
  dialog.ensurePolished();  // as it is readied to show
  ASSERT_EQ(own, QSize(240, 150));
  EXPECT_EQ(dialog.size(), QSize(300, 188));
}

}  // namespace
}  // namespace quorvale::test

int main(int argc, char** argv) {
  // Two screens side by side, described to the offscreen platform.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  const auto screen = [](const char* name, QRect r) {
    return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
        .arg(QLatin1String(name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
  };
  file.write(QStringLiteral(R"({"screens": [%1, %2]})")
                 .arg(screen("large", quorvale::test::kLargeScreen),
                      screen("small", quorvale::test::kSmallScreen))
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
