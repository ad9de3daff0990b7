// SPDX-License-Identifier: MIT
// Writes the seed corpora of the fuzz targets: DIR/bitmap (valid sheets of every format the
// loader knows and hostile variants of each part of a Windows bitmap file) and DIR/model
// (command sequences, model_commands.h). The files are built byte by byte here, so the seeds are
// reviewed as code and never edited as binaries.
//
//   make_fuzz_corpus DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "model_commands.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;

// Every field of a file, so that any of them can be made wrong on purpose.
struct Bmp {
  uint32_t infoSize = 40;  // 12, 40, 108, 124, or anything else
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bits = 8;
  uint32_t compression = kRgb;
  uint32_t imageSize = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint32_t> masks;    // after a 40-byte header, else inside the header
  Bytes pixels;
  std::optional<uint32_t> dataOffset;  // default: right after the colour table
  std::optional<uint32_t> fileSize;    // default: the real size
};

Bytes Build(const Bmp& b) {
  Bytes out = {'B', 'M'};
  Put32(out, 0);  // file size, filled in at the end
  Put32(out, 0);
  Put32(out, 0);  // data offset, likewise
  Put32(out, b.infoSize);
  if (b.infoSize == 12) {
    Put16(out, static_cast<uint16_t>(b.width));
    Put16(out, static_cast<uint16_t>(b.height));
    Put16(out, b.planes);
    Put16(out, b.bits);
  } else {
    Put32(out, static_cast<uint32_t>(b.width));
    Put32(out, static_cast<uint32_t>(b.height));
    Put16(out, b.planes);
    Put16(out, b.bits);
    Put32(out, b.compression);
    Put32(out, b.imageSize);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, b.colorsUsed);
    Put32(out, 0);
    if (b.infoSize >= 108) {
      for (size_t i = 0; i < 4; ++i) Put32(out, i < b.masks.size() ? b.masks[i] : 0);
      Put32(out, 0x73524742);  // 'sRGB'
    }
    while (out.size() < 14 + b.infoSize) out.push_back(0);
    if (b.infoSize == 40) {
      for (uint32_t mask : b.masks) Put32(out, mask);
    }
  }
  for (uint32_t rgb : b.palette) {
    out.push_back(static_cast<uint8_t>(rgb));
    out.push_back(static_cast<uint8_t>(rgb >> 8));
    out.push_back(static_cast<uint8_t>(rgb >> 16));
    if (b.infoSize != 12) out.push_back(0);
  }
  const uint32_t offset = b.dataOffset.value_or(static_cast<uint32_t>(out.size()));
  while (out.size() < offset) out.push_back(0);
  out.insert(out.end(), b.pixels.begin(), b.pixels.end());
  const uint32_t size = b.fileSize.value_or(static_cast<uint32_t>(out.size()));
  for (int i = 0; i < 4; ++i) {
    out[2 + i] = static_cast<uint8_t>(size >> (8 * i));
    out[10 + i] = static_cast<uint8_t>(offset >> (8 * i));
  }
  return out;
}

using IndexAt = std::function<int(int x, int y)>;
using ColorAt = std::function<uint32_t(int x, int y)>;

// Rows padded to four bytes, from the bottom unless topDown; (x, y) counts from the top.
Bytes PackIndices(int w, int h, int bits, const IndexAt& at, bool topDown = false) {
  const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
  Bytes out(stride * h, 0);
  for (int row = 0; row < h; ++row) {
    const int y = topDown ? row : h - 1 - row;
    for (int x = 0; x < w; ++x) {
      const int bit = x * bits;
      out[row * stride + bit / 8] |= static_cast<uint8_t>(at(x, y) << (8 - bits - bit % 8));
    }
  }
  return out;
}

// 16 bits as 5-5-5 or 5-6-5, 24 or 32 bits.
Bytes PackDirect(int w, int h, int bits, const ColorAt& at, bool rgb565 = false) {
  const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
  Bytes out(stride * h, 0);
  for (int row = 0; row < h; ++row) {
    uint8_t* p = out.data() + row * stride;
    for (int x = 0; x < w; ++x) {
      const uint32_t c = at(x, h - 1 - row);
      const uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
      if (bits == 16) {
        const uint32_t v = rgb565 ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                  : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        *p++ = static_cast<uint8_t>(v);
        *p++ = static_cast<uint8_t>(v >> 8);
      } else {
        *p++ = static_cast<uint8_t>(b);
        *p++ = static_cast<uint8_t>(g);
        *p++ = static_cast<uint8_t>(r);
        if (bits == 32) *p++ = 0;
      }
    }
  }
  return out;
}

