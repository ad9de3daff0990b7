// SPDX-License-Identifier: MIT
#include "base/bmp_writer.h"

#include "base/exception.h"
#include "base/file_replacement.h"

namespace {

// Appends the low `bytes` bytes of value, least significant first, as the bitmap header fields are
// stored.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

void PackIndices(const uint8_t* indices, int width, int bitsPerPixel, uint8_t* out) {
  const int perByte = 8 / bitsPerPixel;
  for (int x = 0; x < width; x += perByte) {
    uint8_t packed = 0;
    for (int k = 0; k < perByte; ++k) {
      // Shifting before the OR moves earlier pixels towards the high bits, and past the row's end
      // it shifts in zeros. For example, width 3 at 4 bits gives two bytes: indices 0 and 1, then
      // index 2 with its low nibble zero.
      packed = static_cast<uint8_t>(packed << bitsPerPixel);
      if (x + k < width) packed |= indices[x + k];
    }
    out[x / perByte] = packed;
  }
}

std::vector<uint8_t> EncodeBmp(const IndexedPicture& p) {
  const int bpp = p.bitsPerPixel;
  // A palette may hold at most 1 << bpp entries, so 16 at 4 bits; an empty one is refused.
  if ((bpp != 1 && bpp != 4 && bpp != 8) || p.width < 0 || p.height < 0 || p.palette.empty() ||
      p.palette.size() > (1u << bpp) ||
      p.pixels.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) {
    throw Exception("ビットマップを書き出せません: 画像の形式が不正です。");
  }
  // Indices are checked against the palette's own size, not against 2^bpp, so a 3-entry palette
  // rejects index 3.
  for (uint8_t index : p.pixels) {
    if (index >= p.palette.size())
      throw Exception("ビットマップを書き出せません: 色番号が不正です。");
  }
  // Rows are padded to whole 32-bit words: width 10 at 4 bits is 40 bits, (40 + 31) / 32 = 2
  // words, 8 bytes.
  const uint32_t stride = ((static_cast<uint32_t>(p.width) * bpp + 31) / 32) * 4;
  const uint32_t paletteBytes = static_cast<uint32_t>(p.palette.size()) * 4;
  // The 14-byte file header and 40-byte info header come before the four-byte colour table
  // entries.
  const uint32_t offset = 14 + 40 + paletteBytes;
  const uint32_t imageBytes = stride * static_cast<uint32_t>(p.height);

  std::vector<uint8_t> out;
  out.reserve(offset + imageBytes);
  out.push_back('B');
  out.push_back('M');
  PutLE(out, offset + imageBytes, 4);
  PutLE(out, 0, 4);
  PutLE(out, offset, 4);
  PutLE(out, 40, 4);
  PutLE(out, static_cast<uint32_t>(p.width), 4);
  PutLE(out, static_cast<uint32_t>(p.height), 4);
  PutLE(out, 1, 2);
  PutLE(out, static_cast<uint32_t>(bpp), 2);
  PutLE(out, 0, 4);  // BI_RGB
  PutLE(out, imageBytes, 4);
  PutLE(out, 3780, 4);  // 96 dpi
  PutLE(out, 3780, 4);
  PutLE(out, static_cast<uint32_t>(p.palette.size()), 4);
  PutLE(out, 0, 4);
  for (uint32_t rgb : p.palette) {
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  std::vector<uint8_t> row(stride, 0);  // the padding to four bytes stays zero
  // The file stores the bottom row first, while pixels hold the top row first.
  for (int y = p.height - 1; y >= 0; --y) {
    PackIndices(p.pixels.data() + static_cast<size_t>(y) * p.width, p.width, bpp, row.data());
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFileBytes(const std::string& path, const void* data, std::size_t size) {
  try {
    WriteWholeFile(path, data, size);
  } catch (const Exception&) {
    // Any failure's own message is replaced by one naming only the path.
    throw Exception("ファイル " + path + " に書き込めません。");
  }
}
