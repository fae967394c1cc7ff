#pragma once
// A drawing surface: a QImage in one pixel format (RGB32) with the three
// operations the game's drawing needs - block copy, transparent text in one
// colour, and an outlined-and-filled rectangle. Every operation clips to both
// surfaces and records the area it touched, so the window can show just that.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

namespace quorvale {

struct Surface {
  QImage image;   // Format_RGB32; null until created or loaded
  QRect damage;   // union of the areas drawn since the last TakeDamage()

  int width() const { return image.width(); }
  int height() const { return image.height(); }
  bool isNull() const { return image.isNull(); }
  void Release() { image = QImage(); damage = QRect(); }
  QRect TakeDamage() {
    QRect r = damage;
    damage = QRect();
    return r;
  }
  QRgb Pixel(int x, int y) const { return image.pixel(x, y); }
};

// A surface of w x h pixels filled with one colour.
Surface MakeSurface(int w, int h, QColor fill = QColor(0, 0, 0));

// Loads an image file scaled to exactly w x h (a file of that size is used
// pixel for pixel). Returns false when the file cannot be read; the surface
// is then still w x h, filled black, so later copies from it stay defined.
bool LoadSurface(Surface& target, const QString& path, int w, int h);

// Copies w x h pixels from src at (sx, sy) to dst at (x, y), clipped to both.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// Text whose cell's top left corner is (x, y), in a transparent mode: only
// the glyphs are drawn. A non-empty clip keeps every pixel inside it.
void TextOut(Surface& dst, int x, int y, const QString& text, QColor color, const QFont& font,
             const QFontMetrics& metrics, const QRect& clip = QRect());

// The outline and fill of a rectangle from (left, top) to (right, bottom),
// right and bottom exclusive, one-pixel outline.
void Rectangle(Surface& dst, int left, int top, int right, int bottom, QColor pen, QColor brush);

}  // namespace quorvale