// A correct RLE stream: runs of equal pixels (at most 255), end of line, end of bitmap.
Bytes EncodeRle(int w, int h, bool rle8, const IndexAt& at) {
  Bytes out;
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w;) {
      int run = 1;
      const int first = at(x, y), second = x + 1 < w ? at(x + 1, y) : first;
      // RLE4 runs alternate two indices; RLE8 runs repeat one.
      while (x + run < w && run < 255 &&
             at(x + run, y) == (rle8 || run % 2 == 0 ? first : second)) {
        ++run;
      }
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(static_cast<uint8_t>(rle8 ? first : first << 4 | second));
      x += run;
    }
    out.push_back(0);
    out.push_back(0);
  }
  out.push_back(0);
  out.push_back(1);
  return out;
}

std::vector<uint32_t> Grey(int colors) {
  std::vector<uint32_t> palette;
  for (int i = 0; i < colors; ++i) {
    const uint32_t v = colors == 1 ? 0 : static_cast<uint32_t>(i * 255 / (colors - 1));
    palette.push_back(v << 16 | v << 8 | v);
  }
  return palette;
}

// Tiles that differ from each other: a frame, a diagonal and a shade per code.
IndexAt TilePattern(int n, int colors) {
  return [n, colors](int x, int y) {
    const int code = x / n * 10 + y / n + 1, tx = x % n, ty = y % n;
    if (tx == 0 || ty == 0) return 0;
    if (tx == ty) return colors - 1;
    return code % colors;
  };
}

ColorAt ColorPattern(int n) {
  return [n](int x, int y) {
    const uint32_t code = static_cast<uint32_t>(x / n * 10 + y / n + 1);
    return (code * 37 & 0xFF) << 16 | (static_cast<uint32_t>(x) * 11 & 0xFF) << 8 |
           (static_cast<uint32_t>(y) * 5 & 0xFF);
  };
}

// A valid palette sheet of tile edge n.
Bmp PaletteSheet(int n, int bits, int colors) {
  Bmp b;
  b.width = 6 * n;
  b.height = 10 * n;
  b.bits = static_cast<uint16_t>(bits);
  b.palette = Grey(colors);
  b.colorsUsed = colors == 1 << bits ? 0 : static_cast<uint32_t>(colors);
  b.pixels = PackIndices(b.width, b.height, bits, TilePattern(n, colors));
  return b;
}

Bmp DirectSheet(int n, int bits, bool rgb565 = false) {
  Bmp b;
  b.width = 6 * n;
  b.height = 10 * n;
  b.bits = static_cast<uint16_t>(bits);
  b.pixels = PackDirect(b.width, b.height, bits, ColorPattern(n), rgb565);
  if (rgb565) {
    b.compression = kBitfields;
    b.masks = {0xF800, 0x07E0, 0x001F};
  }
  return b;
}

Bmp RleSheet(int n, bool rle8) {
  Bmp b;
  b.width = 6 * n;
  b.height = 10 * n;
  b.bits = rle8 ? 8 : 4;
  b.compression = rle8 ? kRle8 : kRle4;
  b.palette = Grey(rle8 ? 200 : 16);
  b.colorsUsed = rle8 ? 200 : 0;
  b.pixels = EncodeRle(b.width, b.height, rle8, TilePattern(n, rle8 ? 200 : 16));
  b.imageSize = static_cast<uint32_t>(b.pixels.size());
  return b;
}

// A small RLE picture with the given stream.
Bmp Rle(bool rle8, int w, int h, Bytes stream) {
  Bmp b;
  b.width = w;
  b.height = h;
  b.bits = rle8 ? 8 : 4;
  b.compression = rle8 ? kRle8 : kRle4;
  b.palette = Grey(rle8 ? 4 : 16);
  b.colorsUsed = rle8 ? 4 : 0;
  b.pixels = std::move(stream);
  return b;
}

