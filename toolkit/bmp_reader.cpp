// SPDX-License-Identifier: MIT
#include "bmp_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "base/exception.h"

// Qt's own BMP reader accepts damaged files: it pads or clamps truncated pixel data, RLE runs
// that overrun the picture and palette indices past the colour table, and it turns 1-bit files
// into Format_Mono with the indices swapped. So every field is checked here first. Palette
// files (RLE included) are decoded here too: the walk that checks each index is the decoder,
// and it keeps the colour table exactly as stored. Direct-colour files go to Qt's reader once
// the header, the masks and the presence of all pixel data have been checked; nothing it reads
// is then unchecked.

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr size_t kFileHeaderSize = 14;
// Pixel data beyond the 32-bit picture of the largest size, plus headers and a colour table.
constexpr int64_t kMaxFileBytes = kMaxBitmapPixels * 4 + 64 * 1024;

[[noreturn]] void Broken(const std::string& what) {
  throw Exception("ビットマップファイルが壊れています: " + what);
}

[[noreturn]] void Unsupported(const std::string& what) {
  throw Exception("このビットマップファイルには対応していません: " + what);
}

std::string Num(int64_t value) { return std::to_string(value); }

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Header {
  uint32_t fileSize = 0;
  uint32_t dataOffset = 0;
  uint32_t infoSize = 0;
  int64_t width = 0;
  int64_t height = 0;  // negative: rows stored from the top
  uint16_t planes = 0;
  uint16_t bitCount = 0;
  uint32_t compression = kBiRgb;
  uint32_t imageSize = 0;
  uint32_t colorsUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  size_t headersEnd = 0;             // first byte after the headers and any separate masks
};

Header ReadHeader(const uint8_t* data, size_t size) {
  if (size < 2 || data[0] != 'B' || data[1] != 'M') {
    throw Exception("Windows ビットマップファイルではありません。");
  }
  if (size < kFileHeaderSize + 4) Broken("ヘッダーが途中で切れています。");
  Header h;
  h.fileSize = U32(data + 2);
  h.dataOffset = U32(data + 10);
  h.infoSize = U32(data + 14);
  if (h.infoSize != 12 && h.infoSize != 40 && h.infoSize != 108 && h.infoSize != 124) {
    Unsupported("情報ヘッダーの大きさ " + Num(h.infoSize) + " バイトの形式です。");
  }
  if (size < kFileHeaderSize + h.infoSize) Broken("ヘッダーが途中で切れています。");
  if (h.fileSize > size) {
    Broken("ファイルが途中で切れています (ヘッダーでは " + Num(h.fileSize) + " バイト、実際は " +
           Num(static_cast<int64_t>(size)) + " バイト)。");
  }
  const uint8_t* info = data + kFileHeaderSize;
  if (h.infoSize == 12) {  // the old core header: 16-bit sizes, 3-byte colour table entries
    h.width = U16(info + 4);
    h.height = U16(info + 6);
    h.planes = U16(info + 8);
    h.bitCount = U16(info + 10);
  } else {
    h.width = static_cast<int32_t>(U32(info + 4));
    h.height = static_cast<int32_t>(U32(info + 8));
    h.planes = U16(info + 12);
    h.bitCount = U16(info + 14);
    h.compression = U32(info + 16);
    h.imageSize = U32(info + 20);
    h.colorsUsed = U32(info + 32);
  }
  h.headersEnd = kFileHeaderSize + h.infoSize;
  if (h.compression == kBiBitfields) {
    if (h.infoSize == 40) {  // the masks follow the header
      if (size < h.headersEnd + 12) Broken("色のビットマスクが途中で切れています。");
      for (int i = 0; i < 3; ++i) h.masks[i] = U32(data + h.headersEnd + 4 * i);
      h.headersEnd += 12;
    } else if (h.infoSize >= 108) {
      for (int i = 0; i < 4; ++i) h.masks[i] = U32(info + 40 + 4 * i);
    }
  }
  return h;
}

bool ContiguousMask(uint32_t mask) {
  if (mask == 0) return false;
  const uint32_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

void CheckMasks(const Header& h) {
  const uint32_t limit = h.bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  uint32_t seen = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t mask = h.masks[i];
    if (i == 3 && mask == 0) continue;  // no alpha
    if (!ContiguousMask(mask) || (mask & ~limit) != 0 || (mask & seen) != 0) {
      Broken("色のビットマスクが不正です。");
    }
    seen |= mask;
  }
}

