// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, in a screenshot of the real window, how well its texts stand out
// from what lies around them: the lowest contrast ratio of a text's colour
// against the pixels touching its letters (its own drop shadow aside), or,
// for the splash's antialiased lines, against the bare ground above and below.
// Usage: e2e_contrast <screenshot> <window x> <window y> fields|tooltip|splash
// Prints "<what> <letter pixels> <lowest ratio>"; fails (1) when no letters
// were found or a ratio is under 4.5.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/art/art.h"
#include "ui/contrast.h"
#include "ui/drawing.h"

namespace {

using namespace quorvale;

struct Measure {
  int letterPixels = 0;
  double lowest = 21;
};

// `nearBox`: a letter counts only with the box's colour within three pixels,
// so a box on the board that happens to hold the text's colour is no letter.
void AroundLetters(const QImage& img, QRect area, QColor text, QColor shadow, Measure& m,
                   const QColor* nearBox = nullptr) {
  area &= img.rect().adjusted(1, 1, -1, -1);
  const auto boxNear = [&](int x, int y) {
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (img.rect().contains(x + dx, y + dy) && img.pixel(x + dx, y + dy) == nearBox->rgb())
          return true;
    return false;
  };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (img.pixel(x, y) != text.rgb() || (nearBox && !boxNear(x, y))) continue;
      ++m.letterPixels;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb p = img.pixel(x + dx, y + dy);
          if (p == text.rgb() || p == shadow.rgb()) continue;
          m.lowest = std::min(m.lowest, ContrastRatio(text.rgb(), p));
        }
    }
}

void SplashLine(const QImage& img, QPoint splash, QRgb colour, const int rows[2], Measure& m) {
  const double text = RelativeLuminance(colour);
  for (int y = rows[0]; y <= rows[1]; ++y)
    for (int x = 1; x < kSplashWidth - 1; ++x)
      if (RelativeLuminance(img.pixel(splash.x() + x, splash.y() + y)) >= 0.9 * text)
        ++m.letterPixels;
  for (int y = rows[0] - 7; y <= rows[1] + 8; ++y) {
    if (y == rows[0]) y = rows[1] + 1;
    for (int x = 1; x < kSplashWidth - 1; ++x)
      m.lowest =
          std::min(m.lowest, ContrastRatio(colour, img.pixel(splash.x() + x, splash.y() + y)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: e2e_contrast <screenshot> <x> <y> fields|tooltip|splash\n");
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) {
    std::fprintf(stderr, "e2e_contrast: cannot read %s\n", argv[1]);
    return 2;
  }
  const QPoint window(std::atoi(argv[2]), std::atoi(argv[3]));
  const std::string what = argv[4];
  Measure m;
  if (what == "fields") {
    for (int left : {kScoreLeft, kBonusLeft})
      AroundLetters(shot, QRect(window + QPoint(left, kFieldTop), QSize(kFieldWidth, kFieldHeight)),
                    kFieldText, kFieldShadow, m);
  } else if (what == "tooltip") {
    AroundLetters(shot,
                  QRect(window + QPoint(kTipAreaLeft - 10, kTipAreaTop - 40), QSize(340, 270)),
                  kTipTextHigh, kTipShadow, m, &kTipColor);
  } else if (what == "splash") {
    const QPoint splash = window + QPoint(kSplashLeft, kSplashTop);
    SplashLine(shot, splash, art::kSplashTagColour, art::kSplashTagRows, m);
    SplashLine(shot, splash, art::kSplashCallColour, art::kSplashCallRows, m);
  } else {
    std::fprintf(stderr, "e2e_contrast: nothing called %s\n", argv[4]);
    return 2;
  }
  std::printf("%s %d %.2f\n", what.c_str(), m.letterPixels, m.lowest);
  return m.letterPixels > 0 && m.lowest >= kTextContrast ? 0 : 1;
}
