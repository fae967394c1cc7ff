// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the X clipboard's text, as another program on the desktop would
// paste it: e2e_clipboard. Exit status 1 when the clipboard holds no text.
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString text = QGuiApplication::clipboard()->text();
  if (text.isEmpty()) return 1;
  std::fputs(text.toUtf8().constData(), stdout);
  return 0;
}