void CheckFormat(const Header& h) {
  if (h.planes != 1) Broken("プレーン数が 1 ではありません (" + Num(h.planes) + ")。");
  const int bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    Broken("1 画素のビット数 " + Num(bits) + " は不正です。");
  }
  switch (h.compression) {
    case kBiRgb:
      break;
    case kBiRle8:
    case kBiRle4:
      if (bits != (h.compression == kBiRle8 ? 8 : 4)) {
        Broken("圧縮形式 RLE" + Num(h.compression == kBiRle8 ? 8 : 4) + " はビット数 " + Num(bits) +
               " の画像には使えません。");
      }
      if (h.height < 0) Broken("RLE 圧縮の画像の高さが負です。");
      break;
    case kBiBitfields:
      if (bits != 16 && bits != 32) {
        Broken("ビットマスク形式はビット数 " + Num(bits) + " の画像には使えません。");
      }
      CheckMasks(h);
      break;
    default:
      Unsupported("圧縮形式 " + Num(h.compression) + " です。");
  }
  if (h.width <= 0) Broken("幅が不正です (" + Num(h.width) + ")。");
  if (h.height == 0) Broken("高さが 0 です。");
  const int64_t rows = h.height < 0 ? -h.height : h.height;
  if (h.width * rows > kMaxBitmapPixels) {
    throw Exception("ビットマップが大きすぎます (" + Num(h.width) + "×" + Num(rows) +
                    " 画素、上限は " + Num(kMaxBitmapPixels) + " 画素)。");
  }
}

// The colour table of a palette file, after checking that it fits between the headers and the
// pixel data.
QList<QRgb> ReadColorTable(const uint8_t* data, size_t size, const Header& h) {
  const uint32_t maxColors = 1u << h.bitCount;
  if (h.colorsUsed > maxColors) {
    Broken("色表の色数 " + Num(h.colorsUsed) + " が " + Num(h.bitCount) + " ビットの上限 " +
           Num(maxColors) + " を越えています。");
  }
  const uint32_t colors = h.colorsUsed != 0 ? h.colorsUsed : maxColors;
  const size_t entrySize = h.infoSize == 12 ? 3 : 4;
  const size_t tableEnd = h.headersEnd + colors * entrySize;
  if (tableEnd > size) Broken("色表がファイルの終わりを越えています。");
  if (tableEnd > h.dataOffset) {
    Broken("色表 (" + Num(colors) + " 色) が画素データの位置 " + Num(h.dataOffset) +
           " に重なっています。");
  }
  QList<QRgb> table;
  table.reserve(colors);
  for (uint32_t i = 0; i < colors; ++i) {
    const uint8_t* entry = data + h.headersEnd + i * entrySize;
    table.append(qRgb(entry[2], entry[1], entry[0]));
  }
  return table;
}

void CheckDataOffset(size_t size, const Header& h) {
  if (h.dataOffset < h.headersEnd) {
    Broken("画素データの位置 " + Num(h.dataOffset) + " がヘッダーに重なっています。");
  }
  if (h.dataOffset >= size) {
    Broken("画素データの位置 " + Num(h.dataOffset) + " がファイルの終わり (" +
           Num(static_cast<int64_t>(size)) + " バイト) を越えています。");
  }
}

int64_t Stride(const Header& h) { return (h.width * h.bitCount + 31) / 32 * 4; }

void CheckUncompressedData(size_t size, const Header& h, int64_t rows) {
  const int64_t needed = Stride(h) * rows;
  const int64_t available = static_cast<int64_t>(size) - h.dataOffset;
  if (needed > available) {
    Broken("画素データが途中で切れています (必要 " + Num(needed) + " バイト、残り " +
           Num(available) + " バイト)。");
  }
}

[[noreturn]] void IndexOutOfRange(int64_t x, int64_t y, int index, qsizetype colors) {
  Broken("画素 (" + Num(x) + ", " + Num(y) + ") の色番号 " + Num(index) + " が色表の " +
         Num(colors) + " 色を越えています。");
}

QImage NewIndexedImage(int width, int height, const QList<QRgb>& table) {
  QImage image(width, height, QImage::Format_Indexed8);
  if (image.isNull()) throw EOutOfMemory();
  image.setColorTable(table);
  return image;
}

