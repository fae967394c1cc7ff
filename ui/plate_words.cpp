// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plate_words.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <string>

#include "game/safe_read.h"
#include "platform/surface.h"

namespace quorvale {

namespace {

// A skin is far smaller (400 x 400 at 24 bits, about 469 KiB).
constexpr size_t kLargestSkin = 4 * 1024 * 1024;

int Brightness(QRgb c) { return qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114; }

// The word's letters: the picture's own lettering is bold, spaced a little,
// at 9 pixels; a longer word gets smaller letters, then narrower ones, until
// it fits.
QPainterPath Fitted(const QString& word, const QRect& band) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  // A pixel of plate stays round the word, its soft edges included.
  const double room = band.width() - 4, height = band.height() - 4;
  QPainterPath path;
  for (int stretch = 100; stretch >= 50; stretch -= 10) {
    font.setStretch(stretch);
    for (int size = 9; size >= 6; --size) {
      font.setPixelSize(size);
      font.setLetterSpacing(QFont::AbsoluteSpacing, size >= 8 ? 1.2 : 0.6);
      path = QPainterPath();
      path.addText(0, 0, font, word);
      const QRectF box = path.boundingRect();
      if (box.width() <= room && box.height() <= height) return path;
    }
  }
  // Still too long: the narrowest letters pressed together to fit.
  const QRectF box = path.boundingRect();
  return QTransform::fromScale(room / box.width(), 1).map(path);
}

void Letter(QImage& skin, const QRect& band, const QString& word) {
  if (word.isEmpty()) return;
  // The plate's colour is the band's darkest pixel, the letters' its brightest.
  QRgb plate = skin.pixel(band.topLeft()), ink = plate;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) {
      const QRgb c = skin.pixel(x, y);
      if (Brightness(c) < Brightness(plate)) plate = c;
      if (Brightness(c) > Brightness(ink)) ink = c;
    }
  QPainterPath path = Fitted(word, band);
  // Centred on the band as the picture's word is, its baseline on the
  // band's, the letters' foot two pixels above the band's end.
  const QRectF box = path.boundingRect();
  path.translate(band.left() + (band.width() - box.width()) / 2.0 - box.left(),
                 band.bottom() - 1.5 - box.bottom());
  QPainter p(&skin);
  p.fillRect(band, QColor(plate));
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(band);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(ink));
  p.drawPath(path);
}

}  // namespace

bool IsShippedSkin(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() ==
         QByteArrayLiteral(QUORVALE_SKIN_SHA1);
}

void LetterPlates(QImage& skin, const QString& score, const QString& bonus) {
  if (skin.isNull()) return;
  if (skin.format() != QImage::Format_RGB32) skin = skin.convertToFormat(QImage::Format_RGB32);
  Letter(skin, kScoreWordBand, score);
  Letter(skin, kBonusWordBand, bonus);
}

QImage SkinPicture(const QString& path) {
  const QString score = QCoreApplication::translate("Drawing", kScorePlateWord),
                bonus = QCoreApplication::translate("Drawing", kBonusPlateWord);
  const bool ownScore = score != QLatin1String(kScorePlateWord),
             ownBonus = bonus != QLatin1String(kBonusPlateWord);
  QImage skin = ReadPicture(path);
  // The picture's own words: the file as it is.
  if (skin.isNull() || (!ownScore && !ownBonus)) return skin;
  const FileBytes file = ReadFileCapped(path.toStdString(), kLargestSkin);
  if (file.status == FileBytes::Status::Read &&
      IsShippedSkin(QByteArray::fromStdString(file.bytes)))
    LetterPlates(skin, ownScore ? score : QString(), ownBonus ? bonus : QString());
  return skin;
}

}  // namespace quorvale
