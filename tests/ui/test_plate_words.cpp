// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plates' words in the player's language: lettered over the game's own
// skin where the language has words of its own, fitted to the plate in the
// picture's colours; the skin as shipped in a language that keeps the words,
// and a skin of the player's own always.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/surface.h"
#include "ui/plate_words.h"

namespace quorvale::test {
namespace {

QString ShippedSkin() {
  const char* source = std::getenv("QUORVALE_SOURCE_DIR");
  return QString::fromUtf8(source ? source : QUORVALE_SOURCE_DIR_DEFAULT) +
         QStringLiteral("/assets/images/skin.bmp");
}

// A catalogue of the two plate words alone.
class PlateCatalogue : public QTranslator {
 public:
  PlateCatalogue(QString score, QString bonus) : words_{{"SCORE", score}, {"BONUS", bonus}} {
    QCoreApplication::installTranslator(this);
  }
  ~PlateCatalogue() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("Drawing")) return {};
    const auto it = words_.find(source);
    return it == words_.end() ? QString() : it->second;
  }

 private:
  std::map<std::string, QString> words_;
};

// The pixels of `a` and `b` that differ, as a rectangle (empty: none).
QRect Changed(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

TEST(PlateWords, TheShippedSkinIsKnownByItsBytes) {
  QFile file(ShippedSkin());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  EXPECT_TRUE(IsShippedSkin(bytes));
  bytes[bytes.size() / 2] =
      static_cast<char>(bytes[bytes.size() / 2] ^ 1);  // one pixel painted over
  EXPECT_FALSE(IsShippedSkin(bytes));
  EXPECT_FALSE(IsShippedSkin({}));
}

TEST(PlateWords, OwnWordsAreLetteredOverThePlatesOfTheGamesSkinOnly) {
  const QImage shipped = ReadPicture(ShippedSkin()).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shipped.isNull());
  QTemporaryDir dir;
  const QString players = dir.filePath(QStringLiteral("skin.bmp"));
  QImage own = shipped;
  own.setPixel(0, 0, qRgb(1, 2, 3));
  ASSERT_TRUE(own.save(players, "BMP"));

  const struct {
    const char* why;
    QString score, bonus;
    bool scoreLettered, bonusLettered;
  } cases[] = {
      {"no catalogue's words", {}, {}, false, false},
      {"a catalogue keeping the words", QStringLiteral("SCORE"), QStringLiteral("BONUS"), false,
       false},
      {"Russian", QStringLiteral("ОЧКИ"), QStringLiteral("БОНУС"), true, true},
      {"one word of its own", QStringLiteral("PUNKTE"), QStringLiteral("BONUS"), true, false},
      {"a long word, fitted", QStringLiteral("PONTUAÇÃO TOTAL"), QStringLiteral("B"), true, true},
  };
  for (const auto& c : cases) {
    const PlateCatalogue catalogue(c.score, c.bonus);
    const QImage skin = SkinPicture(ShippedSkin()).convertToFormat(QImage::Format_RGB32);
    const QRect changed = Changed(shipped, skin);
    QRect expected;
    if (c.scoreLettered) expected |= kScoreWordBand;
    if (c.bonusLettered) expected |= kBonusWordBand;
    // Only the plates' bands change, and each lettered one does.
    EXPECT_TRUE(expected.contains(changed) || changed.isEmpty()) << c.why;
    EXPECT_EQ(Changed(shipped.copy(kScoreWordBand), skin.copy(kScoreWordBand)).isEmpty(),
              !c.scoreLettered)
        << c.why;
    EXPECT_EQ(Changed(shipped.copy(kBonusWordBand), skin.copy(kBonusWordBand)).isEmpty(),
              !c.bonusLettered)
        << c.why;
    // A player's own skin is never lettered.
    EXPECT_TRUE(Changed(own, SkinPicture(players).convertToFormat(QImage::Format_RGB32)).isEmpty())
        << c.why;
  }
}

// The word keeps to the plate: a frame of plate colour stays round it, and its
// letters are the picture's own ink.
TEST(PlateWords, TheWordFitsItsPlateInThePicturesColours) {
  const QImage shipped = ReadPicture(ShippedSkin()).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shipped.isNull());
  for (const QString& word : {QStringLiteral("ОЧКИ"), QStringLiteral("PUNKTE"),
                              QStringLiteral("BONIFICACIÓN"), QStringLiteral("WWWWWWWWWWWW")}) {
    QImage skin = shipped;
    LetterPlates(skin, word, QString());
    const QRgb plate = skin.pixel(kScoreWordBand.topLeft());
    int inked = 0;
    QRgb brightest = plate;
    for (int y = kScoreWordBand.top(); y <= kScoreWordBand.bottom(); ++y)
      for (int x = kScoreWordBand.left(); x <= kScoreWordBand.right(); ++x) {
        const QRgb c = skin.pixel(x, y);
        const bool edge = x == kScoreWordBand.left() || x == kScoreWordBand.right() ||
                          y == kScoreWordBand.top() || y == kScoreWordBand.bottom();
        if (edge) {
          EXPECT_EQ(c, plate) << word.toStdString() << " at " << x << "," << y;
        }
        if (c != plate) ++inked;
        if (qGreen(c) > qGreen(brightest)) brightest = c;
      }
    EXPECT_GT(inked, 20) << word.toStdString();
    // The ink is that of the picture's own lettering.
    int ownBrightest = 0;
    for (int y = kScoreWordBand.top(); y <= kScoreWordBand.bottom(); ++y)
      for (int x = kScoreWordBand.left(); x <= kScoreWordBand.right(); ++x)
        ownBrightest = std::max(ownBrightest, qGreen(shipped.pixel(x, y)));
    EXPECT_LE(qGreen(brightest), ownBrightest) << word.toStdString();
    EXPECT_GT(qGreen(brightest), ownBrightest * 3 / 4) << word.toStdString();
  }
}

}  // namespace
}  // namespace quorvale::test