void DecodeIndexed(const uint8_t* pixels, const Header& h, int width, int height, bool topDown,
                   QImage& image) {
  const int64_t stride = Stride(h);
  const int colors = static_cast<int>(image.colorCount());
  const bool mayOverflow = colors < (1 << h.bitCount);
  for (int fileRow = 0; fileRow < height; ++fileRow) {
    const int y = topDown ? fileRow : height - 1 - fileRow;
    const uint8_t* src = pixels + fileRow * stride;
    uchar* dst = image.scanLine(y);
    switch (h.bitCount) {
      case 8:
        std::memcpy(dst, src, static_cast<size_t>(width));
        break;
      case 4:
        for (int x = 0; x < width; ++x) dst[x] = (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
        break;
      default:
        for (int x = 0; x < width; ++x) dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
        break;
    }
    if (mayOverflow) {
      for (int x = 0; x < width; ++x) {
        if (dst[x] >= colors) IndexOutOfRange(x, y, dst[x], colors);
      }
    }
  }
}

// RLE8 and RLE4: runs, absolute runs, end of line, delta and end of bitmap, rows from the
// bottom. Pixels that no run covers keep index 0. Any run, delta or line past the picture and
// any missing byte refuses the file.
void DecodeRle(const uint8_t* p, const uint8_t* end, const Header& h, int width, int height,
               QImage& image) {
  const int colors = static_cast<int>(image.colorCount());
  const bool rle8 = h.compression == kBiRle8;
  image.fill(0u);
  int64_t x = 0;
  int64_t y = 0;  // file row, from the bottom
  auto truncated = [] { Broken("RLE 圧縮データが途中で切れています。"); };
  auto overrun = [] { Broken("RLE 圧縮データが画像の範囲を越えています。"); };
  auto put = [&](int index) {
    if (index >= colors) IndexOutOfRange(x, height - 1 - y, index, colors);
    image.scanLine(static_cast<int>(height - 1 - y))[x++] = static_cast<uchar>(index);
  };
  for (;;) {
    if (end - p < 2) truncated();
    const int count = p[0];
    const int value = p[1];
    p += 2;
    if (count > 0) {  // a run of count pixels
      if (y >= height || x + count > width) overrun();
      for (int i = 0; i < count; ++i) put(rle8 ? value : ((i & 1) ? value & 0x0F : value >> 4));
    } else if (value == 0) {  // end of line
      if (y >= height) overrun();
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return;
    } else if (value == 2) {  // delta
      if (end - p < 2) truncated();
      x += p[0];
      y += p[1];
      p += 2;
      if (x > width || y > height) overrun();
    } else {  // absolute: value literal pixels, padded to a 16-bit boundary
      const int64_t bytes = rle8 ? value : (value + 1) / 2;
      const int64_t padded = (bytes + 1) & ~int64_t{1};
      if (end - p < padded) truncated();
      if (y >= height || x + value > width) overrun();
      for (int i = 0; i < value; ++i) {
        put(rle8 ? p[i] : ((i & 1) ? p[i >> 1] & 0x0F : p[i >> 1] >> 4));
      }
      p += padded;
    }
  }
}

// Qt's reader gives Format_RGB32, or Format_ARGB32 when the masks name an alpha channel; the
// toolkit draws opaque pictures, so alpha is dropped and the colour values stay as stored.
QImage Opaque(QImage image) {
  if (image.format() == QImage::Format_ARGB32) {
    image.reinterpretAsFormat(QImage::Format_RGB32);
  } else if (image.format() != QImage::Format_RGB32) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  if (image.isNull()) throw EOutOfMemory();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] |= 0xFF000000u;
  }
  return image;
}

TPixelFormat DirectFormat(const Header& h) {
  switch (h.bitCount) {
    case 16:
      if (h.compression == kBiRgb ||
          (h.masks[0] == 0x7C00 && h.masks[1] == 0x03E0 && h.masks[2] == 0x001F)) {
        return pf15bit;
      }
      return pf16bit;
    case 24:
      return pf24bit;
    default:
      return pf32bit;
  }
}

}  // namespace

LoadedBitmap ReadWindowsBitmap(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  const Header h = ReadHeader(data, size);
  CheckFormat(h);
  const int width = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height < 0 ? -h.height : h.height);
  const bool topDown = h.height < 0;

  LoadedBitmap result;
  if (h.bitCount <= 8) {
    const QList<QRgb> table = ReadColorTable(data, size, h);
    CheckDataOffset(size, h);
    QImage image = NewIndexedImage(width, height, table);
    if (h.compression == kBiRgb) {
      CheckUncompressedData(size, h, height);
      DecodeIndexed(data + h.dataOffset, h, width, height, topDown, image);
    } else {
      size_t end = size;
      if (h.imageSize != 0) {
        if (h.imageSize > size - h.dataOffset) Broken("RLE 圧縮データが途中で切れています。");
        end = h.dataOffset + h.imageSize;
      }
      DecodeRle(data + h.dataOffset, data + end, h, width, height, image);
    }
    result.image = std::move(image);
    result.pixelFormat = PaletteFormat(h.bitCount);
    return result;
  }

  CheckDataOffset(size, h);
  CheckUncompressedData(size, h, height);
  QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  QImage image;
  if (!reader.read(&image) || image.width() != width || image.height() != height) {
    Broken("画素データを読み込めません。");
  }
  result.image = Opaque(std::move(image));
  result.pixelFormat = DirectFormat(h);
  return result;
}

std::vector<uint8_t> ReadBitmapFileBytes(const std::string& path) {
  const auto cannotOpen = [&](const std::string& reason) {
    return Exception("ファイル " + path + " を開けません (" + reason + ")。");
  };
  // Without waiting: opening a pipe would otherwise wait for a writer that may never come.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw cannotOpen(std::strerror(errno));
  struct Closing {
    int fd;
    ~Closing() { close(fd); }
  } const closing{fd};
  struct stat status;
  if (fstat(fd, &status) != 0) throw cannotOpen(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw cannotOpen(std::strerror(EISDIR));
  // A pipe or a device such as /dev/zero has no end to read up to.
  if (!S_ISREG(status.st_mode)) throw cannotOpen("not a regular file");
  if (status.st_size > kMaxFileBytes) {
    throw Exception("ファイル " + path + " はビットマップとして大きすぎます。");
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw cannotOpen(std::strerror(errno));
    if (got == 0) break;  // shorter than it was: the decoder judges what there is
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}
