// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the round game window with a few boxes in its well.
// One drawing feeds both the bitmaps (64 and 256 px) and the scalable SVG, so
// the desktop shows the same picture at every size. The drawing is a short
// list of shapes that both writers understand, which keeps the SVG free of
// any library and lets a test hold the files to the generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

namespace art {

// The icon's own coordinate space: a 256 x 256 square.
inline constexpr int kIconUnits = 256;

struct IconPaint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  QColor colour;                                 // Solid
  QPointF from, to;                              // Linear, in icon units
  QPointF centre, focal;                         // Radial
  double radius = 0;                             // Radial
  std::vector<std::pair<double, QColor>> stops;  // Linear and Radial, offsets 0..1
};

struct IconShape {
  enum class Kind { Circle, RoundedRect };
  Kind kind = Kind::Circle;
  QRectF box;         // the circle's bounding square or the rectangle
  double corner = 0;  // RoundedRect corner radius
  IconPaint fill;
  QColor stroke;  // invalid: no outline
  double strokeWidth = 0;
};

// Back to front.
std::vector<IconShape> IconShapes();

// size x size pixels, transparent outside the disc.
QImage IconImage(int size);

// The same picture as an SVG document of kIconUnits square.
QString IconSvg();

// Writes quorvale-64.png, quorvale-256.png and quorvale.svg into `dir`.
// Returns false (and names the file in `error`) when one cannot be written.
bool WriteIcons(const QString& dir, QString* error);

}  // namespace art