Bytes Truncated(Bytes bytes, size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

struct Corpus {
  std::filesystem::path dir;
  int count = 0;
  void Add(const std::string& name, const Bytes& bytes) {
    WriteFileBytes((dir / name).string(), bytes);
    ++count;
  }
  void Add(const std::string& name, const Bmp& bmp) { Add(name + ".bmp", Build(bmp)); }
};

void WriteBitmaps(Corpus& c) {
  // Valid sheets: the loader accepts them and the window adopts them.
  c.Add("sheet_1bit_n2", PaletteSheet(2, 1, 2));
  c.Add("sheet_1bit_n10", PaletteSheet(10, 1, 2));
  c.Add("sheet_4bit_n2", PaletteSheet(2, 4, 16));
  c.Add("sheet_4bit_n5_15colors", PaletteSheet(5, 4, 15));
  c.Add("sheet_8bit_n3", PaletteSheet(3, 8, 256));
  c.Add("sheet_8bit_n2_short_palette", PaletteSheet(2, 8, 70));
  c.Add("sheet_16bit_555_n2", DirectSheet(2, 16));
  c.Add("sheet_16bit_565_n2", DirectSheet(2, 16, true));
  c.Add("sheet_24bit_n2", DirectSheet(2, 24));
  c.Add("sheet_32bit_n2", DirectSheet(2, 32));
  c.Add("sheet_rle8_n3", RleSheet(3, true));
  c.Add("sheet_rle4_n3", RleSheet(3, false));
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.height = -20;
    b.pixels = PackIndices(12, 20, 4, TilePattern(2, 16), true);
    c.Add("sheet_4bit_top_down", b);
  }
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.infoSize = 12;
    b.colorsUsed = 0;
    c.Add("sheet_4bit_core_header", b);
  }
  {
    Bmp b = DirectSheet(2, 32);
    b.infoSize = 108;
    b.compression = kBitfields;
    b.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000};
    c.Add("sheet_32bit_v4_alpha", b);
    b.infoSize = 124;
    b.masks = {0x0000FF, 0x00FF00, 0xFF0000, 0};
    c.Add("sheet_32bit_v5_bgr_masks", b);
  }
  {
    Bmp b = PaletteSheet(2, 1, 2);
    b.width = 13;  // refused by the sheet check, accepted by the loader
    b.pixels = PackIndices(13, 20, 1, TilePattern(2, 2));
    c.Add("not_a_sheet_13x20", b);
    b.width = 7;
    b.height = 10;  // N = 1: ignored
    b.pixels = PackIndices(7, 10, 1, TilePattern(1, 2));
    c.Add("sheet_too_small_n1", b);
  }

  // Truncated headers and data. A file size field of 0 lets the cut reach the later checks.
  const Bytes sheet4 = [] {
    Bmp b = PaletteSheet(2, 4, 16);
    b.fileSize = 0;
    return Build(b);
  }();
  c.Add("empty.bmp", Bytes{});
  c.Add("magic_only.bmp", Bytes{'B', 'M'});
  c.Add("wrong_magic.bmp", [&] {
    Bytes b = sheet4;
    b[0] = 'M';
    b[1] = 'B';
    return b;
  }());
  c.Add("wrong_second_magic_byte.bmp", [&] {
    Bytes b = sheet4;
    b[1] = 'A';
    return b;
  }());
  c.Add("truncated_file_header.bmp", Truncated(sheet4, 10));
  c.Add("truncated_info_header.bmp", Truncated(sheet4, 30));
  c.Add("truncated_palette.bmp", Truncated(sheet4, 14 + 40 + 20));
  c.Add("truncated_pixels_4bit.bmp", Truncated(sheet4, sheet4.size() - 3));
  c.Add("truncated_pixels_1bit.bmp", [] {
    Bmp b = PaletteSheet(10, 1, 2);
    b.fileSize = 0;
    Bytes bytes = Build(b);
    return Truncated(bytes, bytes.size() - 1);
  }());
  for (int bits : {8, 16, 24, 32}) {
    Bmp b = bits == 8 ? PaletteSheet(2, 8, 256) : DirectSheet(2, bits);
    b.fileSize = 0;
    Bytes bytes = Build(b);
    c.Add("truncated_pixels_" + std::to_string(bits) + "bit.bmp",
          Truncated(bytes, bytes.size() - 5));
  }
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.fileSize = static_cast<uint32_t>(Build(b).size() + 100);
    c.Add("file_size_past_end", b);
  }
  {
    Bmp b = DirectSheet(2, 16, true);
    b.fileSize = 0;
    Bytes bytes = Build(b);
    c.Add("truncated_masks.bmp", Truncated(bytes, 14 + 40 + 6));
  }

  // Data offsets.
  for (uint32_t offset : {0u, 20u, 100000u, 0xFFFFFFF0u}) {
    Bytes bytes = sheet4;
    for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<uint8_t>(offset >> (8 * i));
    c.Add("data_offset_" + std::to_string(offset) + ".bmp", bytes);
  }
  {
    Bmp b = DirectSheet(2, 24);
    b.dataOffset = 30;
    c.Add("data_offset_in_header_24bit", b);
    const Bytes good = Build(DirectSheet(2, 24));
    b.dataOffset = static_cast<uint32_t>(good.size() - 4);
    b.pixels.clear();
    b.pixels.resize(4);
    c.Add("data_offset_near_end_24bit", b);
  }

  // Sizes: zero, negative, huge, and past the loader's limit.
  struct Size {
    const char* name;
    int32_t w, h;
    int bits;
  };
  for (const Size& s :
       {Size{"zero_width", 0, 20, 4}, Size{"zero_height", 12, 0, 4},
        Size{"negative_width", -12, 20, 4}, Size{"min_height", 12, INT32_MIN, 4},
        Size{"huge_65536x65536", 65536, 65536, 1}, Size{"huge_max_width", INT32_MAX, 1, 24},
        Size{"over_limit_8192x8193", 8192, 8193, 8}, Size{"at_limit_6x11184810", 6, 11184810, 1},
        Size{"huge_sheet_6000x10000_32bit", 6000, 10000, 32}}) {
    Bmp b;
    b.width = s.w;
    b.height = s.h;
    b.bits = static_cast<uint16_t>(s.bits);
    if (s.bits <= 8) b.palette = Grey(1 << s.bits);
    b.pixels.assign(64, 0x5A);
    c.Add(s.name, b);
  }
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.infoSize = 12;
    b.width = 65535;
    b.height = 65535;
    c.Add("core_header_65535x65535", b);
  }
  {
    // Sheets of the largest built-in sizes in a few bytes: RLE that ends the bitmap at once.
    c.Add("rle8_sheet_120x200_ends_at_once", Rle(true, 120, 200, {0, 1}));
    c.Add("rle4_sheet_240x400_ends_at_once", Rle(false, 240, 400, {0, 1}));
  }

  // Header fields.
  for (uint16_t bits : {0, 2, 7, 64}) {
    Bmp b = PaletteSheet(2, 4, 16);
    b.bits = bits;
    c.Add("bit_count_" + std::to_string(bits), b);
  }
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.planes = 0;
    c.Add("planes_0", b);
    b.planes = 3;
    c.Add("planes_3", b);
  }
  for (uint32_t infoSize : {0u, 16u, 64u, 0xFFFFFFFFu}) {
    Bmp b = PaletteSheet(2, 4, 16);
    b.infoSize = infoSize == 0xFFFFFFFFu ? 56 : infoSize;
    Bytes bytes = Build(b);
    for (int i = 0; i < 4; ++i) bytes[14 + i] = static_cast<uint8_t>(infoSize >> (8 * i));
    c.Add("info_size_" + std::to_string(infoSize) + ".bmp", bytes);
  }
  for (uint32_t compression : {4u, 5u, 6u, 11u, 0x80000000u}) {
    Bmp b = DirectSheet(2, 24);
    b.compression = compression;
    c.Add("compression_" + std::to_string(compression), b);
  }

  // Palettes too short and too long.
  {
    Bmp b = PaletteSheet(2, 4, 16);
    b.palette = Grey(3);
    b.colorsUsed = 3;  // indices up to 15 in the pixels
    c.Add("palette_short_4bit", b);
    Bmp e = PaletteSheet(2, 8, 256);
    e.palette = Grey(1);
    e.colorsUsed = 1;
    c.Add("palette_one_colour_8bit", e);
    Bmp l = PaletteSheet(2, 1, 2);
    l.palette = Grey(256);
    l.colorsUsed = 256;
    c.Add("palette_long_1bit", l);
    Bmp o = PaletteSheet(2, 4, 16);
    o.colorsUsed = 0xFFFFFFFF;
    c.Add("palette_count_max", o);
    Bmp p = PaletteSheet(2, 4, 16);
    p.colorsUsed = 16;
    p.dataOffset = 14 + 40 + 16;  // the table runs into the pixels
    p.palette.clear();
    c.Add("palette_over_pixels", p);
  }

  {
    // 5-5-5 spelt out as bit fields: the same pixel format as without them.
    Bmp b = DirectSheet(2, 16);
    b.compression = kBitfields;
    b.masks = {0x7C00, 0x03E0, 0x001F};
    c.Add("sheet_16bit_555_bitfields_n2", b);
  }

  // Bit masks.
  struct Masks {
    const char* name;
    int bits;
    std::vector<uint32_t> masks;
  };
  for (const Masks& m : {Masks{"masks_overlapping", 16, {0xF800, 0x0FE0, 0x001F}},
                         Masks{"masks_gap", 32, {0xFF0F00, 0x00F000, 0xFF}},
                         Masks{"masks_zero", 32, {0, 0xFF00, 0xFF}},
                         Masks{"masks_wide_16bit", 16, {0xFF0000, 0xFF00, 0xFF}},
                         Masks{"masks_24bit", 24, {0xFF0000, 0xFF00, 0xFF}},
                         Masks{"masks_one_bit", 32, {0x80000000, 0x1, 0x100}}}) {
    Bmp b = DirectSheet(2, m.bits);
    b.compression = kBitfields;
    b.masks = m.masks;
    c.Add(m.name, b);
  }

  // RLE8 and RLE4 overruns and damaged streams (pictures 4 x 2).
  struct Stream {
    const char* name;
    bool rle8;
    Bytes bytes;
  };
  for (const Stream& s : {
           Stream{"rle8_run_past_row", true, {5, 1, 0, 0, 0, 1}},
           Stream{"rle8_run_exact", true, {4, 1, 0, 0, 4, 2, 0, 0, 0, 1}},
           Stream{"rle8_lines_past_height", true, {0, 0, 0, 0, 0, 0, 4, 1, 0, 1}},
           Stream{"rle8_run_below_last_line", true, {0, 0, 0, 0, 4, 1, 0, 1}},
           Stream{"rle8_delta_past_picture", true, {0, 2, 9, 9, 1, 1, 0, 1}},
           Stream{"rle8_delta_to_corner", true, {0, 2, 4, 2, 0, 1}},
           Stream{"rle8_delta_below_picture", true, {0, 2, 1, 5, 1, 1, 0, 1}},
           Stream{"rle8_delta_truncated", true, {4, 1, 0, 2, 1}},
           Stream{"rle8_absolute_in_row", true, {0, 3, 1, 2, 3, 0, 0, 0, 0, 1}},
           Stream{"rle8_absolute_past_row", true, {0, 5, 1, 2, 3, 1, 2, 0, 0, 1}},
           Stream{"rle8_absolute_truncated", true, {0, 4, 1, 2}},
           Stream{"rle8_index_past_palette", true, {2, 9, 0, 1}},
           Stream{"rle8_no_end", true, {4, 1, 0, 0, 4, 2}},
           Stream{"rle8_odd_byte_at_end", true, {4, 1, 0}},
           Stream{"rle8_empty", true, {}},
           Stream{"rle4_run_past_row", false, {5, 0x12, 0, 1}},
           Stream{"rle4_absolute_odd", false, {0, 3, 0x12, 0x30, 0, 0, 0, 1}},
           Stream{"rle4_absolute_past_row", false, {0, 7, 0x12, 0x34, 0x56, 0x70, 0, 1}},
           Stream{"rle4_absolute_truncated", false, {0, 4, 0x12}},
           Stream{"rle4_delta_past_picture", false, {0, 2, 200, 0, 2, 0x11, 0, 1}},
           Stream{"rle4_lines_past_height", false, {0, 0, 0, 0, 0, 0, 0, 1}},
       }) {
    c.Add(s.name, Rle(s.rle8, 4, 2, s.bytes));
  }
  {
    Bmp b = RleSheet(3, true);
    b.imageSize = 0xFFFFFF00u;
    c.Add("rle8_image_size_past_end", b);
    Bmp t = RleSheet(3, false);
    t.height = -t.height;
    c.Add("rle4_top_down", t);
    Bmp w = RleSheet(3, true);
    w.bits = 4;
    c.Add("rle8_with_4bit", w);
  }
}

