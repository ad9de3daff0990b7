// SPDX-License-Identifier: MIT
#include "graphics.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "bmp_reader.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// Larger canvases (over 1 GiB at 32 bits) are taken as running out of memory rather than tried.
constexpr int64_t kMaxCanvasPixels = int64_t{1} << 28;

// Bitmaps of a whole frame are made and freed on every redraw. glibc hands blocks that large
// straight back to the system, so each redraw faulted a frame in again, which on a virtual
// machine cost several times the drawing itself. From the first bitmap on, freed memory stays
// in the process for the next one: no block is mapped on its own, and the heap returns only what
// lies free beyond kKeptFreeBytes (two 8K frames).
constexpr int kKeptFreeBytes = 512 << 20;

void KeepFreedMemory() {
  [[maybe_unused]] static const bool kept =
      mallopt(M_MMAP_MAX, 0) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes) == 1;
}

QGuiApplication* GuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

bool IsPaletteFormat(TPixelFormat format) {
  return format == pf1bit || format == pf4bit || format == pf8bit;
}

// The palette entry closest to rgb (an exact match when there is one).
uchar NearestIndex(const QList<QRgb>& palette, QRgb rgb) {
  int best = 0;
  int bestDistance = INT32_MAX;
  for (int i = 0; i < palette.size(); ++i) {
    const int dr = qRed(palette[i]) - qRed(rgb);
    const int dg = qGreen(palette[i]) - qGreen(rgb);
    const int db = qBlue(palette[i]) - qBlue(rgb);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<uchar>(best);
}

// A copy of w x h pixels from (sx, sy) of the source to (dx, dy) of the destination, both
// already clipped to their bitmaps.
struct Span {
  int dx, dy, sx, sy, w, h;
};

// Clips a same-size copy to both bitmaps. Coordinates are widened so that rectangles near the
// ends of int cannot overflow.
bool ClipSpan(const TRect& dest, int destWidth, int destHeight, const TRect& src, int srcWidth,
              int srcHeight, Span& span) {
  int64_t dx = dest.Left, dy = dest.Top, sx = src.Left, sy = src.Top;
  int64_t w = int64_t{dest.Right} - dest.Left;
  int64_t h = int64_t{dest.Bottom} - dest.Top;
  const int64_t cutLeft = std::max({int64_t{0}, -dx, -sx});
  const int64_t cutTop = std::max({int64_t{0}, -dy, -sy});
  dx += cutLeft;
  sx += cutLeft;
  w -= cutLeft;
  dy += cutTop;
  sy += cutTop;
  h -= cutTop;
  w = std::min({w, destWidth - dx, srcWidth - sx});
  h = std::min({h, destHeight - dy, srcHeight - sy});
  if (w <= 0 || h <= 0) return false;
  span = Span{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
              static_cast<int>(sy), static_cast<int>(w),  static_cast<int>(h)};
  return true;
}

// The first and the last k bytes of an n-byte copy (k <= n <= 2k): together the whole row,
// as two fixed-size moves.
template <size_t k>
void CopyEnds(uchar* d, const uchar* s, size_t n) {
  std::memcpy(d, s, k);
  std::memcpy(d + n - k, s + n - k, k);
}

// Copies a row of 1 to 64 bytes between buffers that do not overlap. Tile rows are this short,
// and a call to memcpy for each row costs more than the copy.
void CopyShortRow(uchar* d, const uchar* s, size_t n) {
  if (n >= 32) {
    CopyEnds<32>(d, s, n);
  } else if (n >= 16) {
    CopyEnds<16>(d, s, n);
  } else if (n >= 8) {
    CopyEnds<8>(d, s, n);
  } else if (n >= 4) {
    CopyEnds<4>(d, s, n);
  } else if (n >= 2) {
    CopyEnds<2>(d, s, n);
  } else {
    *d = *s;
  }
}

constexpr size_t kShortRowBytes = 64;

// Row copies within one buffer or between two; memmove, bottom-up where a copy inside one
// buffer moves down, so overlapping copies stay exact.
void CopyRows(uchar* dst, qsizetype dstStride, const uchar* src, qsizetype srcStride, const Span& s,
              int bytesPerPixel) {
  const size_t rowBytes = static_cast<size_t>(s.w) * bytesPerPixel;
  uchar* d = dst + s.dy * dstStride + static_cast<qsizetype>(s.dx) * bytesPerPixel;
  const uchar* p = src + s.sy * srcStride + static_cast<qsizetype>(s.sx) * bytesPerPixel;
  if (dst == src && s.dy > s.sy) {
    for (int row = s.h - 1; row >= 0; --row) {
      std::memmove(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else if (dst == src) {
    for (int row = 0; row < s.h; ++row) {
      std::memmove(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else if (rowBytes <= kShortRowBytes) {
    for (int row = 0; row < s.h; ++row) {
      CopyShortRow(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  } else {
    for (int row = 0; row < s.h; ++row) {
      std::memcpy(d + row * dstStride, p + row * srcStride, rowBytes);
    }
  }
}

}  // namespace

uint32_t ColorToRGB(TColor color) {
  if ((color & 0x80000000u) == 0) return color & 0xFFFFFFu;
  // Without a GUI application (korvane-maze) there is no system palette: the usual light
  // desktop colours stand in.
  QPalette::ColorRole role;
  uint32_t fallback;
  switch (color) {
    case clWindow:
      role = QPalette::Base;
      fallback = 0xFFFFFF;
      break;
    case clBtnFace:
      role = QPalette::Button;
      fallback = 0xF0F0F0;
      break;
    case clWindowText:
      role = QPalette::Text;
      fallback = 0x000000;
      break;
    default:  // no other system colour is used by the program
      return 0x000000;
  }
  if (GuiApp() == nullptr) return fallback;
  return QGuiApplication::palette().color(QPalette::Active, role).rgb() & 0xFFFFFFu;
}

// The picture: Format_RGB32 for direct colour (the device format included), Format_Indexed8
// with the bitmap's colour table for 1-, 4- and 8-bit bitmaps. A palette bitmap keeps a
// drawing-ready 32-bit copy, made on first use after each change, so that copying tiles from a
// sheet never converts the sheet again.
struct TBitmap::Data {
  int width = 0;
  int height = 0;
  TPixelFormat format = pfDevice;
  QList<QRgb> palette;     // palette formats only; kept while the bitmap has no pixels
  QImage image;            // null while width or height is 0
  mutable QImage drawing;  // palette formats: the 32-bit copy, null when stale

  bool IsPalette() const { return IsPaletteFormat(format); }

  // Every change of the pixels makes the drawing copy stale.
  void Touched() {
    if (IsPalette()) drawing = QImage();
  }

  // The picture in Format_RGB32: the image itself, or the palette bitmap's drawing copy.
  const QImage& Drawing() const {
    if (!IsPalette() || image.isNull()) return image;
    if (drawing.isNull()) {
      drawing = image.convertToFormat(QImage::Format_RGB32);
      if (drawing.isNull()) throw EOutOfMemory();
    }
    return drawing;
  }

  QImage NewImage(int w, int h) const {
    if (int64_t{w} * h > kMaxCanvasPixels) throw EOutOfMemory();
    KeepFreedMemory();
    QImage fresh(w, h, IsPalette() ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (fresh.isNull()) throw EOutOfMemory();
    if (IsPalette()) {
      fresh.setColorTable(palette);
      fresh.fill(static_cast<uint>(NearestIndex(palette, qRgb(255, 255, 255))));
    } else {
      fresh.fill(0xFFFFFFFFu);
    }
    return fresh;
  }

  void Resize(int w, int h) {
    QImage fresh;
    if (w > 0 && h > 0) {
      fresh = NewImage(w, h);
      const int rows = std::min(h, height);
      const int columns = std::min(w, width);
      if (rows > 0 && columns > 0) {
        const size_t rowBytes = static_cast<size_t>(columns) * (IsPalette() ? 1 : 4);
        for (int y = 0; y < rows; ++y)
          std::memcpy(fresh.scanLine(y), image.constScanLine(y), rowBytes);
      }
    }
    image = std::move(fresh);
    width = w;
    height = h;
    Touched();
  }

  void Fill(const Span& s, QRgb rgb) {
    Touched();
    if (IsPalette()) {
      const uchar index = NearestIndex(palette, rgb);
      for (int y = s.dy; y < s.dy + s.h; ++y) std::memset(image.scanLine(y) + s.dx, index, s.w);
    } else {
      for (int y = s.dy; y < s.dy + s.h; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + s.dx, s.w, rgb | kOpaque);
      }
    }
  }

  // The same-size copy behind CopyRect and Draw. The destination's bits are taken before the
  // source's: when both share one buffer (a copy within a bitmap), that is then the same,
  // detached buffer; when an Assign made them share, the destination detaches first.
  void Blit(const Span& s, const Data& src) {
    if (!IsPalette()) {
      uchar* dst = image.bits();
      const QImage& from = src.Drawing();
      CopyRows(dst, image.bytesPerLine(), from.constBits(), from.bytesPerLine(), s, 4);
    } else if (src.IsPalette() && src.palette == palette) {
      uchar* dst = image.bits();
      CopyRows(dst, image.bytesPerLine(), src.image.constBits(), src.image.bytesPerLine(), s, 1);
    } else {
      // Another palette or direct colour: each colour becomes the nearest entry of ours. The
      // source is never this bitmap here (its palette would be ours).
      const QImage& from = src.Drawing();
      QRgb lastColor = 0;
      uchar lastIndex = NearestIndex(palette, lastColor);
      for (int row = 0; row < s.h; ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(from.constScanLine(s.sy + row)) + s.sx;
        uchar* out = image.scanLine(s.dy + row) + s.dx;
        for (int x = 0; x < s.w; ++x) {
          const QRgb color = in[x] & 0xFFFFFFu;
          if (color != lastColor) {
            lastColor = color;
            lastIndex = NearestIndex(palette, color);
          }
          out[x] = lastIndex;
        }
      }
    }
    Touched();
  }

  // A copy between rectangles of different sizes scales with nearest-neighbour sampling; the
  // program itself never asks for one.
  void Stretch(const TRect& dest, const Data& src, const TRect& srcRect) {
    const QImage from = src.Drawing();  // shared, so painting on ourselves detaches first
    QImage target = IsPalette() ? Drawing().copy() : image;
    {
      QPainter painter(&target);
      painter.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), from,
                        QRect(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height()));
    }
    if (!IsPalette()) {
      image = std::move(target);
      Touched();
      return;
    }
    Span all{0, 0, 0, 0, width, height};
    Data painted;
    painted.width = width;
    painted.height = height;
    painted.image = std::move(target);
    Blit(all, painted);
  }
};

TBitmap::TBitmap() : data_(std::make_unique<Data>()), canvas_(*this) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return data_->width; }

int TBitmap::Height() const { return data_->height; }

// Negative sizes count as 0, as for an empty bitmap.
void TBitmap::SetWidth(int width) {
  width = std::max(width, 0);
  if (width == data_->width) return;
  data_->Resize(width, data_->height);
  Changed();
}

void TBitmap::SetHeight(int height) {
  height = std::max(height, 0);
  if (height == data_->height) return;
  data_->Resize(data_->width, height);
  Changed();
}

TPixelFormat TBitmap::PixelFormat() const { return data_->format; }

std::vector<uint32_t> TBitmap::Palette() const {
  std::vector<uint32_t> table;
  if (!data_->IsPalette()) return table;
  table.reserve(static_cast<size_t>(data_->palette.size()));
  for (QRgb entry : data_->palette) table.push_back(entry & 0xFFFFFFu);
  return table;
}

void TBitmap::Assign(const TBitmap* source) {
  if (source == this) return;
  // Implicit sharing makes this cheap, the drawing copy included; the first write to either
  // bitmap detaches it.
  data_ = source != nullptr ? std::make_unique<Data>(*source->data_) : std::make_unique<Data>();
  Changed();
}

void TBitmap::LoadFromMemory(const uint8_t* data, size_t size) {
  LoadedBitmap loaded = ReadWindowsBitmap(data, size);
  auto fresh = std::make_unique<Data>();
  fresh->width = loaded.image.width();
  fresh->height = loaded.image.height();
  fresh->format = loaded.pixelFormat;
  if (fresh->IsPalette()) fresh->palette = loaded.image.colorTable();
  fresh->image = std::move(loaded.image);
  data_ = std::move(fresh);
  Changed();
}

void TBitmap::LoadFromFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadBitmapFileBytes(path);
  LoadFromMemory(bytes.data(), bytes.size());
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  QFile resource(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
  if (name.empty() || !resource.exists()) {
    throw Exception("リソース " + name + " が見つかりません。");
  }
  // A resource that is there but cannot be opened could not be unpacked: memory ran out.
  if (!resource.open(QIODevice::ReadOnly)) throw EOutOfMemory();
  const QByteArray bytes = resource.readAll();
  LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.constData()),
                 static_cast<size_t>(bytes.size()));
}

void TBitmap::SaveToFile(const std::string& path) const {
  const std::string extension = LowerExtension(path);
  if (extension != ".bmp" && extension != ".png") {
    throw Exception("ファイル " + path +
                    " の形式には対応していません (.bmp か .png を指定してください)。");
  }
  if (data_->image.isNull()) throw Exception("空のビットマップは保存できません。");

  if (extension == ".bmp" && data_->IsPalette()) {
    IndexedPicture picture;
    picture.width = data_->width;
    picture.height = data_->height;
    picture.bitsPerPixel = data_->format == pf1bit ? 1 : data_->format == pf4bit ? 4 : 8;
    for (QRgb entry : data_->palette) picture.palette.push_back(entry & 0xFFFFFFu);
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
      std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * picture.width,
                  data_->image.constScanLine(y), static_cast<size_t>(picture.width));
    }
    WriteFileBytes(path, EncodeBmp(picture));
    return;
  }
  // Qt writes a 32-bit picture as a 24-bit .bmp, and a palette picture as a palette .png.
  QImageWriter writer(QString::fromStdString(path), extension == ".bmp" ? "bmp" : "png");
  if (!writer.write(data_->image)) throw Exception("ファイル " + path + " に書き込めません。");
}

QImage TBitmap::ToImage() const {
  if (data_->image.isNull()) return QImage();
  return data_->Drawing();
}

void TBitmap::Changed() {
  if (OnChange) OnChange();
}

void TCanvas::FillRect(const TRect& rect) {
  if (brush_.Style == bsClear) return;
  Span span;
  const int width = owner_.Width();
  const int height = owner_.Height();
  if (!ClipSpan(rect, width, height, rect, width, height, span)) return;
  owner_.data_->Fill(span, ColorToRGB(brush_.Color));
  owner_.Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  if (source == nullptr) return;
  const TBitmap& from = source->owner_;
  if (int64_t{dest.Right} - dest.Left != int64_t{sourceRect.Right} - sourceRect.Left ||
      int64_t{dest.Bottom} - dest.Top != int64_t{sourceRect.Bottom} - sourceRect.Top) {
    if (dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 ||
        sourceRect.Height() <= 0 || owner_.data_->image.isNull() || from.data_->image.isNull()) {
      return;
    }
    owner_.data_->Stretch(dest, *from.data_, sourceRect);
    owner_.Changed();
    return;
  }
  Span span;
  if (!ClipSpan(dest, owner_.Width(), owner_.Height(), sourceRect, from.Width(), from.Height(),
                span)) {
    return;
  }
  owner_.data_->Blit(span, *from.data_);
  owner_.Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap* graphic) {
  if (graphic == nullptr) return;
  const TRect dest{x, y,
                   static_cast<int>(std::min<int64_t>(int64_t{x} + graphic->Width(), INT32_MAX)),
                   static_cast<int>(std::min<int64_t>(int64_t{y} + graphic->Height(), INT32_MAX))};
  const TRect source{0, 0, dest.Right - x, dest.Bottom - y};
  Span span;
  if (!ClipSpan(dest, owner_.Width(), owner_.Height(), source, graphic->Width(), graphic->Height(),
                span)) {
    return;
  }
  owner_.data_->Blit(span, *graphic->data_);
  owner_.Changed();
}
