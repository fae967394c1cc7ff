#include "platform/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace quorvale {

Surface MakeSurface(int w, int h, QColor fill) {
  Surface s;
  s.image = QImage(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  s.image.fill(fill);
  return s;
}

bool LoadSurface(Surface& target, const QString& path, int w, int h) {
  QImage loaded;
  if (!loaded.load(path) || loaded.isNull()) {
    target = MakeSurface(w, h);
    return false;
  }
  if (loaded.width() != w || loaded.height() != h)
    loaded = loaded.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  target.image = loaded.convertToFormat(QImage::Format_RGB32);
  target.damage = QRect();
  return true;
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  if (dst.isNull() || src.isNull()) return;
  // Clip against the source, then the destination, moving both origins together.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min({w, src.width() - sx, dst.width() - x});
  h = std::min({h, src.height() - sy, dst.height() - y});
  if (w <= 0 || h <= 0) return;

  const size_t rowBytes = static_cast<size_t>(w) * sizeof(QRgb);
  const uchar* from = src.image.constScanLine(sy) + static_cast<size_t>(sx) * sizeof(QRgb);
  uchar* to = dst.image.scanLine(y) + static_cast<size_t>(x) * sizeof(QRgb);
  const qsizetype fromStride = src.image.bytesPerLine();
  const qsizetype toStride = dst.image.bytesPerLine();
  for (int row = 0; row < h; ++row) {
    std::memmove(to, from, rowBytes);
    from += fromStride;
    to += toStride;
  }
  dst.damage |= QRect(x, y, w, h);
}

void TextOut(Surface& dst, int x, int y, const QString& text, QColor color, const QFont& font,
             const QFontMetrics& metrics, const QRect& clip) {
  if (dst.isNull() || text.isEmpty()) return;
  QPainter painter(&dst.image);
  if (!clip.isEmpty()) painter.setClipRect(clip);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(x, y + metrics.ascent(), text);
  painter.end();
  // Italic overhangs and the like may reach a little past the advance.
  const int slack = metrics.averageCharWidth();
  QRect touched = QRect(x - slack, y, metrics.horizontalAdvance(text) + 2 * slack, metrics.height())
                     .intersected(dst.image.rect());
  if (!clip.isEmpty()) touched = touched.intersected(clip);
  dst.damage |= touched;
}

namespace {
void FillRow(Surface& dst, int left, int right, int y, QRgb value) {
  if (y < 0 || y >= dst.height()) return;
  left = std::max(left, 0);
  right = std::min(right, dst.width());
  if (left >= right) return;
  QRgb* line = reinterpret_cast<QRgb*>(dst.image.scanLine(y));
  std::fill(line + left, line + right, value);
}
}  // namespace

void Rectangle(Surface& dst, int left, int top, int right, int bottom, QColor pen, QColor brush) {
  if (dst.isNull()) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  const QRgb penValue = pen.rgb();
  const QRgb brushValue = brush.rgb();
  for (int y = top; y < bottom; ++y) {
    if (y == top || y == bottom - 1) {
      FillRow(dst, left, right, y, penValue);
    } else {
      FillRow(dst, left, left + 1, y, penValue);
      FillRow(dst, left + 1, right - 1, y, brushValue);
      FillRow(dst, right - 1, right, y, penValue);
    }
  }
  dst.damage |= QRect(left, top, right - left, bottom - top).intersected(dst.image.rect());
}

}  // namespace quorvale
