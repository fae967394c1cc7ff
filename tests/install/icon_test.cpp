// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files under packaging/icons/ are what the desktop shows for the
// installed game. They are generated; these tests hold the committed files to
// the generator and check the properties a desktop relies on.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "tools/art/icon.h"

namespace {

// Loads the committed PNG and SVG icons from the source tree and compares them with what
// art::IconImage and art::IconSvg produce now. The other two tests read no icon file: they sample
// pixels of the generated image and parse the generated SVG. QUORVALE_SOURCE_DIR, when set in the
// environment, replaces the folder compiled in.
QString IconsDir() {
  const QString source =
      qEnvironmentVariable("QUORVALE_SOURCE_DIR", QStringLiteral(QUORVALE_SOURCE_DIR_DEFAULT));
  return source + QStringLiteral("/packaging/icons/");
}

TEST(Icon, CommittedFilesMatchTheGenerator) {
  for (int size : {64, 256}) {
    SCOPED_TRACE(size);
    const QImage committed(IconsDir() + QStringLiteral("quorvale-%1.png").arg(size));
    ASSERT_FALSE(committed.isNull());
    EXPECT_EQ(committed.size(), QSize(size, size));
    EXPECT_TRUE(committed.hasAlphaChannel());
    // QImage's equality also looks at the pixel format, and the PNG reader picks its own, so the
    // loaded image is converted first.
    EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32), art::IconImage(size))
        << "icons are stale: rebuild quorvale_art_assets";
  }
  QFile svg(IconsDir() + QStringLiteral("quorvale.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(svg.readAll()), art::IconSvg())
      << "icons are stale: rebuild quorvale_art_assets";
}

TEST(Icon, DiscIsOpaqueAndCornersAreTransparentAtEverySize) {
  for (int size : {16, 64, 256}) {
    SCOPED_TRACE(size);
    const QImage img = art::IconImage(size);
    for (QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
      EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
    EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 16)), 255);  // the rim reaches near the edge
  }
}

TEST(Icon, SvgIsWellFormedAndEveryPaintIsDefined) {
  QXmlStreamReader xml(art::IconSvg());
  QSet<QString> defined, used;
  int shapes = 0;
  QString viewBox;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attrs = xml.attributes();
    if (xml.name() == QLatin1String("svg"))
      viewBox = attrs.value(QLatin1String("viewBox")).toString();
    if (xml.name() == QLatin1String("linearGradient") ||
        xml.name() == QLatin1String("radialGradient"))
      defined.insert(attrs.value(QLatin1String("id")).toString());
    if (xml.name() == QLatin1String("circle") || xml.name() == QLatin1String("rect")) {
      ++shapes;
      const QString fill = attrs.value(QLatin1String("fill")).toString();
      // Cuts the id out of the reference: "url(#rim)" has 9 characters, so mid(5, 3) leaves "rim".
      // Plain colours are not collected.
      if (fill.startsWith(QLatin1String("url(#"))) used.insert(fill.mid(5, fill.size() - 6));
    }
  }
  // atEnd() is also true after a parse error, so without this check a broken document would pass
  // for a short one.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(viewBox, QStringLiteral("0 0 256 256"));
  EXPECT_EQ(shapes, static_cast<int>(art::IconShapes().size()));
  EXPECT_FALSE(used.isEmpty());
  // Equality works both ways: a fill naming a missing gradient fails, and so does a gradient no
  // shape uses.
  EXPECT_EQ(used, defined);
}

}  // namespace
