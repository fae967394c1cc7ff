// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are data the window copies around blindly, so the contracts
// between them live here: the committed files are what the generator draws,
// in the format and sizes the loader expects, and the pieces that get copied
// over each other (cells, sprites, button cells) meet without seams.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTranslator>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

#include "tools/art/art.h"
#include "ui/contrast.h"

namespace {

QString ImagesDir() {
  const QString source =
      qEnvironmentVariable("QUORVALE_SOURCE_DIR", QStringLiteral(QUORVALE_SOURCE_DIR_DEFAULT));
  return source + QStringLiteral("/assets/images/");
}

// CIE L* of the mean colour of `rect`, 0 (black) to 100 (white).
double Lightness(const QImage& img, QRect rect) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      r += c.redF(), g += c.greenF(), b += c.blueF(), ++n;
    }
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double Y = 0.2126 * lin(r / n) + 0.7152 * lin(g / n) + 0.0722 * lin(b / n);
  return Y > 0.008856 ? 116 * std::cbrt(Y) - 16 : 903.3 * Y;
}

bool SameImage(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB888) == b.convertToFormat(QImage::Format_RGB888);
}

struct FileCase {
  QString name;
  QImage drawn;
};

std::vector<FileCase> AllFiles() {
  const QImage skin = art::Skin();
  std::vector<FileCase> files{
      {"skin.bmp", skin}, {"splash.bmp", art::Splash()}, {"boxes.bmp", art::Boxes()}};
  for (const art::ButtonSpec& b : art::kButtons)
    files.push_back({QString::fromLatin1(b.file), art::ButtonStrip(skin, b.icon, b.left)});
  return files;
}

// Each language's title picture is the generator's drawing with that
// language's catalogue, and only languages whose words differ have one.
TEST(ArtFiles, EachLanguagesSplashMatchesTheGeneratorWithItsCatalogue) {
  const QDir catalogues(QStringLiteral(QUORVALE_CATALOGUE_DIR));
  const QStringList files = catalogues.entryList({QStringLiteral("quorvale_*.qm")}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  const QImage asWritten = art::Splash();
  for (const QString& file : files) {
    const QString language = file.mid(9, file.size() - 9 - 3);
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    ASSERT_TRUE(translator.load(catalogues.filePath(file)));
    QCoreApplication::installTranslator(&translator);
    const QImage drawn = art::Splash();
    QCoreApplication::removeTranslator(&translator);
    const QString committed = ImagesDir() + QStringLiteral("splash.%1.bmp").arg(language);
    if (SameImage(drawn, asWritten)) {
      EXPECT_FALSE(QFile::exists(committed)) << "the same words as splash.bmp";
    } else {
      EXPECT_TRUE(SameImage(QImage(committed), drawn))
          << "assets are stale: rebuild quorvale_art_assets";
    }
  }
}

TEST(ArtFiles, CommittedFilesAre24BitAndMatchTheGenerator) {
  const QSize expected[] = {{400, 400}, {300, 200}, {40, 120}, {96, 42}, {96, 42},
                            {96, 42},   {96, 42},   {96, 42},  {96, 42}};
  const std::vector<FileCase> files = AllFiles();
  ASSERT_EQ(files.size(), std::size(expected));
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].name.toStdString());
    QFile f(ImagesDir() + files[i].name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray header = f.read(54);
    ASSERT_EQ(header.size(), 54);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + 18), expected[i].width());
    EXPECT_EQ(qFromLittleEndian<qint32>(header.constData() + 22), expected[i].height());
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 30), 0u);  // uncompressed

    const QImage committed(ImagesDir() + files[i].name);
    EXPECT_TRUE(SameImage(committed, files[i].drawn))
        << "assets are stale: rebuild quorvale_art_assets";
    EXPECT_TRUE(SameImage(files[i].drawn, AllFiles()[i].drawn)) << "drawing is not deterministic";
  }
}

TEST(ArtSkin, EveryWellCellIsTheEmptyCellSoRestoresAreSeamless) {
  const QImage skin = art::Skin();
  const QImage cell = art::EmptyCell();
  for (int y = 0; y < art::kWellRows; ++y)
    for (int x = 0; x < art::kWellCols; ++x)
      ASSERT_TRUE(
          SameImage(skin.copy(art::kWellLeft + 20 * x, art::kWellTop + 20 * y, 20, 20), cell))
          << "cell " << x + 1 << "," << y + 1;
}

