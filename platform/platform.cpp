// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <thread>

namespace quorvale {

int CaptionRoom(const QString& caption, const QFont& font) {
  // Title bars often use a larger or bolder font than the box's text, and
  // keep room for a close button and the frame's ends.
  constexpr int kTitleBarButtons = 96;
  return QFontMetrics(font).horizontalAdvance(caption) * 3 / 2 + kTitleBarButtons;
}

void FitCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  // QMessageBox sizes itself from its layout: a spacer across the bottom row
  // is the one way to give it a least width.
  grid->addItem(new QSpacerItem(CaptionRoom(box.windowTitle(), box.font()), 0, QSizePolicy::Minimum,
                                QSizePolicy::Expanding),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void QtPlatform::ShowMessage(const QString& text, const QString& caption, Icon icon,
                             QWidget* owner) {
  QMessageBox box(icon == Icon::Error      ? QMessageBox::Critical
                  : icon == Icon::Question ? QMessageBox::Question
                                           : QMessageBox::NoIcon,
                  caption, text, QMessageBox::Ok, owner);
  FitCaption(box);
  // Also for a player who started the game from a terminal, and for its log.
  std::fprintf(stderr, "quorvale: %s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
  box.exec();
}

namespace {

bool Ask(const QString& text, const QString& caption, QWidget* owner,
         QMessageBox::StandardButton preferred) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
  FitCaption(box);
  // Enter answers the preferred button, whichever the desktop's layout puts first.
  box.setDefaultButton(preferred);
  std::fprintf(stderr, "quorvale: %s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool QtPlatform::AskYesNo(const QString& text, const QString& caption, QWidget* owner) {
  return Ask(text, caption, owner, QMessageBox::Yes);
}

bool QtPlatform::AskYesNoDefaultNo(const QString& text, const QString& caption, QWidget* owner) {
  return Ask(text, caption, owner, QMessageBox::No);
}

bool QtPlatform::HelpAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#else
  return true;
#endif
}

void QtPlatform::OpenLocalFile(const QString& absolutePath, QWidget* owner,
                               std::function<void()> failed) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
  // xdg-open itself, rather than QDesktopServices, which only tells whether it
  // started: its exit code tells whether it found a program for the file (0),
  // or none (3), or no file (2). The process belongs to the application, not
  // to the window, so closing the window does not cut short a browser that is
  // still starting; its output goes where the game's goes.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    failed();
    return;
  }
  auto* process = new QProcess(qApp);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject* context = owner ? static_cast<QObject*>(owner) : process;
  QObject::connect(process, &QProcess::finished, context,
                   [failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                   });
  QObject::connect(process, &QProcess::errorOccurred, context,
                   [failed](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) failed();
                   });
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) process->deleteLater();
  });
  process->start(opener, {absolutePath});
#else
  Q_UNUSED(owner);
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath))) failed();
#endif
}

bool QtPlatform::PlacesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void QtPlatform::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

QPoint PlaceOnScreens(QPoint saved, QSize size, const QRect& dragZone,
                      const QList<QRect>& available, QPoint fallback) {
  // Widened: a place near the end of the int range must not overflow.
  const int64_t left = int64_t{saved.x()} + dragZone.left();
  const int64_t top = int64_t{saved.y()} + dragZone.top();
  const int64_t right = int64_t{saved.x()} + dragZone.right();
  const int64_t bottom = int64_t{saved.y()} + dragZone.bottom();
  for (const QRect& area : available)
    if (left >= area.left() && right <= area.right() && top >= area.top() &&
        bottom <= area.bottom())
      return saved;
  QPoint best = fallback;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const QRect& area : available) {
    if (area.width() < size.width() || area.height() < size.height()) continue;
    const int64_t x =
        std::clamp<int64_t>(saved.x(), area.left(), int64_t{area.right()} + 1 - size.width());
    const int64_t y =
        std::clamp<int64_t>(saved.y(), area.top(), int64_t{area.bottom()} + 1 - size.height());
    // In floating point: a place at the far end of the int range squares past 2^63.
    const double dx = static_cast<double>(x - saved.x()), dy = static_cast<double>(y - saved.y());
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = QPoint(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return best;
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.push_back(screen->availableGeometry());
  return areas;
}

}  // namespace quorvale
