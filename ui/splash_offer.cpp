// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash_offer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "ui/splash_design.h"

namespace quorvale {

namespace {

// Draws one line of text on a framed plate, centred in a band of the title picture. The public
// drawing functions all end in DrawLine, which picks a letter size, cuts the text if it must,
// paints plate and words, and adds the area to the target's damage. Bands are given in the
// picture's pixels and moved by the picture's corner only for drawing, so sizes can be worked out
// without a target.
constexpr int kLargestLetters = 13, kSmallestLetters = 9;  // pixel sizes
constexpr double kPadding = 8;
constexpr double kCorner = 5;
constexpr int kPlateAlpha = 215;

QFont OfferFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Padding is taken off both sides: the offer's band of 280 leaves 264 for the words.
double Room(const QRect& band) { return band.width() - 2 * kPadding; }

// The largest letters whose plate stays inside the band's height.
int LargestLetters(const QRect& band) {
  // A band 26 high takes letters whose font height is at most 18, as kPadding adds 8. The least
  // size is returned even where it is too high.
  int size = kLargestLetters;
  while (size > kSmallestLetters &&
         QFontMetricsF(OfferFont(size)).height() + kPadding > band.height())
    --size;
  return size;
}

// The words in the band on a plate of their own width, or across the whole band.
QRect DrawLine(Surface& target, int pictureLeft, int pictureTop, const QRect& bandInPicture,
               const QString& text, bool wholeBand);

}  // namespace

int SplashLineLetterSize(const QString& text, const QRect& band) {
  // Height sets the starting size, then width shrinks it, so the first size that fits is the
  // largest.
  for (int size = LargestLetters(band); size >= kSmallestLetters; --size)
    if (QFontMetricsF(OfferFont(size)).horizontalAdvance(text) <= Room(band)) return size;
  // 0 tells the caller that the words will be cut; DrawLine then falls back to kSmallestLetters.
  return 0;
}

int SplashOfferLetterSize(const QString& text) {
  return SplashLineLetterSize(text, kSplashOfferBand);
}

QRect DrawSplashOffer(Surface& target, int pictureLeft, int pictureTop, const QString& text) {
  return DrawSplashLine(target, pictureLeft, pictureTop, kSplashOfferBand, text);
}

QRect DrawSplashLine(Surface& target, int pictureLeft, int pictureTop, const QRect& bandInPicture,
                     const QString& text) {
  return DrawLine(target, pictureLeft, pictureTop, bandInPicture, text, false);
}

QRect DrawSplashCall(Surface& target, int pictureLeft, int pictureTop, const QString& text) {
  return DrawLine(target, pictureLeft, pictureTop, kSplashCallBand, text, true);
}

namespace {

QRect DrawLine(Surface& target, int pictureLeft, int pictureTop, const QRect& bandInPicture,
               const QString& text, bool wholeBand) {
  if (target.isNull() || text.isEmpty()) return {};
  const QRectF band = QRectF(bandInPicture).translated(pictureLeft, pictureTop);
  const int size = SplashLineLetterSize(text, bandInPicture);
  const QFont font = OfferFont(size != 0 ? size : kSmallestLetters);
  const QFontMetricsF metrics(font);
  // Text that fits comes back unchanged; only longer text ends in "…".
  const QString shown = metrics.elidedText(text, Qt::ElideRight, Room(bandInPicture));
  const double textWidth = metrics.horizontalAdvance(shown);
  // A plate across the whole band hides what the picture has there.
  const double plateWidth = wholeBand ? band.width() : textWidth + 2 * kPadding;
  const double plateHeight = wholeBand ? band.height() : metrics.height() + kPadding;
  // With the picture at 0, 0 the offer's band has its centre at 150, 107, and the plate grows
  // evenly from there.
  const QRectF plate(band.center().x() - plateWidth / 2, band.center().y() - plateHeight / 2,
                     plateWidth, plateHeight);

  // In game pixels, rendered at the device resolution.
  if (target.image.devicePixelRatio() != target.scale)
    target.image.setDevicePixelRatio(target.scale);
  QPainter p(&target.image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QColor fill = QColor::fromRgb(kSplashPlate);
  // Opaque where the picture's own words must vanish; otherwise the picture shows faintly through.
  fill.setAlpha(wholeBand ? 255 : kPlateAlpha);
  p.setPen(QPen(QColor::fromRgb(kSplashFrame), 1));
  p.setBrush(fill);
  // The pen is 1 wide and centred on the outline, so half a pixel inwards keeps the frame within
  // the plate.
  p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
  QPainterPath words;
  // addText wants the baseline, hence the ascent added to the top of the centred line.
  words.addText(plate.center().x() - textWidth / 2,
                plate.center().y() - metrics.height() / 2 + metrics.ascent(), font, shown);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(kSplashPlate));
  // The shadow lies one pixel lower and goes first, so the ink covers all but its lower edge.
  p.drawPath(words.translated(0, 1));
  p.setBrush(QColor::fromRgb(kSplashCallInk));
  p.drawPath(words);
  p.end();
  const QRect drawn = plate.toAlignedRect().adjusted(-1, -1, 1, 2);
  // Damage is clipped to the target, while the returned area is not and may reach past its edges.
  target.damage |= drawn.intersected(QRect(0, 0, target.width(), target.height()));
  return drawn;
}

}  // namespace

}  // namespace quorvale