TEST(ArtSkin, NumberFieldsAreDarkUniformPlates) {
  // The numbers are light text over a mid-blue shadow; both need a dark, even
  // ground, and the field is restored from here before every redraw.
  const QImage skin = art::Skin();
  const QColor shadow(67, 122, 179);
  const QImage shadowImg = [&] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.fill(shadow);
    return i;
  }();
  for (QPoint at :
       {QPoint(art::kScoreLeft, art::kScoreTop), QPoint(art::kBonusLeft, art::kBonusTop)}) {
    const QRect field(at, QSize(art::kFieldWidth, art::kFieldHeight));
    EXPECT_LT(Lightness(skin, field) + 25, Lightness(shadowImg, QRect(0, 0, 1, 1)));
    const QColor first = skin.pixelColor(field.topLeft());
    for (int y = field.top(); y <= field.bottom(); ++y)
      for (int x = field.left(); x <= field.right(); ++x) ASSERT_EQ(skin.pixelColor(x, y), first);
  }
}

TEST(ArtBoxes, ColoursDifferInLightnessAndLightUpWhenSelected) {
  const QImage sheet = art::Boxes();
  const QRect body(3, 3, 14, 14);
  std::vector<double> normal;
  for (int c = 0; c < art::kColours; ++c) {
    const double plain = Lightness(sheet, body.translated(0, 20 * c));
    const double lit = Lightness(sheet, body.translated(20, 20 * c));
    EXPECT_GT(lit, plain + 2) << "colour " << c;
    // The light colours cannot get much lighter; their glowing edge carries the look.
    const QRect edge(0, 20 * c, 20, 2);
    EXPECT_GT(Lightness(sheet, edge.translated(20, 0)), Lightness(sheet, edge) + 20)
        << "colour " << c;
    normal.push_back(plain);
  }
  for (int a = 0; a < art::kColours; ++a)
    for (int b = a + 1; b < art::kColours; ++b)
      EXPECT_GT(std::abs(normal[a] - normal[b]), 7.0) << "colours " << a << " and " << b;
}

TEST(ArtBoxes, SpriteMarginsMatchTheEmptyCell) {
  // Sprites are copied over the well without transparency: their corners
  // must be the well's own pixels, or every box would sit in a visible square.
  const QImage sheet = art::Boxes();
  const QImage cell = art::EmptyCell();
  for (int c = 0; c < art::kColours; ++c)
    for (QPoint p : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19), QPoint(10, 0)})
      EXPECT_EQ(sheet.pixelColor(p + QPoint(0, 20 * c)), cell.pixelColor(p)) << "colour " << c;
}

TEST(ArtButtons, CellsBlendIntoTheSkinAndTheThreeLooksDiffer) {
  const QImage skin = art::Skin();
  for (const art::ButtonSpec& b : art::kButtons) {
    SCOPED_TRACE(b.file);
    const QImage strip = art::ButtonStrip(skin, b.icon, b.left);
    const QImage normal = strip.copy(0, 0, 32, 42), hover = strip.copy(32, 0, 32, 42),
                 pressed = strip.copy(64, 0, 32, 42);
    for (const QImage* look : {&normal, &hover, &pressed})
      for (QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 41), QPoint(31, 41)})
        EXPECT_EQ(look->pixelColor(p), skin.pixelColor(p + QPoint(b.left, art::kButtonTop)));
    const QRect face(4, 4, 24, 34);
    EXPECT_GT(Lightness(hover, face), Lightness(normal, face) + 3);
    EXPECT_LT(Lightness(pressed, face), Lightness(normal, face) - 3);
  }
}

}  // namespace

namespace {

TEST(ArtSplash, TextsStandOutFromTheGroundAroundThem) {
  // The eight rows above and below each line are bare ground: the lightest
  // of it still leaves the line at 4.5 : 1 or more.
  const QImage splash = art::Splash();
  for (const auto& [colour, rows] : {std::pair{art::kSplashTagColour, art::kSplashTagRows},
                                     std::pair{art::kSplashCallColour, art::kSplashCallRows}}) {
    const double text = quorvale::RelativeLuminance(colour);
    bool lettersFound = false;
    for (int y = rows[0]; y <= rows[1]; ++y)
      for (int x = 1; x < art::kSplashWidth - 1; ++x)
        lettersFound |= quorvale::RelativeLuminance(splash.pixel(x, y)) >= 0.9 * text;
    EXPECT_TRUE(lettersFound) << "no line of that colour on rows " << rows[0] << ".." << rows[1];
    double lowest = 21;
    for (int y : {rows[0] - 7, rows[0] - 1, rows[1] + 1, rows[1] + 8})
      ASSERT_TRUE(y >= 0 && y < art::kSplashHeight);
    for (int y = rows[0] - 7; y <= rows[1] + 8; ++y) {
      if (y == rows[0]) y = rows[1] + 1;
      for (int x = 1; x < art::kSplashWidth - 1; ++x)  // within the frame
        lowest = std::min(lowest, quorvale::ContrastRatio(colour, splash.pixel(x, y)));
    }
    EXPECT_GE(lowest, quorvale::kTextContrast) << "the line on rows " << rows[0];
  }
}

}  // namespace
