// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_notices.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <cerrno>
#include <cstring>

#include "platform/platform.h"
#include "records/records_file.h"
#include "settings/text_file.h"

namespace quorvale {

namespace {

// Texts arrive here as variables, which the tool that gathers source texts cannot follow. Each
// literal is therefore marked with QT_TRANSLATE_NOOP under this same context; an unmarked one
// would not be collected for the catalogue.
QString Translate(const char* text) { return QCoreApplication::translate("FileNotices", text); }

// Why a save failed, in words a player can act on.
QString Reason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Translate(QT_TRANSLATE_NOOP("FileNotices", "the disk is full"));
    case EACCES:
    case EPERM:
    case EROFS:
      return Translate(QT_TRANSLATE_NOOP("FileNotices", "the file or its folder is read-only"));
    // This value shares the switch with the errno values, so it must differ from each one listed
    // here, or the cases would not compile.
    case kNotARegularFile:
      return Translate(QT_TRANSLATE_NOOP("FileNotices", "it is not a regular file"));
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

// Why a file could not be read.
QString ReadReason(int error) {
  // EACCES and EPERM need other words here than in Reason: there a write was refused, here a read.
  switch (error) {
    case EACCES:
    case EPERM:
      return Translate(QT_TRANSLATE_NOOP("FileNotices", "its permissions do not allow reading it"));
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace

// The first match decides, in the order kind, time, file. A file set aside or not read is
// therefore told in the same words during play and at close, and records that fail to save at
// close get the closing text, not the one about a new record.
QString FileNoticeText(const FileNotice& notice, NoticeTime when) {
  const QString file = QString::fromStdString(notice.file);
  if (notice.kind == FileNotice::Kind::SetAside) {
    // Both names go in with one arg call, so a file name that itself contains %2 is left as it
    // stands.
    return Translate(
               QT_TRANSLATE_NOOP("FileNotices", "%1 was damaged and has been set aside as %2."))
        .arg(file, QString::fromStdString(notice.newName));
  }
  if (notice.kind == FileNotice::Kind::NotRead) {
    return Translate(QT_TRANSLATE_NOOP("FileNotices",
                                       "%1 could not be read: %2. It is kept as it is; play goes "
                                       "on without it."))
        .arg(file, ReadReason(notice.error));
  }
  if (when == NoticeTime::AtClose) {
    return Translate(
               QT_TRANSLATE_NOOP("FileNotices", "%1 could not be saved as the game closed: %2."))
        .arg(file, Reason(notice.error));
  }
  if (notice.file == kRecordsFile) {
    return Translate(
               QT_TRANSLATE_NOOP("FileNotices",
                                 "The new record could not be stored in %1: %2. Play goes on."))
        .arg(file, Reason(notice.error));
  }
  return Translate(QT_TRANSLATE_NOOP("FileNotices",
                                     "%1 could not be saved: %2. Play goes on; the next save "
                                     "tries again."))
      .arg(file, Reason(notice.error));
}

void TellFileNotices(SaveNotices& notices, Platform& platform, QWidget* window, NoticeTime when) {
  // A message runs a loop of its own, in which the window's timer calls again.
  static bool telling = false;
  // The flag is static, so it holds for every caller, whichever window or notices it passes.
  if (telling) return;
  // The flag falls back to false on every way out, an exception included; left true, it would
  // silence all later notices.
  const QScopedValueRollback guard(telling, true);
  for (const FileNotice& notice : notices.Take())
    platform.ShowMessage(FileNoticeText(notice, when), QStringLiteral("Quorvale"),
                         Platform::Icon::Error, window);
}

}  // namespace quorvale
