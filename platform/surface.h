// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface: a QImage in one pixel format (RGB32) with the three
// operations the game's drawing needs - block copy, transparent text in one
// colour, and an outlined-and-filled rectangle. Every operation clips to both
// surfaces and records the area it touched, so the window can show just that.
//
// On a high-density screen a surface holds `scale` device pixels for every
// pixel of the game's 400 x 400 world (scale 2: each game pixel is a 2 x 2
// block). Every operation still takes the game's own coordinates and sizes;
// bitmaps are enlarged block for block, while text is rendered at the full
// device resolution. At scale 1 a surface is exactly one device pixel per
// game pixel.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

namespace quorvale {

struct Surface {
  QImage image;   // Format_RGB32, width() * scale x height() * scale; null until created or loaded
  QRect damage;   // union of the areas drawn since the last TakeDamage(), game pixels
  int scale = 1;  // device pixels per game pixel, 1 or more

  // The size in game pixels.
  int width() const { return image.width() / scale; }
  int height() const { return image.height() / scale; }
  bool isNull() const { return image.isNull(); }
  void Release() {
    image = QImage();
    damage = QRect();
  }
  QRect TakeDamage() {
    QRect r = damage;
    damage = QRect();
    return r;
  }
  // The top left device pixel of game pixel (x, y).
  QRgb Pixel(int x, int y) const { return image.pixel(x * scale, y * scale); }
};

// A surface of w x h game pixels filled with one colour.
Surface MakeSurface(int w, int h, QColor fill = QColor(0, 0, 0), int scale = 1);

// Loads an image file scaled to exactly w x h game pixels, that is
// w*scale x h*scale device pixels, nearest-neighbour so nothing is blurred (a
// file of that device size is used pixel for pixel). Returns false when the
// file cannot be read; the surface is then still that size, filled black, so
// later copies from it stay defined.
bool LoadSurface(Surface& target, const QString& path, int w, int h, int scale = 1);
// The two halves of LoadSurface, for a file that fills several surfaces: the
// picture as read (null when the file cannot be read), and a surface made from
// it as LoadSurface makes one (false, and black, for a null picture).
QImage ReadPicture(const QString& path);
bool PlaceSurface(Surface& target, const QImage& picture, int w, int h, int scale = 1);

// The same picture held at another scale, enlarged or reduced block for block.
void Rescale(Surface& surface, int scale);

// Copies w x h pixels from src at (sx, sy) to dst at (x, y), clipped to both.
// Surfaces of different scales are copied nearest-neighbour.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// Text whose cell's top left corner is (x, y), in a transparent mode: only
// the glyphs are drawn. A non-empty clip keeps every pixel inside it.
// `metrics` are those of `font` in game pixels.
void TextOut(Surface& dst, int x, int y, const QString& text, QColor color, const QFont& font,
             const QFontMetrics& metrics, const QRect& clip = QRect());

// The outline and fill of a rectangle from (left, top) to (right, bottom),
// right and bottom exclusive, an outline one game pixel wide.
void Rectangle(Surface& dst, int left, int top, int right, int bottom, QColor pen, QColor brush);

}  // namespace quorvale
