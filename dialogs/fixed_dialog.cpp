// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/fixed_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <climits>
#include <string_view>

#include "settings/settings.h"

namespace quorvale {

namespace {

// The dialogs were laid out for an 8-point "MS Sans Serif" (11 pixels high).
// Where that face is missing we keep the platform's dialog face but hold the
// pixel size, so the texts still fit the fixed control rectangles.
QFont DialogFont(const QFont& base) {
  QFont font = base;
  if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    font.setFamily(QStringLiteral("MS Sans Serif"));
  }
  font.setPixelSize(11);
  return font;
}

}  // namespace

int OffsetPlace(int32_t base, int offset) {
  // Widen before adding: a place near the 32-bit limit must not overflow.
  return static_cast<int>(std::clamp<int64_t>(int64_t{base} + offset, INT32_MIN, INT32_MAX));
}

void FillDifficultyList(QComboBox& list) {
  for (std::string_view word : kDifficultyWords)
    list.addItem(QCoreApplication::translate("Difficulty", word.data()),
                 QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
  list.setCurrentIndex(-1);
}

TFixedDialog::TFixedDialog(const QString& caption, int clientWidth, int clientHeight,
                           QWidget* centreOver)
    : QDialog(centreOver, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      centreOver_(centreOver) {
  setWindowTitle(caption);
  setFixedSize(clientWidth, clientHeight);
  setFont(DialogFont(font()));
  setSizeGripEnabled(false);
  setModal(true);
}

QPoint TFixedDialog::CentredPlace(const QRect& mainOuter, const QSize& dialogOuter) {
  // Integer division truncates toward zero, so a dialog wider than the main
  // window leans to the right by the odd pixel rather than to the left.
  int left = mainOuter.left() + (mainOuter.width() - dialogOuter.width()) / 2;
  int top = mainOuter.top() + (mainOuter.height() - dialogOuter.height()) / 2;
  return {left < 0 ? 0 : left, top < 0 ? 0 : top};
}

std::optional<QPoint> TFixedDialog::RecentredPlace(const QRect& mainOuter, const QRect& frame,
                                                   const QRect& client, QPoint placed) {
  if (frame.topLeft() != placed && client.topLeft() != placed) return std::nullopt;
  return CentredPlace(mainOuter, frame.size());
}

bool TFixedDialog::event(QEvent* event) {
  const bool result = QDialog::event(event);
  if (recentrePending_) {
    switch (event->type()) {
      // The frame's extents arrive with the manager's configure (a move) or
      // before the first paint of the mapped window.
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::UpdateRequest:
      case QEvent::Paint:
      case QEvent::WindowActivate: RecentreOnceFramed(); break;
      default: break;
    }
  }
  return result;
}

void TFixedDialog::RecentreOnceFramed() {
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  // No frame known yet; while the window is being mapped Qt may also report
  // a frame of no size at all, which does not even hold the client area.
  if (frame == client || !frame.contains(client) || centreOver_ == nullptr) return;
  recentrePending_ = false;
  if (const auto place = RecentredPlace(centreOver_->frameGeometry(), frame, client, centredAt_)) {
    if (*place != frame.topLeft()) move(*place);
  }
}

void TFixedDialog::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system (de-iconify); only our
  // own show() is a new showing of the dialog.
  if (!event->spontaneous()) {
    if (!shownBefore_) {
      shownBefore_ = true;
      if (centreOver_ != nullptr) {
        centredAt_ = CentredPlace(centreOver_->frameGeometry(), frameGeometry().size());
        move(centredAt_);
        recentrePending_ = frameGeometry() == geometry();
      }
    } else {
      move(lastPlace_);
    }
    FormShow();
  }
  QDialog::showEvent(event);
}

void TFixedDialog::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    lastPlace_ = pos();
    recentrePending_ = false;
  }
  QDialog::hideEvent(event);
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
  const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries the keypad flag; that is not a held modifier.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enterKey && plain) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
      button->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quorvale
