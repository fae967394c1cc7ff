// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/icon.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {
namespace {

// Colours of the skin and of the box sprites (red, green, blue, yellow), so
// the icon reads as the game it opens.
const QColor kRim(12, 20, 44);
const QColor kFaceLight(118, 156, 222);
const QColor kFaceDark(40, 66, 128);
const QColor kWell(14, 22, 48);
const QColor kRed(232, 66, 44), kGreen(84, 212, 108), kBlue(34, 82, 204), kYellow(255, 246, 140);

// Blends channel by channel, alpha included: t = 0 gives a, t = 1 gives b, and t between them
// keeps each channel in 0..255. Red (232, 66, 44) mixed with white at 0.22 becomes (237, 108, 90),
// the top shade of a red box.
QColor Mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](int x, int y) { return qRound(x + (y - x) * t); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

IconPaint Solid(const QColor& c) {
  IconPaint p;
  p.colour = c;
  return p;
}

// Both end points share x = 0, so the colour depends on y alone and the gradient suits a shape at
// any horizontal position. top and bottom are absolute icon units, not fractions of the shape.
IconPaint Vertical(double top, double bottom, std::vector<std::pair<double, QColor>> stops) {
  IconPaint p;
  p.kind = IconPaint::Kind::Linear;
  p.from = QPointF(0, top);
  p.to = QPointF(0, bottom);
  p.stops = std::move(stops);
  return p;
}

// Leaving out the stroke passes an invalid QColor, which both writers take as no outline.
IconShape Rounded(QRectF box, double corner, IconPaint fill, QColor stroke = QColor(),
                  double width = 0) {
  IconShape s;
  s.kind = IconShape::Kind::RoundedRect;
  s.box = box;
  s.corner = corner;
  s.fill = std::move(fill);
  s.stroke = stroke;
  s.strokeWidth = width;
  return s;
}

// A box of the well, shaded like the sprites: light top, dark foot, gloss.
void AddBox(std::vector<IconShape>& out, QRectF cell, const QColor& base) {
  // The outline is centred on the cell's edge, so its 3 units reach 1.5 outwards. With a gap of 4
  // between cells, neighbouring outlines stay 1 unit apart.
  out.push_back(Rounded(
      cell, 9,
      Vertical(cell.top(), cell.bottom(),
               {{0, Mix(base, Qt::white, 0.22)}, {0.5, base}, {1, Mix(base, Qt::black, 0.30)}}),
      Mix(base, Qt::black, 0.62), 3));
  // For the cell at (56, 70), 46 units square, the gloss starts at (62, 74.5) and measures 34 by
  // 19.32, so it stays clear of the dark outline. It must be added after the body to lie on top of
  // it.
  const QRectF gloss(cell.left() + 6, cell.top() + 4.5, cell.width() - 12, cell.height() * 0.42);
  out.push_back(
      Rounded(gloss, 6,
              Vertical(gloss.top(), gloss.bottom(),
                       {{0, QColor(255, 255, 255, 110)}, {1, QColor(255, 255, 255, 0)}})));
}

// QString::number ignores the user's locale, so the decimal separator is a point, as SVG requires.
// Format 'g' also drops trailing zeros: 46.0 is written as 46.
QString Num(double v) { return QString::number(v, 'g', 6); }

// Each channel is padded to two hex digits, so (12, 20, 44) gives #0c142c. Alpha is not part of
// the result; SvgOpacity carries it separately.
QString SvgColour(const QColor& c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.red(), 2, 16, QLatin1Char('0'))
      .arg(c.green(), 2, 16, QLatin1Char('0'))
      .arg(c.blue(), 2, 16, QLatin1Char('0'));
}

// Opaque colours yield an empty string, since SVG's default opacity is 1. Otherwise the text
// begins with a space so it can directly follow another attribute: alpha 110 gives 0.431373.
QString SvgOpacity(const char* attribute, const QColor& c) {
  if (c.alpha() == 255) return QString();
  return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), Num(c.alphaF()));
}

// Gradient points stay in icon units; the painter's scale maps them to pixels together with the
// shapes.
QBrush Brush(const IconPaint& paint) {
  switch (paint.kind) {
    case IconPaint::Kind::Solid: return QBrush(paint.colour);
    case IconPaint::Kind::Linear: {
      QLinearGradient g(paint.from, paint.to);
      for (const auto& [at, colour] : paint.stops) g.setColorAt(at, colour);
      return QBrush(g);
    }
    case IconPaint::Kind::Radial: {
      QRadialGradient g(paint.centre, paint.radius, paint.focal);
      for (const auto& [at, colour] : paint.stops) g.setColorAt(at, colour);
      return QBrush(g);
    }
  }
  return QBrush();
}

}  // namespace

