// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows at a larger size: a dialog laid out in pixels grows
// control by control and comes back exactly, one with a layout takes the
// larger font, windows made later follow the zoom of their owner, and a zoom
// step is taken only where the window fits its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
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

// The marks of check boxes and radio buttons, and the room beside them, grow
// with the text they stand before, in a dialog laid out in pixels and in one
// with a layout; back at 100% they are the style's own again.
TEST(ZoomWindow, CheckBoxesAndRadioButtonsGrowWithTheirText) {
  const auto markOf = [](QAbstractButton& button, QStyle::SubElement mark) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(mark, &option, &button).size();
  };
  for (const bool withLayout : {false, true}) {
    QDialog dialog;
    auto* box = new QCheckBox(QStringLiteral("Sound"), &dialog);
    auto* radio = new QRadioButton(QStringLiteral("Advanced"), &dialog);
    auto* list = new QComboBox(&dialog);
    list->addItem(QStringLiteral("easy"));
    if (withLayout) {
      auto* layout = new QVBoxLayout(&dialog);
      for (QWidget* w :
           {static_cast<QWidget*>(box), static_cast<QWidget*>(radio), static_cast<QWidget*>(list)})
        layout->addWidget(w);
    } else {
      box->setGeometry(8, 8, 120, 17);
      radio->setGeometry(8, 32, 120, 17);
      list->setGeometry(8, 56, 120, 21);
      dialog.setFixedSize(140, 90);
    }
    const QSize ownBox = markOf(*box, QStyle::SE_CheckBoxIndicator);
    const QSize ownRadio = markOf(*radio, QStyle::SE_RadioButtonIndicator);
    const int ownSpacing = box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    ASSERT_FALSE(ownBox.isEmpty());

    for (const double factor : {2.0, 1.5}) {
      ZoomWindow(dialog, factor);
      const auto grown = [factor](QSize own) {
        return QSize(static_cast<int>(std::lround(own.width() * factor)),
                     static_cast<int>(std::lround(own.height() * factor)));
      };
      EXPECT_EQ(markOf(*box, QStyle::SE_CheckBoxIndicator), grown(ownBox))
          << factor << " " << withLayout;
      EXPECT_EQ(markOf(*radio, QStyle::SE_RadioButtonIndicator), grown(ownRadio))
          << factor << " " << withLayout;
      EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box),
                std::lround(ownSpacing * factor));
      EXPECT_EQ(list->style(), box->style());
    }
    ZoomWindow(dialog, 1.0);
    EXPECT_EQ(markOf(*box, QStyle::SE_CheckBoxIndicator), ownBox);
    EXPECT_EQ(markOf(*radio, QStyle::SE_RadioButtonIndicator), ownRadio);
    EXPECT_EQ(box->style(), QApplication::style());
  }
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
