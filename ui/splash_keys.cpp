// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace quorvale {

namespace {

// The player's first key for `action`; empty when it has none.
QString FirstKey(const QAction& action) {
  // Empty sequences are passed over, so a key set further down the list is still found.
  for (const QKeySequence& key : action.shortcuts())
    if (!key.isEmpty()) return key.toString(QKeySequence::NativeText);
  return {};
}

}  // namespace

QString SplashCallLine(const QAction& newGame) {
  // Any of the shortcuts counts, not just the first: with F2 and N set, the picture's own call
  // still holds.
  if (newGame.shortcuts().contains(QKeySequence(Qt::Key_N))) return {};
  const QString key = FirstKey(newGame);
  if (key.isEmpty()) return QCoreApplication::translate("Splash", "Click New game");
  return QCoreApplication::translate("Splash", "Click New game or press %1").arg(key);
}

QString ContinueLine(int32_t score, const QAction& continueGame) {
  if (continueGame.shortcuts().contains(QKeySequence(Qt::Key_C)))
    return QCoreApplication::translate("SavedGameKeeper", "C or a click here: continue, %1 points")
        .arg(score);
  const QString key = FirstKey(continueGame);
  if (key.isEmpty())
    return QCoreApplication::translate("SavedGameKeeper", "A click here: continue, %1 points")
        .arg(score);
  // Each arg() fills the lowest marker left, so the key must come before the score: F5 and 120
  // give "F5 or a click here: continue, 120 points".
  return QCoreApplication::translate("SavedGameKeeper", "%1 or a click here: continue, %2 points")
      .arg(key)
      .arg(score);
}

}  // namespace quorvale