std::vector<IconShape> IconShapes() {
  std::vector<IconShape> out;

  // The disc: the window's rim and face, lit from the upper left.
  IconShape disc;
  // The 8-unit outline adds 4 on each side, so the disc spans 2 to 254 and is not clipped by the
  // 256-unit square.
  disc.box = QRectF(6, 6, 244, 244);
  disc.fill.kind = IconPaint::Kind::Radial;
  disc.fill.centre = QPointF(128, 128);
  // The focal point lies about 68 units from the centre, inside the radius of 128, and moves the
  // lightest spot up and to the left.
  disc.fill.focal = QPointF(92, 70);
  disc.fill.radius = 128;
  disc.fill.stops = {{0, kFaceLight}, {0.82, kFaceDark}, {1, Mix(kFaceDark, Qt::black, 0.35)}};
  disc.stroke = kRim;
  disc.strokeWidth = 8;
  out.push_back(disc);

  // A soft sheen across the top of the face.
  out.push_back(
      Rounded(QRectF(64, 16, 128, 44), 22,
              Vertical(16, 60, {{0, QColor(255, 255, 255, 70)}, {1, QColor(255, 255, 255, 0)}})));

  // The well with a game under way: boxes have fallen, the top row is thin.
  const QRectF well(50, 64, 156, 156);
  out.push_back(Rounded(well, 14, Solid(kWell), QColor(70, 104, 170), 3));
  const double cell = 46, gap = 4, left = well.left() + 6, top = well.top() + 6;
  // Rows run from top to bottom and a null pointer is an empty cell. Each box rests on another or
  // on the floor, which an edit should preserve to keep the board plausible.
  const QColor* grid[3][3] = {
      {&kBlue, nullptr, nullptr}, {&kBlue, &kYellow, &kRed}, {&kGreen, &kYellow, &kYellow}};
  // Cells repeat every 50 units, so columns start at 56, 106 and 156, and the last ends at 202,
  // inside the well's right edge at 206.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (grid[row][col])
        AddBox(out, QRectF(left + col * (cell + gap), top + row * (cell + gap), cell, cell),
               *grid[row][col]);
  return out;
}

QImage IconImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, so it must be cleared before painting.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything after this is drawn in icon units, pen widths included: at size 64 the factor is
  // 0.25 and the disc's 8-unit outline becomes 2 pixels.
  p.scale(double(size) / kIconUnits, double(size) / kIconUnits);
  for (const IconShape& s : IconShapes()) {
    p.setBrush(Brush(s.fill));
    if (s.stroke.isValid() && s.strokeWidth > 0)
      p.setPen(QPen(s.stroke, s.strokeWidth));
    else
      p.setPen(Qt::NoPen);
    if (s.kind == IconShape::Kind::Circle)
      p.drawEllipse(s.box);
    else
      p.drawRoundedRect(s.box, s.corner, s.corner);
  }
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QString IconSvg() {
  QString defs, body;
  int gradients = 0;
  for (const IconShape& s : IconShapes()) {
    QString fill;
    if (s.fill.kind == IconPaint::Kind::Solid) {
      fill = QStringLiteral("fill=\"%1\"%2")
                 .arg(SvgColour(s.fill.colour), SvgOpacity("fill-opacity", s.fill.colour));
    } else {
      // The counter gives every gradient its own id, in shape order; a repeated id would make
      // url(#...) references ambiguous.
      const QString id = QStringLiteral("g%1").arg(gradients++);
      QString stops;
      for (const auto& [at, colour] : s.fill.stops)
        stops += QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"%3/>\n")
                     .arg(Num(at), SvgColour(colour), SvgOpacity("stop-opacity", colour));
      if (s.fill.kind == IconPaint::Kind::Linear)
        defs += QStringLiteral(
                    "    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                    "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n%6    </linearGradient>\n")
                    .arg(id, Num(s.fill.from.x()), Num(s.fill.from.y()), Num(s.fill.to.x()),
                         Num(s.fill.to.y()), stops);
      else
        defs += QStringLiteral(
                    "    <radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                    "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">\n%7    </radialGradient>\n")
                    .arg(id, Num(s.fill.centre.x()), Num(s.fill.centre.y()), Num(s.fill.radius),
                         Num(s.fill.focal.x()), Num(s.fill.focal.y()), stops);
      fill = QStringLiteral("fill=\"url(#%1)\"").arg(id);
    }
    QString stroke;
    if (s.stroke.isValid() && s.strokeWidth > 0)
      stroke =
          QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"%3")
              .arg(SvgColour(s.stroke), Num(s.strokeWidth), SvgOpacity("stroke-opacity", s.stroke));
    // Only the width sets the radius, so a Circle's box must be square to match drawEllipse, which
    // follows both dimensions.
    if (s.kind == IconShape::Kind::Circle)
      body += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4%5/>\n")
                  .arg(Num(s.box.center().x()), Num(s.box.center().y()), Num(s.box.width() / 2),
                       fill, stroke);
    else
      body +=
          QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6%7/>\n")
              .arg(Num(s.box.x()), Num(s.box.y()), Num(s.box.width()), Num(s.box.height()),
                   Num(s.corner), fill, stroke);
  }
  // defs and body go in through one arg call, which replaces all markers in a single pass and does
  // not rescan the inserted text.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n"
             "  <title>Quorvale</title>\n"
             "  <defs>\n%2  </defs>\n%3</svg>\n")
      .arg(QString::number(kIconUnits), defs, body);
}

// Stops at the first failure, leaving any files already written in place. error may be null.
bool WriteIcons(const QString& dir, QString* error) {
  QDir().mkpath(dir);
  for (int size : {64, 256}) {
    const QString path = QDir(dir).filePath(QStringLiteral("quorvale-%1.png").arg(size));
    if (!IconImage(size).save(path, "PNG")) {
      if (error) *error = path;
      return false;
    }
  }
  const QString path = QDir(dir).filePath(QStringLiteral("quorvale.svg"));
  QFile svg(path);
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(IconSvg().toUtf8()) < 0) {
    if (error) *error = path;
    return false;
  }
  return true;
}

}  // namespace art
