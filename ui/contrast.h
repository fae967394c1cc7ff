// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well text stands out from what lies behind it: the contrast ratio of the
// web's accessibility guidelines (WCAG 2), from each colour's relative
// luminance. Ordinary text should reach kTextContrast.
#include <QRgb>
#include <algorithm>
#include <cmath>

namespace quorvale {

inline constexpr double kTextContrast = 4.5;

// 0 (black) .. 1 (white); alpha is ignored.
inline double RelativeLuminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

// 1 (the same luminance) .. 21 (black on white); the order does not matter.
inline double ContrastRatio(QRgb a, QRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quorvale
