#include "platform/platform.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <thread>

namespace quorvale {

void QtPlatform::ShowMessage(const QString& text, const QString& caption, Icon icon,
                             QWidget* owner) {
  QMessageBox box(icon == Icon::Error      ? QMessageBox::Critical
                  : icon == Icon::Question ? QMessageBox::Question
                                           : QMessageBox::NoIcon,
                  caption, text, QMessageBox::Ok, owner);
  box.exec();
}

bool QtPlatform::AskYesNo(const QString& text, const QString& caption, QWidget* owner) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
  return box.exec() == QMessageBox::Yes;
}

bool QtPlatform::HelpAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#else
  return true;
#endif
}

void QtPlatform::OpenLocalFile(const QString& absolutePath) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

bool QtPlatform::PointerOverWindow(const QWidget& window) {
  if (!window.isVisible() || window.isMinimized()) return false;
  const QPoint global = QCursor::pos();
  const QWidget* under = QApplication::widgetAt(global);
  if (under == nullptr || under->window() != &window) return false;
  const QRegion mask = window.mask();
  return mask.isEmpty() || mask.contains(window.mapFromGlobal(global));
}

void QtPlatform::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace quorvale