// Model command sequences.
void WriteModel(Corpus& c) {
  auto grid = [](int w, int h) -> Bytes { return {kNewGrid, GridSizeByte(w), GridSizeByte(h)}; };
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  c.Add("build_5x5_and_solve", join({grid(5, 5), {kStepToEnd, kSolve, kSolve}}));
  c.Add("build_60x60_and_solve", join({grid(60, 60), {kStepToEnd, kSolve}}));
  c.Add("tiny_sizes", join({grid(-3, 0), {kStepToEnd}, grid(5, 6), grid(6, -1), {kStepToEnd}}));
  c.Add("slow_build_restarted", join({grid(34, 20),
                                      {kStepSome, 7, kRestart, kStepOnce, kStepSome, 30, kRestart,
                                       kStepToEnd, kSolve, kRestart, kStepToEnd}}));
  c.Add("solve_unfinished", join({grid(10, 8), {kStepSome, 3, kSolve, kStepToEnd, kSolve}}));
  // Get and Set far outside and just outside the grid on every side.
  c.Add("get_set_far",
        join({grid(7, 7),
              {kStepToEnd, kGet, 0xF8, 0xFF, kGet, PositionByte(-1), PositionByte(3)},
              {kSet, 0xFF, 0xF8, 20, kSet, PositionByte(7), PositionByte(0), 20},
              {kSet, PositionByte(-1), PositionByte(2), 20},
              {kSet, PositionByte(2), PositionByte(-1), 20},
              {kSet, PositionByte(2), PositionByte(7), 20},
              {kGet, PositionByte(6), PositionByte(6), kSolve}}));
  // A loop of corners in the middle of a finished maze: Solve gives up with the internal error.
  c.Add("hand_made_loop",
        join({grid(8, 8),
              {kStepToEnd, kSet, PositionByte(3), PositionByte(3), 9, kSet, PositionByte(4),
               PositionByte(3), 7, kSet, PositionByte(3), PositionByte(4), 8, kSet, PositionByte(4),
               PositionByte(4), 6, kSolve}}));
  // Cells changed in the middle of a build: the generator meets codes it never writes.
  c.Add("set_mid_build", join({grid(12, 9),
                               {kStepSome, 4, kSet, PositionByte(5), PositionByte(5), 1, kSet,
                                PositionByte(0), PositionByte(0), 0x80, kSet, PositionByte(11),
                                PositionByte(8), 60, kStepToEnd, kSolve}}));
  // A finished maze made unsolvable by hand: the start becomes a dead end open to the outside.
  c.Add("goal_unreachable",
        join({grid(8, 8), {kStepToEnd, kSet, PositionByte(0), PositionByte(0), 2, kSolve}}));
  // The start as a plain corner, which has no marked form for the route's way through it, and
  // codes outside 0 to 60 beside the route.
  c.Add("solve_over_foreign_codes",
        join({grid(8, 8),
              {kStepToEnd, kSet, PositionByte(0), PositionByte(0), 9, kSet, PositionByte(3),
               PositionByte(3), 100, kSet, PositionByte(4), PositionByte(4), 0xFB, kSolve}}));
  // Codes above 60 beside the start: the search finds no way out.
  c.Add("foreign_codes_round_the_start",
        join({grid(6, 6),
              {kStepToEnd, kSet, PositionByte(1), PositionByte(0), 100, kSet, PositionByte(0),
               PositionByte(1), 127, kSolve}}));
  // The goal changed after the sweep: the finish step refuses it and the state stays.
  c.Add("goal_spoiled_before_finish",
        join({grid(5, 5),
              {kStepSome, 5, kSet, PositionByte(4), PositionByte(4), 14, kStepOnce, kStepToEnd}}));
  // The start given a code beyond the table after the sweep: refused the same way.
  c.Add("start_spoiled_before_finish",
        join({grid(5, 5),
              {kStepSome, 5, kSet, PositionByte(0), PositionByte(0), 100, kStepOnce, kStepToEnd}}));
  c.Add("stack_across_chunks",
        Bytes{kStackPush, 130, kStackPeek, 9, kStackPeek, 0, kStackPeek, 100, kStackPop, 70,
              kStackPush, 10, kStackPop, 200, kStackPeek, 20, kStackEmpty, kStackPop, 1});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_corpus DIR\n");
    return 2;
  }
  try {
    const std::filesystem::path root = argv[1];
    int total = 0;
    for (const char* target : {"bitmap", "model"}) {
      Corpus corpus{root / target};
      std::filesystem::remove_all(corpus.dir);  // only what this program wrote before
      std::filesystem::create_directories(corpus.dir);
      if (std::string(target) == "bitmap") {
        WriteBitmaps(corpus);
      } else {
        WriteModel(corpus);
      }
      std::printf("%s: %d seeds\n", corpus.dir.string().c_str(), corpus.count);
      total += corpus.count;
    }
    return total > 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_fuzz_corpus: %s\n", e.what());
    return 1;
  }
}
