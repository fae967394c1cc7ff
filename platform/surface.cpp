// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/data_file.h"
#include "game/safe_read.h"

namespace quorvale {

namespace {

QImage Blank(int w, int h, QColor fill, int scale) {
  QImage image(std::max(w, 0) * scale, std::max(h, 0) * scale, QImage::Format_RGB32);
  image.fill(fill);
  image.setDevicePixelRatio(scale);
  return image;
}

// Device pixels of the game-pixel rectangle r, clipped to the surface.
void FillRect(Surface& dst, QRect r, QRgb value) {
  r = r.intersected(QRect(0, 0, dst.width(), dst.height()));
  if (r.isEmpty()) return;
  const int s = dst.scale;
  for (int y = r.top() * s; y < (r.bottom() + 1) * s; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(dst.image.scanLine(y));
    std::fill(line + r.left() * s, line + (r.right() + 1) * s, value);
  }
}

// An uncompressed BMP whose pixel rows run past the end of the file. Qt's
// reader takes such a file as a whole picture and leaves the missing rows
// uninitialised (whatever the heap held shows on screen), where the loader
// the game was made for refuses it; so it is refused here too and reported.
bool BitmapCutShort(const std::string& bytes) {
  uchar head[34] = {};
  const qint64 got = static_cast<qint64>(std::min(bytes.size(), sizeof head));
  std::memcpy(head, bytes.data(), static_cast<size_t>(got));
  if (got < 2 || head[0] != 'B' || head[1] != 'M') return false;  // not a BMP: Qt's own checks
  if (got < 26) return true;
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(head + at); };
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head + at); };
  const qint64 offBits = u32(10);
  qint64 width, height, bits, compression = 0;
  if (u32(14) == 12) {  // the old OS/2 header: 16-bit sizes
    width = u16(18);
    height = static_cast<qint16>(u16(20));
    bits = u16(24);
  } else {
    if (got < 34) return true;
    width = static_cast<qint32>(u32(18));
    height = static_cast<qint32>(u32(22));
    bits = u16(28);
    compression = u32(30);
  }
  constexpr qint64 kRgb = 0, kBitFields = 3;
  if ((compression != kRgb && compression != kBitFields) || width <= 0 || bits <= 0) return false;
  const qint64 rowBytes = (width * bits + 31) / 32 * 4;
  return static_cast<qint64>(bytes.size()) < offBits + rowBytes * std::llabs(height);
}

// The largest picture file read: room for a player's own larger skin, never
// the whole memory for a link to an endless device.
constexpr size_t kPictureFileCap = size_t{8} << 20;

}  // namespace

Surface MakeSurface(int w, int h, QColor fill, int scale) {
  Surface s;
  s.scale = std::max(scale, 1);
  s.image = Blank(w, h, fill, s.scale);
  return s;
}

QImage ReadPicture(const QString& name) {
  // Read first, a regular file only and never waiting on it (a pipe there
  // would hold the start for good), then decoded from the bytes.
  const FileBytes file =
      ReadFileCapped(DataFile(QFile::encodeName(name).toStdString()), kPictureFileCap);
  if (file.status != FileBytes::Status::Read) return {};
  QImage loaded;
  if (BitmapCutShort(file.bytes) ||
      !loaded.loadFromData(reinterpret_cast<const uchar*>(file.bytes.data()),
                           static_cast<int>(file.bytes.size())))
    return {};
  return loaded;
}

bool PlaceSurface(Surface& target, const QImage& picture, int w, int h, int scale) {
  scale = std::max(scale, 1);
  if (picture.isNull()) {
    target = MakeSurface(w, h, QColor(0, 0, 0), scale);
    return false;
  }
  // Block for block: a smoothed enlargement would blur the pixel art.
  const int dw = std::max(w, 0) * scale, dh = std::max(h, 0) * scale;
  const QImage sized = picture.width() != dw || picture.height() != dh
                           ? picture.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           : picture;
  target.image = sized.convertToFormat(QImage::Format_RGB32);
  target.image.setDevicePixelRatio(scale);
  target.scale = scale;
  target.damage = QRect();
  return true;
}

bool LoadSurface(Surface& target, const QString& path, int w, int h, int scale) {
  return PlaceSurface(target, ReadPicture(path), w, h, scale);
}

void Rescale(Surface& surface, int scale) {
  scale = std::max(scale, 1);
  if (surface.scale == scale) return;
  const int w = surface.width(), h = surface.height();
  if (!surface.isNull()) {
    surface.image =
        surface.image.scaled(w * scale, h * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    surface.image.setDevicePixelRatio(scale);
  }
  surface.scale = scale;
  surface.damage = QRect();
}

void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  if (dst.isNull() || src.isNull()) return;
  // Clip against the source, then the destination, moving both origins together.
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min({w, src.width() - sx, dst.width() - x});
  h = std::min({h, src.height() - sy, dst.height() - y});
  if (w <= 0 || h <= 0) return;

  const int ds = dst.scale, ss = src.scale;
  const QImage* from = &src.image;
  int fromX = sx * ss, fromY = sy * ss;
  QImage converted;
  if (ss != ds) {
    converted = src.image.copy(fromX, fromY, w * ss, h * ss)
                    .scaled(w * ds, h * ds, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    from = &converted;
    fromX = fromY = 0;
  }
  const size_t rowBytes = static_cast<size_t>(w) * ds * sizeof(QRgb);
  const uchar* in = from->constScanLine(fromY) + static_cast<size_t>(fromX) * sizeof(QRgb);
  uchar* out = dst.image.scanLine(y * ds) + static_cast<size_t>(x) * ds * sizeof(QRgb);
  const qsizetype inStride = from->bytesPerLine();
  const qsizetype outStride = dst.image.bytesPerLine();
  for (int row = 0; row < h * ds; ++row) {
    std::memmove(out, in, rowBytes);
    in += inStride;
    out += outStride;
  }
  dst.damage |= QRect(x, y, w, h);
}

void TextOut(Surface& dst, int x, int y, const QString& text, QColor color, const QFont& font,
             const QFontMetrics& metrics, const QRect& clip) {
  if (dst.isNull() || text.isEmpty()) return;
  // The painter works in game pixels and renders the glyphs at the device
  // resolution: at scale 2 they are drawn twice as large, not enlarged.
  if (dst.image.devicePixelRatio() != dst.scale) dst.image.setDevicePixelRatio(dst.scale);
  QPainter painter(&dst.image);
  if (!clip.isEmpty()) painter.setClipRect(clip);
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(x, y + metrics.ascent(), text);
  painter.end();
  // Italic overhangs and the like may reach a little past the advance.
  const int slack = metrics.averageCharWidth();
  QRect touched = QRect(x - slack, y, metrics.horizontalAdvance(text) + 2 * slack, metrics.height())
                      .intersected(QRect(0, 0, dst.width(), dst.height()));
  if (!clip.isEmpty()) touched = touched.intersected(clip);
  dst.damage |= touched;
}

void Rectangle(Surface& dst, int left, int top, int right, int bottom, QColor pen, QColor brush) {
  if (dst.isNull()) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  const QRect whole(left, top, right - left, bottom - top);
  FillRect(dst, whole, pen.rgb());
  FillRect(dst, whole.adjusted(1, 1, -1, -1), brush.rgb());
  dst.damage |= whole.intersected(QRect(0, 0, dst.width(), dst.height()));
}

}  // namespace quorvale
