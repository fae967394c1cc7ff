// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/launcher_failure.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvale {

// Turns the launcher's two environment variables into the caption and text of a message.
// LauncherFailureOfThisStart reads them, and DescribeLauncherFailure picks the wording by kind,
// adding the folder where the wording names one.
LauncherFailure DescribeLauncherFailure(const QString& kind, const QString& path) {
  if (kind.isEmpty()) return {};
  const QString folder = QDir::toNativeSeparators(path);
  QString text;
  if (kind == QLatin1String("no-home")) {
    text = QCoreApplication::translate(
        "Launcher",
        "Neither HOME nor XDG_DATA_HOME names a folder where the game could keep your "
        "options and records.");
  } else if (kind == QLatin1String("folder")) {
    // The folder goes in after translating, since the catalogue is searched for the text with its
    // %1 still in place.
    text = QCoreApplication::translate(
               "Launcher",
               "The folder where the game keeps your options and records cannot be created "
               "or written to:\n%1\nCheck that it is yours and that the disk has room.")
               .arg(folder);
  } else if (kind == QLatin1String("files")) {
    text = QCoreApplication::translate(
               "Launcher",
               "The game's pictures and sounds are missing from:\n%1\nInstall the game again.")
               .arg(folder);
  } else {
    // An unknown kind still gets a text, as an empty one would pass for no failure.
    text = QCoreApplication::translate("Launcher", "The game could not be prepared to start.");
  }
  return {QCoreApplication::translate("Launcher", "Quorvale cannot start"), text};
}

LauncherFailure LauncherFailureOfThisStart() {
  // On a start without these variables both read as empty, and so does the result.
  return DescribeLauncherFailure(qEnvironmentVariable("QUORVALE_LAUNCHER_FAILURE"),
                                 qEnvironmentVariable("QUORVALE_LAUNCHER_PATH"));
}

}  // namespace quorvale
