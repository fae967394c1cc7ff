// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Regenerates the game's pictures.
//   quorvale_make_art <assets dir> [<catalogues>]  writes <assets dir>/images/*.bmp, and
//                                                  with the built catalogues (quorvale_*.qm)
//                                                  a splash.<language>.bmp for each language
//   quorvale_make_art --preview <file.png> [--splash]   a composed screen to look at
//   quorvale_make_art --icons <dir>                 the application icon, PNG 64/256 and SVG
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "tools/art/art.h"
#include "tools/art/icon.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() >= 2 && args[0] == QLatin1String("--preview")) {
    const bool splash = args.contains(QLatin1String("--splash"));
    if (!art::Preview(splash).save(args[1])) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
      return 1;
    }
    return 0;
  }
  if (args.size() == 2 && args[0] == QLatin1String("--icons")) {
    QString failed;
    if (!art::WriteIcons(args[1], &failed)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(failed));
      return 1;
    }
    return 0;
  }
  if (args.size() != 1 && args.size() != 2) {
    std::fprintf(stderr,
                 "usage: quorvale_make_art <assets dir> [<catalogues>] | --preview <file.png> "
                 "[--splash] | --icons <dir>\n");
    return 2;
  }
  QString failed;
  const QString images = args[0] + QLatin1String("/images");
  if (!art::WriteAll(images, &failed) ||
      (args.size() == 2 && !art::WriteTranslatedSplashes(images, args[1], &failed))) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(failed));
    return 1;
  }
  return 0;
}
