// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/art/art.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTranslator>
#include <QtMath>
#include <vector>

#include "ui/splash_design.h"

namespace art {
namespace {

// The window's own colour; the rest of the palette is built around it.
const QColor kWindowColour = quorvale::kFormColor;

// The outermost disc of the rim; the metal painted over it leaves a dark edge 1.2 pixels wide.
const QColor kRimEdge(12, 20, 44);
// Shows as a thin dark ring between the metal rim and the face.
const QColor kGroove(14, 22, 48);
const QColor kPlate(14, 22, 48);   // frame of the well, number plates, console
const QColor kDisplay(7, 12, 30);  // behind the numbers
const QColor kLabel(132, 170, 226);
// Base of the empty tile's gradient, and the fill of the canvases that hold tiles.
const QColor kCellFill(24, 36, 70);
// Drawn along the top and left edge of each tile.
const QColor kCellLine(17, 26, 54);

// Box colours keep well apart in lightness (as drawn, about L* 59, 67, 51, 83, 43, 75)
// as well as in hue, and each carries its own mark, so no player has to tell
// two of them apart by hue alone.
const std::array<QColor, kColours> kBoxColours{{
    QColor(232, 66, 44),    // red, dot
    QColor(84, 212, 108),   // green, diamond
    QColor(34, 82, 204),    // blue, ring
    QColor(255, 246, 140),  // yellow, star
    QColor(86, 30, 124),    // purple, cross
    QColor(120, 220, 248),  // sky, bar
}};

// Blends each channel, alpha included, from a at t = 0 to b at t = 1; t is not clamped. The red
// box colour (232, 66, 44) mixed 0.30 towards white gives (239, 123, 107).
QColor Mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](int x, int y) { return qRound(x + (y - x) * t); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// Weighs the channels as stored, without undoing gamma, and gives 0 to 1. DrawBox splits at 0.45:
// red comes to about 0.39 and gets a pale mark, green to about 0.70 and gets a dark one.
double Luminance(const QColor& c) {
  return (0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF());
}

QFont Font(int pixelSize, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // A size in pixels keeps the lettering the same whatever the screen's resolution; a size in
  // points would follow it.
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  // Hinting would bend the outlines to the pixel grid, and the text here is painted as scaled
  // paths.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage NewCanvas(int w, int h, const QColor& fill) {
  QImage img(w, h, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anyone paints on it.
  img.fill(fill);
  return img;
}

// Returns the text as an outline, so callers can fill, stroke and shift it like any other shape.
// It is centred by the ink of the letters, not by their advance widths, so the spacing added after
// the last letter does not push it off centre. The baseline stays where the caller put it.
QPainterPath CentredText(const QString& text, const QFont& font, double centreX, double baseline,
                         double letterSpacing = 0) {
  QFont f = font;
  if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  QPainterPath path;
  path.addText(0, baseline, f, text);
  const QRectF box = path.boundingRect();
  path.translate(centreX - box.center().x(), 0);
  return path;
}

// A line of the splash centred on `centreX`, its letters made smaller until
// it fits the picture with a margin each side (a translation may be longer).
QPainterPath FittedText(const QString& text, int pixelSize, bool bold, double centreX,
                        double baseline) {
  // Keeps 8 pixels free at each side.
  constexpr double kRoom = kSplashWidth - 2 * 8;
  constexpr int kSmallest = 8;
  QPainterPath path = CentredText(text, Font(pixelSize, bold), centreX, baseline);
  // Shrinks one pixel at a time and measures again. At kSmallest it stops even if the line is
  // still too wide, and text that fits keeps the size asked for.
  while (path.boundingRect().width() > kRoom && pixelSize > kSmallest)
    path = CentredText(text, Font(--pixelSize, bold), centreX, baseline);
  return path;
}

// The game's name as it appears on the skin and on the splash: light lettering
// with a dark outline and a drop shadow.
void DrawTitle(QPainter& p, double centreX, double baseline, int pixelSize) {
  // Spacing, shadow and outline are all fractions of the size, so the title keeps its look at both
  // sizes used: the spacing is 1 pixel at size 30 and 1.4 at size 42.
  const QPainterPath path = CentredText(QStringLiteral("Quorvale"), Font(pixelSize, true), centreX,
                                        baseline, pixelSize / 30.0);
  const QRectF box = path.boundingRect();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 14, 36, 150));
  // The shadow falls 2.5 pixels at size 30 and 3.5 at size 42.
  p.drawPath(path.translated(0, pixelSize / 12.0));
  // The pen straddles the outline of the letters. The gradient fill painted last covers its inner
  // half, so of 3 pixels at size 30 about 1.5 stay visible around each letter.
  p.setPen(QPen(QColor(16, 28, 66), pixelSize / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.55, QColor(214, 234, 255));
  g.setColorAt(1, QColor(150, 196, 248));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

// Draws the mark about its own origin, then places it at c and scales it by s, pen widths
// included. At s = 1 a unit is one pixel of a 20 pixel cell.
void DrawMark(QPainter& p, int colour, QPointF c, double s, const QColor& ink) {
  p.save();
  p.translate(c);
  p.scale(s, s);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  // The cases follow the order of kBoxColours, so reordering one means reordering the other. Any
  // number other than 0 to 4 gets the bar.
  switch (colour) {
    case 0:  // dot
      p.drawEllipse(QPointF(0, 0), 3.1, 3.1);
      break;
    case 1: {  // diamond
      const QPointF pts[] = {{0, -4.4}, {4.0, 0}, {0, 4.4}, {-4.0, 0}};
      p.drawPolygon(pts, 4);
      break;
    }
    case 2:  // ring
      p.setBrush(Qt::NoBrush);
      // The stroke reaches 0.85 to each side of the radius, so the ring covers 2.45 to 4.15 from
      // the centre and leaves a hole.
      p.setPen(QPen(ink, 1.7));
      p.drawEllipse(QPointF(0, 0), 3.3, 3.3);
      break;
    case 3: {  // star
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius and odd ones on the inner, 36 degrees apart. y grows
        // downwards, so -90 degrees is straight up: point 0 is (0, -4.9).
        const double r = (i % 2 == 0) ? 4.9 : 2.1;
        const double a = qDegreesToRadians(-90.0 + 36.0 * i);
        star << QPointF(r * std::cos(a), r * std::sin(a));
      }
      p.drawPolygon(star);
      break;
    }
    case 4:  // cross
      p.setPen(QPen(ink, 1.9, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(-3.1, -3.1), QPointF(3.1, 3.1));
      p.drawLine(QPointF(3.1, -3.1), QPointF(-3.1, 3.1));
      break;
    default:  // bar
      p.drawRoundedRect(QRectF(-4.6, -1.5, 9.2, 3.0), 1.4, 1.4);
      break;
  }
  p.restore();
}

// One box filling the 20 x 20 `cell` (or a scaled-up cell on the splash).
void DrawBox(QPainter& p, QRectF cell, int colour, bool selected) {
  // Only the width sets the scale, so the cell has to be square. The 16 pixel boxes beside the
  // title get 0.8 and the 18 pixel ones on the splash 0.9.
  const double s = cell.width() / kCell;
  const QColor base = selected ? Mix(kBoxColours[colour], Qt::white, 0.30) : kBoxColours[colour];
  // Decided on the plain colour, so a lit box keeps its mark's look, only brighter.
  const bool light = Luminance(kBoxColours[colour]) > 0.45;

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(cell.topLeft());

  // From here on everything is measured in a 20 x 20 cell, whatever the real size.
  p.scale(s, s);
  if (selected) {
    // A warm glow in the cell's margin, so a lit group reads as one shape.
    p.setPen(QPen(QColor(255, 226, 130, 210), 1.0));
    p.setBrush(QColor(255, 214, 120, 70));
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4.5, 4.5);
  }

  // With its 1 pixel border the body covers 1 to 19, so a one pixel margin of the cell stays free
  // for the tile behind it or the glow.
  const QRectF body(1.5, 1.5, 17, 17);
  QLinearGradient fill(0, body.top(), 0, body.bottom());
  fill.setColorAt(0, Mix(base, Qt::white, selected ? 0.30 : 0.20));
  fill.setColorAt(0.5, base);
  fill.setColorAt(1, Mix(base, Qt::black, selected ? 0.12 : 0.28));
  const QColor border = selected ? QColor(255, 250, 226) : Mix(base, Qt::black, 0.62);
  p.setPen(QPen(border, 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(body, 3.5, 3.5);

  // Gloss on the upper half.
  QLinearGradient gloss(0, 3, 0, 9.5);
  gloss.setColorAt(0, QColor(255, 255, 255, selected ? 130 : 95));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawRoundedRect(QRectF(3.2, 2.8, 13.6, 7.0), 3.0, 3.0);

  // Light boxes get a darkened version of their own colour, dark ones a whitened one, which is
  // pure white when selected.
  const QColor ink = light ? Mix(base, Qt::black, selected ? 0.70 : 0.62)
                           : Mix(base, Qt::white, selected ? 1.0 : 0.85);
  const QColor relief = light ? QColor(255, 255, 255, 110) : QColor(0, 0, 0, 90);
  // The relief goes down first and 0.8 pixels lower, so only a thin edge of it shows below the ink
  // and the mark looks engraved.
  DrawMark(p, colour, QPointF(10, 11.0), 1.0, relief);
  DrawMark(p, colour, QPointF(10, 10.2), 1.0, ink);
  p.restore();
}

void DrawEmptyCell(QPainter& p, QPointF at) {
  p.save();
  // The tile is made of whole pixels; smoothing could blend its one pixel lines with whatever lies
  // beneath. `at` should therefore be a whole pixel position.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.translate(at);
  QLinearGradient g(0, 0, 0, kCell);
  g.setColorAt(0, kCellFill.lighter(112));
  g.setColorAt(1, kCellFill.darker(108));
  p.fillRect(QRect(0, 0, kCell, kCell), g);
  // Only the top and left edges get a line. The next tile supplies the other two, so lines between
  // cells stay one pixel wide.
  p.fillRect(QRect(0, 0, kCell, 1), kCellLine);
  p.fillRect(QRect(0, 0, 1, kCell), kCellLine);
  p.fillRect(QRect(1, 1, kCell - 1, 1), QColor(255, 255, 255, 10));
  p.restore();
}

// A little screw head on the face, for the sense of a made object.
void DrawScrew(QPainter& p, QPointF c, double angle) {
  p.save();
  p.translate(c);
  // The bright spot sits up and to the left, matching the light on the rim.
  QRadialGradient g(QPointF(-1.2, -1.2), 4.5);
  g.setColorAt(0, QColor(196, 214, 240));
  g.setColorAt(1, QColor(70, 92, 140));
  p.setPen(QPen(QColor(14, 24, 52), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), 3.6, 3.6);
  // Turned only after the head is drawn, so the slot takes the angle, in degrees, while the light
  // stays at the top left.
  p.rotate(angle);
  p.setPen(QPen(QColor(30, 44, 84), 1.2));
  p.drawLine(QPointF(-2.2, 0), QPointF(2.2, 0));
  p.restore();
}

// ---------------------------------------------------------------- buttons

enum class Look { Normal, Hover, Pressed };

// The two ends of a button face's vertical gradient.
struct FaceColours {
  QColor top, bottom;
};

// Close is red and the other buttons blue. Normal and Hover run from light down to dark; Pressed
// is reversed, as in (30, 52, 104) above (74, 110, 180), so the face looks pushed in.
FaceColours FaceFor(Icon icon, Look look) {
  const bool warn = icon == Icon::Close;
  switch (look) {
    case Look::Normal:
      return warn ? FaceColours{QColor(220, 108, 108), QColor(138, 40, 54)}
                  : FaceColours{QColor(116, 156, 218), QColor(46, 76, 142)};
    case Look::Hover:
      return warn ? FaceColours{QColor(250, 146, 140), QColor(176, 58, 68)}
                  : FaceColours{QColor(156, 198, 250), QColor(64, 104, 182)};
    case Look::Pressed:
      return warn ? FaceColours{QColor(104, 28, 40), QColor(168, 66, 74)}
                  : FaceColours{QColor(30, 52, 104), QColor(74, 110, 180)};
  }
  // Not reached for the three looks, each of which returns above.
  return {};
}

// Icons are drawn about the button's centre (16, 21) into a 17 x 17 box.
// `shadow` draws the silhouette only, in `ink`.
void DrawIcon(QPainter& p, Icon icon, const QColor& ink, bool shadow, bool lit) {
  p.save();
  const QPen stroke(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (icon) {
    case Icon::NewGame: {
      // A fresh 2 x 2 deal with a sparkle.
      const double t = 6.6, gap = 1.6, x0 = 16 - t - gap / 2 - 0.8, y0 = 21 - t - gap / 2 + 0.6;
      // Indices into kBoxColours, row by row: red and yellow above green and blue.
      const int tiles[4] = {0, 3, 1, 2};
      for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row. The grid spans 7.8 to 22.6 across and 14.2 to 29
        // down, leaving the upper right corner to the sparkle.
        const QRectF r(x0 + (i % 2) * (t + gap), y0 + (i / 2) * (t + gap), t, t);
        if (shadow) {
          p.setPen(Qt::NoPen);
          p.setBrush(ink);
        } else {
          const QColor c =
              lit ? Mix(kBoxColours[tiles[i]], Qt::white, 0.25) : kBoxColours[tiles[i]];
          p.setPen(QPen(Mix(c, Qt::black, 0.6), 1));
          QLinearGradient g(0, r.top(), 0, r.bottom());
          g.setColorAt(0, Mix(c, Qt::white, 0.35));
          g.setColorAt(1, c);
          p.setBrush(g);
        }
        p.drawRoundedRect(r, 1.6, 1.6);
      }
      QPainterPath spark;
      const QPointF c(23.6, 12.6);
      // Four long points at distance R alternate with inner corners at (r, r) from the centre,
      // which gives thin curved-in rays.
      const double R = 4.2, r = 1.1;
      spark.moveTo(c + QPointF(0, -R));
      spark.lineTo(c + QPointF(r, -r));
      spark.lineTo(c + QPointF(R, 0));
      spark.lineTo(c + QPointF(r, r));
      spark.lineTo(c + QPointF(0, R));
      spark.lineTo(c + QPointF(-r, r));
      spark.lineTo(c + QPointF(-R, 0));
      spark.lineTo(c + QPointF(-r, -r));
      spark.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(shadow ? ink : (lit ? QColor(255, 255, 230) : QColor(240, 248, 255)));
      p.drawPath(spark);
      break;
    }
    case Icon::Undo: {
      QPainterPath path;
      path.moveTo(12.0, 16);
      path.lineTo(17.5, 16);
      // Qt counts angles anticlockwise, so this runs clockwise from the top of the circle, (17.5,
      // 16), where the line before it ended, to the bottom, (17.5, 28).
      path.arcTo(QRectF(11.5, 16, 12, 12), 90, -180);
      path.lineTo(12.5, 28);
      p.setPen(stroke);
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      const QPointF head[] = {{6.8, 16}, {13.0, 10.6}, {13.0, 21.4}};
      p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(ink);
      p.drawPolygon(head, 3);
      break;
    }
    case Icon::Options: {
      QPainterPath gear;
      const QPointF c(16, 21);
      QPolygonF outline;
      for (int i = 0; i < 8; ++i) {
        const double a = 45.0 * i;
        // One tooth: up from radius 6.0 to 8.6, across the tip and down again. Tooth 0 ends at 19
        // degrees and tooth 1 starts at 45 - 19 = 26, so the polygon's own edge forms the 7 degree
        // gap between them.
        const double steps[4][2] = {{a - 19, 6.0}, {a - 10, 8.6}, {a + 10, 8.6}, {a + 19, 6.0}};
        for (const auto& st : steps) {
          const double rad = qDegreesToRadians(st[0]);
          outline << c + QPointF(st[1] * std::cos(rad), st[1] * std::sin(rad));
        }
      }
      gear.addPolygon(outline);
      gear.closeSubpath();
      QPainterPath hole;
      hole.addEllipse(c, 2.9, 2.9);
      // The hole is cut out of the shape and not painted over, so the button's face shows through
      // it.
      gear = gear.subtracted(hole);
      p.setPen(QPen(ink, 0.6));
      p.setBrush(ink);
      p.drawPath(gear);
      break;
    }
    case Icon::Records: {
      const QColor gold = lit ? QColor(255, 228, 120) : QColor(246, 200, 70);
      const QColor body = shadow ? ink : gold;
      const QColor edge = shadow ? ink : QColor(118, 76, 8);
      // Handles first, so the cup covers their inner ends.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(shadow ? ink : edge, 3.4, Qt::SolidLine, Qt::RoundCap));
      // drawArc takes sixteenths of a degree. Starting at the top and going anticlockwise gives
      // the left half; the next call starts at the bottom and gives the right half.
      p.drawArc(QRectF(6.6, 13.6, 7, 7.5), 90 * 16, 180 * 16);
      p.drawArc(QRectF(18.4, 13.6, 7, 7.5), -90 * 16, 180 * 16);
      if (!shadow) {
        // A narrower gold stroke over the dark one leaves an edge of (3.4 - 1.6) / 2 = 0.9 pixels
        // on each side.
        p.setPen(QPen(body, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(6.6, 13.6, 7, 7.5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(18.4, 13.6, 7, 7.5), -90 * 16, 180 * 16);
      }
      QPainterPath cup;
      cup.moveTo(9.6, 12.4);
      cup.lineTo(22.4, 12.4);
      cup.cubicTo(22.4, 20.5, 19.6, 24.2, 16, 24.2);
      cup.cubicTo(12.4, 24.2, 9.6, 20.5, 9.6, 12.4);
      cup.closeSubpath();
      cup.addRect(QRectF(14.6, 23.5, 2.8, 3.6));
      cup.addRoundedRect(QRectF(11.2, 26.6, 9.6, 3.6), 1.2, 1.2);
      // Bowl, stem and foot overlap. The default odd-even rule would turn the overlaps into holes.
      cup.setFillRule(Qt::WindingFill);
      p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      if (shadow) {
        p.setBrush(ink);
      } else {
        // Runs from side to side, light to dark, so the cup looks round.
        QLinearGradient g(9.6, 0, 22.4, 0);
        g.setColorAt(0, Mix(body, Qt::white, 0.45));
        g.setColorAt(0.45, body);
        g.setColorAt(1, Mix(body, Qt::black, 0.25));
        p.setBrush(g);
      }
      // simplified() merges the three parts, so the pen follows the outer contour and draws no
      // lines where they meet.
      p.drawPath(cup.simplified());
      if (!shadow) {
        p.setPen(QPen(QColor(255, 255, 240, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.0, 14.6), QPointF(12.6, 19.0));
      }
      break;
    }
    case Icon::Help: {
      // The glyph is drawn as an outline, so the shadow pass and the ink pass use the same shape.
      const QPainterPath q = CentredText(QStringLiteral("?"), Font(22, true), 16, 29.0);
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawPath(q);
      break;
    }
    case Icon::Close: {
      p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10.8, 15.8), QPointF(21.2, 26.2));
      p.drawLine(QPointF(21.2, 15.8), QPointF(10.8, 26.2));
      break;
    }
  }
  p.restore();
}

// Paints one button with its cell's corner at the origin, from back to front: halo, face, shading,
// icon shadow, icon. It does not clear the background, so the caller puts the skin there first.
void DrawButton(QPainter& p, Icon icon, Look look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Centred on (16, 21), the point the icons are drawn about, with 2.5 pixels free on each side of
  // a 32 x 42 cell.
  const QRectF face(2.5, 2.5, 27, 37);
  const FaceColours fc = FaceFor(icon, look);

  if (look == Look::Hover) {
    p.setPen(
        QPen(icon == Icon::Close ? QColor(255, 170, 150, 150) : QColor(170, 222, 255, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    // The halo lies 1.2 pixels outside the face, in the free margin, and comes first so the face
    // covers its inner edge.
    p.drawRoundedRect(face.adjusted(-1.2, -1.2, 1.2, 1.2), 7, 7);
  }

  QLinearGradient g(0, face.top(), 0, face.bottom());
  g.setColorAt(0, fc.top);
  g.setColorAt(1, fc.bottom);
  p.setPen(QPen(QColor(8, 14, 34), 1));
  p.setBrush(g);
  p.drawRoundedRect(face, 6, 6);

  if (look == Look::Pressed) {
    // Sunken: shade along the top edge instead of a gloss.
    QLinearGradient shade(0, face.top(), 0, face.top() + 7);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // This rectangle ends well below the point where the shade has faded out, 7 pixels under the
    // top edge, so its lower edge cannot be seen.
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -20), 5.5, 5.5);
  } else {
    p.setPen(QPen(QColor(255, 255, 255, look == Look::Hover ? 90 : 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(1, 1, -1, -1), 5, 5);
    QLinearGradient gloss(0, face.top() + 1, 0, face.top() + 15);
    gloss.setColorAt(0, QColor(255, 255, 255, look == Look::Hover ? 110 : 80));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(face.left() + 2, face.top() + 1.5, face.width() - 4, 14), 4.5, 4.5);
  }

  const bool lit = look == Look::Hover;
  const QColor ink = look == Look::Pressed ? QColor(200, 218, 244)
                     : lit                 ? QColor(255, 255, 244)
                                           : QColor(236, 244, 255);
  // The icon and its shadow move one pixel down and right with the press, while the face stays in
  // place.
  if (look == Look::Pressed) p.translate(1, 1);
  p.save();
  // The shift applies to the shadow alone; restore() takes it back before the icon itself is
  // drawn.
  p.translate(0, 1.2);
  DrawIcon(p, icon, QColor(6, 14, 40, look == Look::Pressed ? 90 : 140), true, lit);
  p.restore();
  DrawIcon(p, icon, ink, false, lit);
  p.restore();
}

// ---------------------------------------------------------------- preview

// A small deterministic generator, so the preview board is the same each run.
struct Lcg {
  // Each call to Next advances this, so an extra call anywhere changes every number drawn after
  // it.
  quint32 state;
  int Next(int n) {
    // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus.
    state = state * 1664525u + 1013904223u;
    // Uses the upper half of the state because the low bits of such a generator repeat after short
    // cycles. The result runs from 0 to n - 1, and n must be positive.
    return static_cast<int>((state >> 16) % static_cast<quint32>(n));
  }
};

}  // namespace

// The same tile the well in Skin() is made of, on its own.
QImage EmptyCell() {
  QImage img = NewCanvas(kCell, kCell, kCellFill);
  QPainter p(&img);
  DrawEmptyCell(p, QPointF(0, 0));
  return img;
}

// Paints the whole window background from back to front, each layer covering the middle of the one
// before. Its result also supplies the ground behind each button in ButtonStrip, so a change under
// the buttons reaches their pictures too.
QImage Skin() {
  QImage img = NewCanvas(kWindowSize, kWindowSize, kWindowColour);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The painter stays without a pen between the steps below. A step that sets one for an outline
  // has to clear it again before the next plain fill, or that fill gains a border.
  p.setPen(Qt::NoPen);

  // Rim: a bevelled metal ring, lit from the top left.
  p.setBrush(kRimEdge);
  // The discs shrink from 0 to 1.2, 6.5 and 8 pixels in from the edge, so what stays visible is a
  // dark edge of 1.2, a metal band of 5.3 and a groove of 1.5 pixels.
  p.drawEllipse(QRectF(0, 0, 400, 400));
  QLinearGradient rim(70, 20, 330, 380);
  rim.setColorAt(0, QColor(200, 220, 248));
  rim.setColorAt(0.45, QColor(104, 138, 198));
  rim.setColorAt(1, QColor(30, 48, 98));
  p.setBrush(rim);
  p.drawEllipse(QRectF(1.2, 1.2, 397.6, 397.6));
  p.setBrush(kGroove);
  p.drawEllipse(QRectF(6.5, 6.5, 387, 387));

  // Face.
  const QRectF faceRect(8, 8, 384, 384);
  // The focal point (168, 70) lies up and left of the centre, so the brightest spot agrees with
  // the light on the rim.
  QRadialGradient face(QPointF(200, 170), 220, QPointF(168, 70));
  face.setColorAt(0, QColor(104, 146, 214));
  face.setColorAt(0.55, kWindowColour);
  face.setColorAt(1, QColor(34, 56, 116));
  p.setBrush(face);
  p.drawEllipse(faceRect);

  QPainterPath faceClip;
  faceClip.addEllipse(faceRect);
  p.save();
  // The reflection's ellipse starts at y = 2, above the face's top at y = 8, and would otherwise
  // spill over the rim. restore() drops the clip again.
  p.setClipPath(faceClip);
  // A broad reflection across the top, like light on a glass dome.
  QLinearGradient sheen(0, 8, 0, 120);
  sheen.setColorAt(0, QColor(255, 255, 255, 46));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sheen);
  p.drawEllipse(QRectF(40, 2, 320, 150));
  p.restore();

  DrawTitle(p, 200, 53, 30);
  // A box at each side of the name.
  DrawBox(p, QRectF(92, 33, 16, 16), 0, false);
  DrawBox(p, QRectF(292, 33, 16, 16), 3, false);

  // The well's frame with two tabs rising from it for the score and bonus
  // numbers; all of it one recessed dark plate.
  QPainterPath plate;
  plate.addRoundedRect(QRectF(44.5, 95.5, 311, 211), 7, 7);
  // A third tab, with the six boxes, balances the row about the centre.
  const QRectF scoreTab(84.5, 61.5, 54, 40), bonusTab(174.5, 61.5, 54, 40),
      setTab(264.5, 61.5, 54, 40);
  QPainterPath tabs;
  tabs.addRoundedRect(scoreTab, 6, 6);
  tabs.addRoundedRect(bonusTab, 6, 6);
  tabs.addRoundedRect(setTab, 6, 6);
  // The tabs reach down to y = 101.5 and the plate starts at 95.5, so their rounded lower corners
  // vanish inside it. The union gives one contour, and the outline drawn later has no lines across
  // the joints.
  plate = plate.united(tabs);
  p.setBrush(QColor(150, 190, 246, 90));  // lit lower lip of the recess
  p.drawPath(plate.translated(0, 1.2));
  p.setBrush(QColor(10, 18, 40, 110));  // shade above it
  p.drawPath(plate.translated(0, -1.0));
  p.setBrush(kPlate);
  p.setPen(QPen(QColor(6, 10, 26), 1));
  p.drawPath(plate);
  p.setPen(Qt::NoPen);

  const QFont labelFont = Font(9, true);
  for (const auto& [tab, label, fieldLeft] :
       {std::tuple{scoreTab, QStringLiteral("SCORE"), kScoreLeft},
        std::tuple{bonusTab, QStringLiteral("BONUS"), kBonusLeft}}) {
    p.setBrush(kLabel);
    // Letters are filled as paths with the brush, which is why the brush is set to the label
    // colour on each turn and the pen has to be off.
    p.drawPath(CentredText(label, labelFont, tab.center().x(), 73.5, 1.2));
    // The dark display reaches 2.5 pixels beyond the number field at the left, right and top, and
    // 2 at the bottom.
    const QRectF display(fieldLeft - 2.5, kScoreTop - 2.5, kFieldWidth + 5, kFieldHeight + 4.5);
    p.setPen(QPen(QColor(40, 62, 112), 1));
    p.setBrush(kDisplay);
    p.drawRoundedRect(display, 2.5, 2.5);
    p.setPen(Qt::NoPen);
  }

  for (int c = 0; c < kColours; ++c)
    DrawBox(
        p,
        QRectF(setTab.left() + 8.5 + 12.5 * (c % 3), setTab.top() + 6.5 + 12.5 * (c / 3), 12, 12),
        c, false);

  // The well: one identical tile per cell, so a cell restored from here
  // matches its neighbours and the margins of the box sprites.
  for (int y = 0; y < kWellRows; ++y)
    for (int x = 0; x < kWellCols; ++x)
      DrawEmptyCell(p, QPointF(kWellLeft + kCell * x, kWellTop + kCell * y));

  // Console under the buttons, cut by the rim.
  QPainterPath console;
  // Reaches down to y = 401.5, past the window's edge; the intersection below trims it to a circle
  // just inside the groove.
  console.addRoundedRect(QRectF(94.5, 321.5, 211, 80), 12, 12);
  QPainterPath inner;
  inner.addEllipse(QRectF(9.5, 9.5, 381, 381));
  console = console.intersected(inner);
  p.setBrush(QColor(150, 190, 246, 80));
  p.drawPath(console.translated(0, 1.2));
  QLinearGradient cg(0, 322, 0, 392);
  cg.setColorAt(0, QColor(10, 17, 40));
  cg.setColorAt(1, QColor(24, 38, 78));
  p.setBrush(cg);
  p.setPen(QPen(QColor(6, 10, 26), 1));
  p.drawPath(console);

  DrawScrew(p, QPointF(26, 200), 35);
  DrawScrew(p, QPointF(374, 200), -20);
  DrawScrew(p, QPointF(200, 312.5), 70);
  return img;
}

// Makes the sheet of sprites: one row for each colour, plain on the left and selected on the
// right. Preview() cuts its boxes from it by the same layout.
QImage Boxes() {
  QImage img = NewCanvas(kSheetWidth, kSheetHeight, kCellFill);
  QPainter p(&img);
  for (int c = 0; c < kColours; ++c)
    for (int selected = 0; selected < 2; ++selected) {
      const QPointF at(kCell * selected, kCell * c);
      // The empty tile goes under each box, so the margin and rounded corners show the same ground
      // as the well in the skin.
      DrawEmptyCell(p, at);
      DrawBox(p, QRectF(at, QSizeF(kCell, kCell)), c, selected != 0);
    }
  return img;
}

// Draws the opening picture, with its two lines of text looked up at the time of the call.
// Whichever translator is installed then decides the language, which is how
// WriteTranslatedSplashes gets one picture for each.
QImage Splash() {
  QImage img = NewCanvas(kSplashWidth, kSplashHeight, kPlate);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient bg(0, 0, 0, kSplashHeight);
  bg.setColorAt(0, QColor(36, 58, 116));
  bg.setColorAt(1, QColor(12, 20, 46));
  p.fillRect(img.rect(), bg);
  // The well's grid, faintly, so the splash sits in the board's place.
  for (int x = 0; x < kSplashWidth; x += kCell)
    p.fillRect(QRect(x, 0, 1, kSplashHeight), QColor(0, 0, 0, 40));
  for (int y = 0; y < kSplashHeight; y += kCell)
    p.fillRect(QRect(0, y, kSplashWidth, 1), QColor(0, 0, 0, 40));
  QRadialGradient glow(QPointF(150, 60), 150);
  glow.setColorAt(0, QColor(140, 190, 255, 70));
  glow.setColorAt(1, QColor(140, 190, 255, 0));
  p.fillRect(img.rect(), glow);

  DrawTitle(p, 150, 62, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(kSplashTagColour));
  p.drawPath(FittedText(QCoreApplication::translate("Splash", quorvale::kSplashTagline), 11, false,
                        150, 86));

  // A little landscape of boxes with one group lit, as in play, low enough
  // to leave the offer's band above it free.
  const int heights[] = {1, 2, 2, 2, 1, 2, 2, 2, 2, 1};
  // One entry for each column, listed from the bottom up. Only the first heights[x] values of a
  // column are drawn; the rest just fill the array.
  const int colours[10][3] = {{0, 0, 0}, {2, 1, 0}, {3, 3, 4}, {5, 3, 0}, {1, 0, 0},
                              {4, 1, 0}, {2, 5, 5}, {0, 2, 5}, {3, 1, 0}, {2, 0, 0}};
  // Ten columns of 18 pixels centred on x = 150 run from 60 to 240.
  const double size = 18, left = 150 - 5 * size, bottom = 156;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < heights[x]; ++y) {
      const int c = colours[x][y];
      // Lights (2, 0), (2, 1) and (3, 1), which touch one another. The limits on x keep the single
      // yellow box in column 8 plain.
      const bool lit = c == 3 && x >= 2 && x <= 3;  // the yellow group of three
      // Row 0 stands on the ground line: its box spans y = 138 to 156, and each further row sits
      // 18 pixels higher.
      DrawBox(p, QRectF(left + x * size, bottom - (y + 1) * size, size, size), c, lit);
    }
  p.setBrush(QColor(150, 190, 246, 70));
  p.drawRoundedRect(QRectF(left - 6, bottom + 1, 10 * size + 12, 2), 1, 1);

  const QPainterPath call =
      FittedText(QCoreApplication::translate("Splash", quorvale::kSplashCall), 14, true, 150, 182);
  QColor shadow = QColor::fromRgb(quorvale::kSplashPlate);
  shadow.setAlpha(170);
  p.setBrush(shadow);
  // The shadow goes down first, 1.5 pixels lower, so the call stays readable over the background.
  p.drawPath(call.translated(0, 1.5));
  p.setBrush(QColor::fromRgb(kSplashCallColour));
  p.drawPath(call);

  QColor frame = QColor::fromRgb(quorvale::kSplashFrame);
  frame.setAlpha(110);
  p.setPen(QPen(frame, 1));
  p.setBrush(Qt::NoBrush);
  // Offset by half a pixel so the one pixel pen fills exactly the outermost row and column.
  p.drawRect(QRectF(0.5, 0.5, kSplashWidth - 1, kSplashHeight - 1));
  return img;
}

// Makes the three looks of one button side by side. `left` must be the place where the button sits
// on the skin, because the piece of skin behind it is copied into each cell and has to join up
// with its surroundings.
QImage ButtonStrip(const QImage& skin, Icon icon, int left) {
  QImage img = NewCanvas(kStripWidth, kButtonHeight, kWindowColour);
  QPainter p(&img);
  // The place in this array is the cell number in the strip; Preview() picks cells by the same
  // numbers.
  const Look looks[3] = {Look::Normal, Look::Hover, Look::Pressed};
  for (int i = 0; i < 3; ++i) {
    p.drawImage(QPoint(i * kButtonWidth, 0), skin,
                QRect(left, kButtonTop, kButtonWidth, kButtonHeight));
    p.save();
    // Keeps the halo and smoothed edges out of the neighbouring cell. It is set before the shift,
    // so it is given in strip coordinates.
    p.setClipRect(QRect(i * kButtonWidth, 0, kButtonWidth, kButtonHeight));
    p.translate(i * kButtonWidth, 0);
    DrawButton(p, icon, looks[i]);
    p.restore();
  }
  return img;
}

// Draws the skin once, cuts the button strips from it and saves everything as BMP. It stops at the
// first file that cannot be saved and puts its path in *error, which may be null; files saved
// before that stay on disk. The result of mkpath is not looked at, so a directory that could not
// be made shows up as a failed save.
bool WriteAll(const QString& imagesDir, QString* error) {
  QDir().mkpath(imagesDir);
  const QImage skin = Skin();
  std::vector<std::pair<QString, QImage>> files{
      {QStringLiteral("skin.bmp"), skin},
      {QStringLiteral("splash.bmp"), Splash()},
      {QStringLiteral("boxes.bmp"), Boxes()},
  };
  for (const ButtonSpec& b : kButtons)
    files.emplace_back(QString::fromLatin1(b.file), ButtonStrip(skin, b.icon, b.left));
  for (const auto& [name, image] : files) {
    const QString path = QDir(imagesDir).filePath(name);
    // 24-bit files: what the game's loader and any BMP viewer read.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
      if (error) *error = path;
      return false;
    }
  }
  return true;
}

// Makes one splash for each compiled catalogue found. It reports an error if there are none, if
// one does not load or if a picture cannot be saved, and keeps the files written up to then.
bool WriteTranslatedSplashes(const QString& imagesDir, const QString& catalogueDir,
                             QString* error) {
  // Drawn before any catalogue is installed here, as the standard each translated picture is
  // compared with.
  const QImage asWritten = Splash();
  const QDir catalogues(catalogueDir);
  const QStringList files = catalogues.entryList({QStringLiteral("quorvale_*.qm")}, QDir::Files);
  if (files.isEmpty()) {
    if (error) *error = catalogueDir + QStringLiteral(" (no catalogues)");
    return false;
  }
  for (const QString& file : files) {
    // "quorvale_" has 9 characters and ".qm" has 3, so quorvale_de.qm, 14 long, leaves the 2
    // characters "de".
    const QString language = file.mid(9, file.size() - 9 - 3);  // quorvale_<language>.qm
    QTranslator translator;
    if (!translator.load(catalogues.filePath(file))) {
      if (error) *error = catalogues.filePath(file);
      return false;
    }
    // Installed for one drawing only. Left in place, it could supply words that the next
    // language's catalogue lacks.
    QCoreApplication::installTranslator(&translator);
    const QImage image = Splash();
    QCoreApplication::removeTranslator(&translator);
    const QString path = QDir(imagesDir).filePath(QStringLiteral("splash.%1.bmp").arg(language));
    // A language whose words are the ones written (English) shows splash.bmp.
    if (image == asWritten) {
      // Removes a picture an earlier run may have left for this language, which would otherwise
      // stay beside the current ones.
      QFile::remove(path);
      continue;
    }
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
      if (error) *error = path;
      return false;
    }
  }
  return true;
}

// Composes the window from the same pictures the game loads, either with the splash or with a
// made-up board, numbers and a lit group, and cuts the result to the round window shape.
QImage Preview(bool splash) {
  const QImage skin = Skin();
  // The board is painted on a copy because ButtonStrip still needs the bare skin further down.
  QImage screen = skin.copy();
  QPainter p(&screen);

  const QImage boxes = Boxes();
  if (splash) {
    p.drawImage(QPoint(kWellLeft, kWellTop), Splash());
  } else {
    // A board some moves into a game: columns worn down, the rest packed left.
    Lcg rng{20240611u};
    int colour[kWellCols][kWellRows];
    for (int x = 0; x < kWellCols; ++x) {
      // The two columns from 13 on stay empty; the others get 4 to 10 boxes.
      const int height = x >= 13 ? 0 : 4 + rng.Next(7);
      // y counts from the top, so boxes fill a column from the bottom: in ten rows, height 4 fills
      // y = 6 to 9. -1 marks an empty cell.
      for (int y = 0; y < kWellRows; ++y)
        colour[x][y] = (kWellRows - y <= height) ? rng.Next(kColours) : -1;
    }
    // Light the group under (5, 7) the way the game would.
    bool lit[kWellCols][kWellRows] = {};
    std::vector<std::pair<int, int>> stack;
    // The search downwards for a box comes to an end because column 5 holds at least four, resting
    // on the bottom.
    int sx = 5, sy = 8;
    while (colour[sx][sy] < 0) ++sy;
    const int target = colour[sx][sy];
    stack.push_back({sx, sy});
    // Spreads from the start to all connected boxes of its colour. Neighbours are pushed unchecked
    // and tested when taken off, with the bounds first so that no cell outside the board is read.
    // The test on lit keeps it from going round in circles.
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      if (x < 0 || y < 0 || x >= kWellCols || y >= kWellRows || lit[x][y] || colour[x][y] != target)
        continue;
      lit[x][y] = true;
      stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    for (int x = 0; x < kWellCols; ++x)
      for (int y = 0; y < kWellRows; ++y)
        if (colour[x][y] >= 0)
          p.drawImage(QPoint(kWellLeft + kCell * x, kWellTop + kCell * y), boxes,
                      QRect(lit[x][y] ? kCell : 0, kCell * colour[x][y], kCell, kCell));
  }

  for (const ButtonSpec& b : kButtons) {
    // Shows Options as if the pointer were over it: cell 1 of the strip is the hover look, cell 0
    // the normal one.
    const int look = b.icon == Icon::Options ? 1 : 0;
    p.drawImage(QPoint(b.left, kButtonTop), ButtonStrip(skin, b.icon, b.left),
                QRect(look * kButtonWidth, 0, kButtonWidth, kButtonHeight));
  }

  if (!splash) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    p.setFont(f);
    // Writes the text twice, the shade two pixels right and down first, so the real colour lies on
    // top.
    auto shadowed = [&p](QPoint at, const QString& text, QColor shade, QColor colour) {
      p.setPen(shade);
      p.drawText(QRect(at + QPoint(2, 2), QSize(80, 20)), Qt::AlignLeft | Qt::AlignTop, text);
      p.setPen(colour);
      p.drawText(QRect(at, QSize(80, 20)), Qt::AlignLeft | Qt::AlignTop, text);
    };
    shadowed({kScoreLeft, kScoreTop}, QStringLiteral("1234"), QColor(67, 122, 179),
             QColor(223, 243, 249));
    shadowed({kBonusLeft, kBonusTop}, QStringLiteral("+16"), QColor(67, 122, 179),
             QColor(223, 243, 249));
    const QFontMetrics fm(f);
    // Sized from the font's own measures, so the box follows the text if the font changes.
    const QRect tip(165, 225, 5 * fm.averageCharWidth(), fm.height() + 2);
    p.fillRect(tip, QColor(234, 250, 249));
    shadowed(tip.topLeft(), QStringLiteral("+16"), quorvale::kTipShadow, quorvale::kTipText);
    shadowed({155, 200}, QStringLiteral("GAME OVER"), QColor(60, 84, 132), QColor(223, 243, 249));
  }
  // Ends painting on `screen` before it becomes the source for the next painter.
  p.end();

  // Outside the circle the desktop shows through; grey makes the cut visible.
  QImage shown(kWindowSize, kWindowSize, QImage::Format_RGB32);
  shown.fill(QColor(128, 128, 128));
  QPainter q(&shown);
  QPainterPath circle;
  circle.addEllipse(QRectF(0, 0, kWindowSize, kWindowSize));
  // Only the inside of the circle is copied over; the grey stays in the corners.
  q.setClipPath(circle);
  q.drawImage(0, 0, screen);
  return shown;
}

}  // namespace art
