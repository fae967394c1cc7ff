// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows at a larger size: a dialog laid out in pixels grows
// control by control and comes back exactly, one with a layout takes the
// larger font, windows made later follow the zoom of their owner, and a zoom
// step is taken only where the window fits its screen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "ui/board_number_dialog.h"
#include "ui/window_zoom.h"

namespace quorvale::test {
namespace {

struct Look {
  QSize size;
  QFont font;
  QList<QRect> places;
  QList<QFont> fonts;
  bool operator==(const Look&) const = default;
};

Look LookOf(QWidget& window) {
  Look look{window.size(), window.font(), {}, {}};
  for (QWidget* part : window.findChildren<QWidget*>()) {
    look.places << part->geometry();
    look.fonts << part->font();
  }
  return look;
}

TEST(ZoomWindow, ADialogInPixelsGrowsControlByControlAndComesBackExactly) {
  BoardNumberDialog dialog(0, "easy", false, nullptr);
  const Look own = LookOf(dialog);
  ZoomWindow(dialog, 1.0);  // never zoomed: left alone
  EXPECT_EQ(LookOf(dialog), own);

  ZoomWindow(dialog, 2.0);
  EXPECT_EQ(dialog.size(), own.size * 2);
  EXPECT_EQ(dialog.minimumSize(), own.size * 2);
  EXPECT_EQ(dialog.font().pixelSize(), own.font.pixelSize() * 2);
  const Look big = LookOf(dialog);
  ASSERT_EQ(big.places.size(), own.places.size());
  for (qsizetype i = 0; i < own.places.size(); ++i) {
    const QRect o = own.places[i];
    EXPECT_EQ(big.places[i], QRect(o.topLeft() * 2, o.size() * 2)) << i;
  }

  // 125%: every size from the dialog's own, never from the last zoom; the
  // font rounded down so a text stays inside its control.
  ZoomWindow(dialog, 1.25);
  EXPECT_EQ(dialog.size(), QSize(300, 188));
  EXPECT_EQ(dialog.font().pixelSize(), 13);

  ZoomWindow(dialog, 1.0);
  EXPECT_EQ(LookOf(dialog), own);
}

TEST(ZoomWindow, ADialogWithALayoutTakesTheLargerFontAndLaysItselfOut) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(QStringLiteral("Commands and their keys"), &dialog);
  label->setMinimumWidth(100);
  layout->addWidget(label);
  layout->addWidget(new QPushButton(QStringLiteral("Close"), &dialog));
  const QFont own = dialog.font();
  const QSize ownHint = dialog.sizeHint();

  ZoomWindow(dialog, 2.0);
  EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), own.pointSizeF() * 2);
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), own.pointSizeF() * 2);
  EXPECT_EQ(label->minimumWidth(), 200);
  EXPECT_GT(dialog.sizeHint().width(), ownHint.width());
  EXPECT_GT(dialog.sizeHint().height(), ownHint.height());

  ZoomWindow(dialog, 1.0);
  EXPECT_EQ(dialog.font(), own);
  EXPECT_EQ(label->minimumWidth(), 100);
}

TEST(ZoomFollower, WindowsMadeLaterAndTheirOwnFollowTheOwnersZoom) {
  QWidget owner;
  double factor = 2.0;
  auto* follower = new ZoomFollower(owner, [&factor] { return factor; });
  // Made before the zoom changed, never shown yet: follows at ZoomAll.
  auto* early = new BoardNumberDialog(0, "easy", false, &owner);
  const QSize earlySize = early->size();
  follower->ZoomAll();
  EXPECT_EQ(early->size(), earlySize * 2);

  // Made later: follows when it is readied for showing, and so does a box of its own.
  auto* later = new BoardNumberDialog(0, "easy", false, &owner);
  later->ensurePolished();
  EXPECT_EQ(later->size(), earlySize * 2);
  auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Quorvale"),
                              QStringLiteral("Are you sure?"), QMessageBox::Yes, later);
  const double ownPoints = box->font().pointSizeF();
  box->ensurePolished();
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), ownPoints * 2);

  factor = 1.0;
  follower->ZoomAll();
  EXPECT_EQ(early->size(), earlySize);
  EXPECT_EQ(later->size(), earlySize);
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), ownPoints);
}

TEST(FittingZoom, TheLargestStepThatFitsTheScreenUpToTheOneAskedFor) {
  struct Case {
    int asked;
    QSize area;
    int fitting;
  };
  for (const Case& c :
       {Case{200, {1024, 768}, 150}, Case{200, {1280, 1024}, 200}, Case{150, {1280, 1024}, 150},
        Case{200, {500, 500}, 125}, Case{125, {499, 2000}, 100}, Case{200, {300, 300}, 100},
        Case{100, {1280, 1024}, 100}, Case{150, {}, 150}, Case{170, {}, 150},
        Case{37, {1280, 1024}, 100}})
    EXPECT_EQ(FittingZoom(c.asked, 400, c.area), c.fitting)
        << c.asked << " on " << c.area.width() << "x" << c.area.height();
}

}  // namespace
}  // namespace quorvale::test
