// SPDX-License-Identifier: MIT
// Loading, keeping and saving Windows bitmap files: formats and palettes survive load, Assign
// and save; damaged files are refused with a message and change nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "bitmap_probe.h"
#include "bmp_bytes.h"
#include "toolkit/clipboard.h"
#include "toolkit/graphics.h"

using ::testing::HasSubstr;

namespace {

// A palette of n distinct colours.
std::vector<uint32_t> Colours(int n) {
  // The blue channel 255 - i alone makes every colour distinct for i from 0 to 255. For example, i
  // = 0 gives 0x0000FF and i = 1 gives 0x255BFE.
  std::vector<uint32_t> palette;
  for (int i = 0; i < n; ++i) {
    palette.push_back(
        static_cast<uint32_t>((i * 37 % 256) << 16 | (i * 91 % 256) << 8 | (255 - i)));
  }
  return palette;
}

// Pixels run row by row from the top with index (x*3 + y*5) % colours, so every index stays inside
// the palette. For example, (2, 1) with 16 colours gets index 11.
IndexedPicture Picture(int bits, int colours, int width, int height) {
  IndexedPicture p;
  p.width = width;
  p.height = height;
  p.bitsPerPixel = bits;
  p.palette = Colours(colours);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      p.pixels.push_back(static_cast<uint8_t>((x * 3 + y * 5) % colours));
  }
  return p;
}

// Maps each index through the palette, giving the state a correct load must report for this
// picture.
BitmapState Expected(const IndexedPicture& p, TPixelFormat format) {
  BitmapState state{p.width, p.height, format, p.palette, {}};
  for (uint8_t index : p.pixels) state.pixels.push_back(p.palette[index]);
  return state;
}

std::vector<uint8_t> Bytes(const IndexedPicture& p) { return EncodeBmp(p); }

void Load(TBitmap& bitmap, const std::vector<uint8_t>& bytes) {
  bitmap.LoadFromMemory(bytes.data(), bytes.size());
}

// An Exception's message is returned. A call that wrongly succeeds returns "(no exception)", which
// fails the substring and equality checks instead of passing; other exception types propagate.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no exception)";
}

struct PaletteCase {
  const char* name;
  int bits;
  int colours;
  int width;
  int height;
  TPixelFormat format;
};

// The cases cover odd widths that need row padding (13 one-bit pixels take 2 bytes, padded to 4),
// palettes shorter than the depth allows (1, 15 and 3 entries) and full ones.
const PaletteCase kPaletteCases[] = {
    {"mono_odd_width", 1, 2, 13, 5, pf1bit},    {"mono_one_colour", 1, 1, 9, 2, pf1bit},
    {"four_bit_sheet", 4, 16, 60, 100, pf4bit}, {"four_bit_15_entries", 4, 15, 7, 3, pf4bit},
    {"eight_bit_full", 8, 256, 17, 16, pf8bit}, {"eight_bit_3_entries", 8, 3, 5, 4, pf8bit},
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class PaletteFiles : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteFiles, KeepFormatAndPaletteThroughLoadAssignAndSave) {
  const PaletteCase& c = GetParam();
  const IndexedPicture picture = Picture(c.bits, c.colours, c.width, c.height);
  const BitmapState expected = Expected(picture, c.format);
  const std::vector<uint8_t> bytes = Bytes(picture);
  TempDir dir;

  // Loading from memory and from a file must give the same state, including the pixel format and
  // the short palette.
  TBitmap fromMemory;
  Load(fromMemory, bytes);
  EXPECT_EQ(StateOf(fromMemory), expected);

  TBitmap fromFile;
  fromFile.LoadFromFile(dir.Write("sheet.bmp", bytes));
  EXPECT_EQ(StateOf(fromFile), expected);

  TBitmap copy;
  copy.Assign(&fromFile);
  EXPECT_EQ(StateOf(copy), expected);
  // The copy is its own picture: drawing on it leaves the original alone.
  copy.Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(StateOf(fromFile), expected);

  // .bmp writes the same depth and colour table: byte for byte what the sheet's file holds.
  const std::string saved = dir.Path("saved.BMP");
  // The upper-case .BMP still produces bitmap bytes identical to the input, so the extension is
  // matched without regard to case.
  fromFile.SaveToFile(saved);
  EXPECT_EQ(ReadBytes(saved), bytes);

  const std::string png = dir.Path("saved.png");
  fromFile.SaveToFile(png);
  // Only pixels are compared here, since the PNG's own depth and palette need not match the
  // source.
  EXPECT_EQ(PixelsOf(QImage(QString::fromStdString(png))), expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, PaletteFiles, ::testing::ValuesIn(kPaletteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Variants of the file format: row order, direct colour, masks and the old core header.
struct VariantCase {
  const char* name;
  std::function<BmpLayout()> layout;
  TPixelFormat format;
  std::vector<uint32_t> pixels;  // 3 x 2, rows from the top
};

// Rows are listed top first. kFourPixels is these indices mapped through kFour and flattened.
const std::vector<std::vector<int>> kIndices = {{0, 1, 2}, {3, 2, 1}};
const std::vector<uint32_t> kFour = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
const std::vector<uint32_t> kFourPixels = {0x000000, 0xFF0000, 0x00FF00,
                                           0x0000FF, 0x00FF00, 0xFF0000};
// Rows are listed top first. kRgbPixels is the same six colours flattened in that order.
const std::vector<std::vector<uint32_t>> kRgb = {{0x102030, 0xFFFFFF, 0x000001},
                                                 {0xA0B0C0, 0x7F8081, 0xFE0000}};
const std::vector<uint32_t> kRgbPixels = {0x102030, 0xFFFFFF, 0x000001,
                                          0xA0B0C0, 0x7F8081, 0xFE0000};

// 16-bit values small enough that any widening of 5 or 6 bits to 8 gives the same result.
uint16_t Pack555(int r, int g, int b) { return static_cast<uint16_t>(r << 10 | g << 5 | b); }
// Red takes the top 5 bits, green the middle 6 and blue the low 5.
uint16_t Pack565(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }

const std::vector<VariantCase> kVariantCases = {
    {"eight_bit_top_down",
     [] {
       BmpLayout s;
       s.width = 3;
       // A negative height stores the rows top first; the expected pixels are the same as for a
       // bottom-up file.
       s.height = -2;
       s.bitCount = 8;
       s.colorsUsed = 4;
       s.palette = kFour;
       s.pixels = PackIndices(kIndices, 8, true);
       return s;
     },
     pf8bit, kFourPixels},
    {"four_bit_core_header",
     [] {
       BmpLayout s;
       // The 12-byte core header has no count of used colours, so the full 16-entry table is
       // written. The indices 0 to 3 reach only its first four entries.
       s.infoSize = 12;
       s.width = 3;
       s.height = 2;
       s.bitCount = 4;
       s.palette = {0, 0xFF0000, 0x00FF00, 0x0000FF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
       s.pixels = PackIndices(kIndices, 4);
       return s;
     },
     pf4bit, kFourPixels},
    {"four_bit_v5_header",
     [] {
       BmpLayout s;
       s.infoSize = 124;
       s.width = 3;
       s.height = 2;
       s.bitCount = 4;
       s.colorsUsed = 4;
       s.palette = kFour;
       s.pixels = PackIndices(kIndices, 4);
       return s;
     },
     pf4bit, kFourPixels},
    {"rgb24_bottom_up",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = 2;
       s.bitCount = 24;
       s.pixels = PackDirect(kRgb, 24);
       return s;
     },
     pf24bit, kRgbPixels},
    {"rgb24_top_down",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = -2;
       s.bitCount = 24;
       s.pixels = PackDirect(kRgb, 24, true);
       return s;
     },
     pf24bit, kRgbPixels},
    {"rgb32",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = 2;
       s.bitCount = 32;
       s.pixels = PackDirect(kRgb, 32);
       return s;
     },
     pf32bit, kRgbPixels},
    {"rgb32_v5_alpha_masks_ignore_alpha",
     [] {
       BmpLayout s;
       s.infoSize = 124;
       s.width = 3;
       s.height = 2;
       s.bitCount = 32;
       // Compression 3 with four masks, the fourth of which is an alpha mask. The expected pixels
       // are still the plain RGB colours.
       s.compression = 3;
       s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
       auto rows = kRgb;
       rows[0][0] |= 0x40000000;  // a half-transparent pixel stays its colour, opaque
       s.pixels = PackDirect(rows, 32);
       return s;
     },
     pf32bit, kRgbPixels},
    {"rgb555",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = 1;
       s.bitCount = 16;
       // Each 5-bit value is shifted left 3: 1 becomes 0x08, 2 becomes 0x10 and 3 becomes 0x18, so
       // Pack555(1, 2, 3) loads as 0x081018.
       s.pixels = PackDirect({{Pack555(1, 2, 3), Pack555(0, 0, 0), Pack555(3, 0, 1)}}, 16);
       return s;
     },
     pf15bit,
     {0x081018, 0x000000, 0x180008}},
    {"rgb565_bitfields",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = 1;
       s.bitCount = 16;
       s.compression = 3;
       s.masks = {0xF800, 0x07E0, 0x001F};
       // Green is 6 bits and shifts left 2, so green 5 becomes 0x14 and Pack565(1, 5, 3) loads as
       // 0x081418.
       s.pixels = PackDirect({{Pack565(1, 5, 3), Pack565(0, 0, 0), Pack565(3, 1, 1)}}, 16);
       return s;
     },
     pf16bit,
     {0x081418, 0x000000, 0x180408}},
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class FileVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(FileVariants, Load) {
  const VariantCase& c = GetParam();
  TBitmap bitmap;
  Load(bitmap, BuildBmp(c.layout()));
  EXPECT_EQ(bitmap.PixelFormat(), c.format);
  EXPECT_EQ(bitmap.Width(), 3);
  // Every case is 3 pixels wide, so the height is the pixel count divided by 3.
  EXPECT_EQ(bitmap.Height(), static_cast<int>(c.pixels.size() / 3));
  EXPECT_EQ(PixelsOf(bitmap.ToImage()), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, FileVariants, ::testing::ValuesIn(kVariantCases),
                         [](const auto& info) { return std::string(info.param.name); });

// RLE: runs, absolute runs, end of line, delta and end of bitmap; skipped pixels are index 0.
TEST(BitmapRle, Rle8AndRle4Decode) {
  const std::vector<uint32_t> expected = {kFour[0], kFour[0], kFour[3], kFour[3],  // top
                                          kFour[3], kFour[1], kFour[2], kFour[0],
                                          kFour[1], kFour[1], kFour[2], kFour[2]};  // bottom
  BmpLayout rle8;
  rle8.width = 4;
  rle8.height = 3;
  rle8.bitCount = 8;
  rle8.compression = 1;
  rle8.colorsUsed = 4;
  rle8.palette = kFour;
  // Bottom row: runs 2×1 and 2×2, then end of line, giving 1 1 2 2. Middle row: absolute 3, 1, 2
  // plus a pad byte, then a run of one 0, giving 3 1 2 0. Top row: delta 2 leaves 0 0, then run
  // 2×3 and end of bitmap.
  rle8.pixels = {2, 1, 2, 2, 0, 0,              // bottom row: runs
                 0, 3, 3, 1, 2, 0, 1, 0, 0, 0,  // absolute 3 (padded), a run of 1, end of line
                 0, 2, 2, 0, 2, 3, 0, 1};       // delta (2, 0), run, end of bitmap
  BmpLayout rle4 = rle8;
  rle4.bitCount = 4;
  rle4.compression = 2;
  rle4.colorsUsed = 4;
  // Each run repeats its byte's two nibbles, so 0x11 gives two 1s. The absolute run of three
  // nibbles (0x31, 0x20) fills exactly two bytes, so it needs no pad.
  rle4.pixels = {2, 0x11, 2,    0x22, 0, 0,           //
                 0, 3,    0x31, 0x20, 1, 0x00, 0, 0,  //
                 0, 2,    2,    0,    2, 0x33, 0, 1};
  for (const BmpLayout& layout : {rle8, rle4}) {
    TBitmap bitmap;
    Load(bitmap, BuildBmp(layout));
    EXPECT_EQ(bitmap.PixelFormat(), layout.bitCount == 8 ? pf8bit : pf4bit);
    // RLE files keep their own 4-entry palette, not a table widened to the full depth.
    EXPECT_EQ(bitmap.Palette(), kFour);
    EXPECT_EQ(PixelsOf(bitmap.ToImage()), expected) << "RLE" << layout.bitCount;
  }
}

// Damaged and unsupported files. Each is refused with a message naming the fault, and the bitmap
// keeps what it had, without a change notice.
struct BrokenCase {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
  const char* message;  // a part of the message
};

// A valid 4-bit file of 4 x 2 pixels with a full colour table, to damage.
BmpLayout Good4() {
  // 4 pixels at 4 bits take 2 bytes, padded to 4 per row. The two rows make the 8 bytes that
  // truncated_pixel_data names.
  BmpLayout s;
  s.width = 4;
  s.height = 2;
  s.bitCount = 4;
  s.palette = Colours(16);
  s.pixels = PackIndices({{0, 1, 2, 3}, {4, 5, 6, 7}}, 4);
  return s;
}

// Each damaged case changes one field of the valid file, so the only fault present is the one its
// message names.
std::vector<uint8_t> With(const std::function<void(BmpLayout&)>& change) {
  BmpLayout s = Good4();
  change(s);
  return BuildBmp(s);
}

BmpLayout Rle8(std::vector<uint8_t> data) {
  BmpLayout s;
  s.width = 4;
  s.height = 2;
  s.bitCount = 8;
  s.compression = 1;
  s.palette = Colours(4);
  s.colorsUsed = 4;
  s.pixels = std::move(data);
  return s;
}

// DamageIsNamedUnderOneHeading expects every damage message to start with this prefix.
const char* const kBroken = "ビットマップファイルが壊れています: ";

const std::vector<BrokenCase> kBrokenCases = {
    {"empty_file", [] { return std::vector<uint8_t>{}; },
     "Windows ビットマップファイルではありません。"},
    {"png_signature", [] { return std::vector<uint8_t>{0x89, 'P', 'N', 'G', 13, 10, 26, 10}; },
     "Windows ビットマップファイルではありません。"},
    {"truncated_file_header",
     [] {
       auto b = BuildBmp(Good4());
       // 10 bytes stop inside the 14-byte file header.
       b.resize(10);
       return b;
     },
     "ヘッダーが途中で切れています。"},
    {"truncated_info_header",
     [] {
       auto b = BuildBmp(Good4());
       // 30 bytes keep the whole file header but only 16 bytes of the 40-byte info header.
       b.resize(30);
       return b;
     },
     "ヘッダーが途中で切れています。"},
    {"file_shorter_than_its_header_says",
     [] { return With([](BmpLayout& s) { s.fileSize = 4000; }); }, "ファイルが途中で切れています"},
    {"unknown_info_header_size", [] { return With([](BmpLayout& s) { s.infoSize = 64; }); },
     "情報ヘッダーの大きさ 64 バイト"},
    {"two_planes", [] { return With([](BmpLayout& s) { s.planes = 2; }); }, "プレーン数"},
    {"bit_depth_0", [] { return With([](BmpLayout& s) { s.bitCount = 0; }); }, "ビット数 0 は不正"},
    {"bit_depth_3", [] { return With([](BmpLayout& s) { s.bitCount = 3; }); }, "ビット数 3 は不正"},
    {"bit_depth_64", [] { return With([](BmpLayout& s) { s.bitCount = 64; }); },
     "ビット数 64 は不正"},
    {"zero_width", [] { return With([](BmpLayout& s) { s.width = 0; }); }, "幅が不正です (0)"},
    {"negative_width", [] { return With([](BmpLayout& s) { s.width = -4; }); },
     "幅が不正です (-4)"},
    {"zero_height", [] { return With([](BmpLayout& s) { s.height = 0; }); }, "高さが 0 です"},
    {"huge", [] { return With([](BmpLayout& s) { s.width = s.height = 100000; }); },
     "大きすぎます (100000×100000"},
    {"just_over_the_limit",
     [] {
       // One column more than the 8192 × 4096 that TheLargestPictureLoads accepts. The message
       // reports the top-down height as 4096.
       return With([](BmpLayout& s) {
         s.width = 8193;
         s.height = -4096;
       });
     },
     "大きすぎます (8193×4096"},
    {"jpeg_compression", [] { return With([](BmpLayout& s) { s.compression = 4; }); },
     "圧縮形式 4"},
    {"rle8_on_4_bits", [] { return With([](BmpLayout& s) { s.compression = 1; }); },
     "RLE8 はビット数 4"},
    {"bitfields_on_24_bits",
     [] {
       BmpLayout s;
       s.width = 1;
       s.height = 1;
       s.bitCount = 24;
       s.compression = 3;
       s.masks = {0xFF0000, 0xFF00, 0xFF};
       s.pixels = {1, 2, 3, 0};
       return BuildBmp(s);
     },
     "ビットマスク形式はビット数 24"},
    {"overlapping_masks",
     [] {
       BmpLayout s;
       s.width = 1;
       s.height = 1;
       s.bitCount = 16;
       s.compression = 3;
       s.masks = {0xF800, 0x0FE0, 0x001F};
       s.pixels = {0, 0, 0, 0};
       return BuildBmp(s);
     },
     "ビットマスクが不正"},
    {"gapped_mask",
     [] {
       BmpLayout s;
       s.width = 1;
       s.height = 1;
       s.bitCount = 32;
       s.compression = 3;
       s.masks = {0xFF0F0000, 0xFF00, 0xFF};
       s.pixels = {0, 0, 0, 0};
       return BuildBmp(s);
     },
     "ビットマスクが不正"},
    {"zero_mask",
     [] {
       BmpLayout s;
       s.width = 1;
       s.height = 1;
       s.bitCount = 16;
       s.compression = 3;
       s.masks = {0xF800, 0, 0x001F};
       s.pixels = {0, 0, 0, 0};
       return BuildBmp(s);
     },
     "ビットマスクが不正"},
    {"masks_cut_off",
     [] {
       BmpLayout s;
       s.width = 1;
       s.height = 1;
       s.bitCount = 16;
       s.compression = 3;
       s.masks = {0xF800};
       s.dataOffset = 58;
       return BuildBmp(s);
     },
     "ビットマスクが途中で切れています"},
    {"palette_too_long", [] { return With([](BmpLayout& s) { s.colorsUsed = 17; }); },
     "色表の色数 17 が 4 ビットの上限 16"},
    {"palette_past_end_of_file",
     [] {
       auto b = BuildBmp(Good4());
       // 14 + 40 + 8*4 = 86 bytes hold half of the 16-entry table. Zeroing the size field's low
       // bytes, the only non-zero ones for so small a file, makes the loader reach the table check
       // instead of the file-size check.
       b.resize(14 + 40 + 8 * 4);
       b[2] = b[3] = 0;  // no file size recorded
       return b;
     },
     "色表がファイルの終わりを越えています"},
    {"palette_overlaps_pixel_data",
     [] { return With([](BmpLayout& s) { s.dataOffset = 14 + 40 + 10 * 4; }); },
     "色表 (16 色) が画素データの位置 94 に重なっています"},
    {"data_offset_inside_header",
     [] {
       BmpLayout s;
       s.width = 1;
       // The table ends at 14 + 40 + 16*4 = 118, so a data offset of 94 falls inside it.
       s.height = 1;
       s.bitCount = 24;
       s.dataOffset = 20;
       s.pixels = {1, 2, 3, 0};
       return BuildBmp(s);
     },
     "画素データの位置 20 がヘッダーに重なっています"},
    {"data_offset_past_end",
     [] {
       auto b = With([](BmpLayout& s) {
         s.pixels.clear();
         s.dataOffset = 5000;
         s.fileSize = 0;
       });
       // Cut to 118 bytes, the headers plus the table, with no recorded file size, so the offset
       // of 5000 is what lies past the end.
       b.resize(14 + 40 + 16 * 4);
       return b;
     },
     "画素データの位置 5000 がファイルの終わり"},
    {"truncated_pixel_data",
     [] {
       auto b = BuildBmp(Good4());
       // Dropping the last byte leaves 7 of the 8 pixel bytes. The zeroed size field sends the
       // loader to the pixel-data check.
       b.resize(b.size() - 1);
       b[2] = b[3] = 0;
       return b;
     },
     "画素データが途中で切れています (必要 8 バイト、残り 7 バイト)"},
    {"truncated_direct_colour",
     [] {
       BmpLayout s;
       s.width = 2;
       s.height = 2;
       s.bitCount = 24;
       // Two 24-bit pixels take 6 bytes, padded to 8 per row, so 16 bytes are needed and only 12
       // are kept.
       s.pixels = PackDirect({{1, 2}, {3, 4}}, 24);
       s.pixels.resize(12);
       return BuildBmp(s);
     },
     "画素データが途中で切れています (必要 16 バイト、残り 12 バイト)"},
    {"index_past_15_entries",
     [] {
       return With([](BmpLayout& s) {
         s.colorsUsed = 15;
         s.palette.resize(15);
         // The message counts x then y, so index 15 in the second listed row at column 1 is pixel
         // (1, 1). With 15 entries the highest valid index is 14.
         s.pixels = PackIndices({{0, 1, 2, 3}, {4, 15, 6, 7}}, 4);
       });
     },
     "画素 (1, 1) の色番号 15 が色表の 15 色を越えています"},
    {"mono_index_past_one_entry",
     [] {
       BmpLayout s;
       s.width = 3;
       s.height = 1;
       s.bitCount = 1;
       s.colorsUsed = 1;
       s.palette = {0xFFFFFF};
       s.pixels = PackIndices({{0, 0, 1}}, 1);
       return BuildBmp(s);
     },
     "画素 (2, 0) の色番号 1 が色表の 1 色"},
    {"eight_bit_index_past_3_entries",
     [] {
       BmpLayout s;
       s.width = 2;
       s.height = 2;
       s.bitCount = 8;
       s.colorsUsed = 3;
       s.palette = Colours(3);
       s.pixels = PackIndices({{0, 1}, {200, 2}}, 8);
       return BuildBmp(s);
     },
     "画素 (0, 1) の色番号 200"},
    {"rle_top_down",
     [] {
       BmpLayout s = Rle8({0, 1});
       s.height = -2;
       return BuildBmp(s);
     },
     "RLE 圧縮の画像の高さが負です"},
    {"rle_run_past_row",
     [] {
       // A run of 5 pixels does not fit a 4-pixel row.
       return BuildBmp(Rle8({5, 1, 0, 1}));
     },
     "RLE 圧縮データが画像の範囲を越えています"},
    {"rle_absolute_past_row",
     [] {
       // After the run of 2, the absolute run of 3 would end at x = 5 in a 4-pixel row.
       return BuildBmp(Rle8({2, 1, 0, 3, 1, 1, 1, 0, 0, 1}));
     },
     "画像の範囲を越えています"},
    {"rle_delta_past_picture",
     [] {
       // The delta moves down 3 rows from the bottom row of a 2-row picture.
       return BuildBmp(Rle8({0, 2, 1, 3, 0, 1}));
     },
     "画像の範囲を越えています"},
    {"rle_lines_past_picture",
     [] {
       // Two ends of line already pass both rows; the third goes past the picture.
       return BuildBmp(Rle8({0, 0, 0, 0, 0, 0, 0, 1}));
     },
     "画像の範囲を越えています"},
    {"rle_run_after_last_line",
     [] {
       // After two ends of line, the run of 1 would draw on a row that does not exist.
       return BuildBmp(Rle8({0, 0, 0, 0, 1, 1, 0, 1}));
     },
     "画像の範囲を越えています"},
    {"rle_without_end",
     [] {
       // Both rows are filled, but the data ends without the end-of-bitmap marker.
       return BuildBmp(Rle8({4, 1, 0, 0, 4, 2}));
     },
     "RLE 圧縮データが途中で切れています"},
    {"rle_absolute_cut_off",
     [] {
       // The absolute run asks for 4 indices but only 2 bytes follow.
       return BuildBmp(Rle8({0, 4, 1, 2}));
     },
     "RLE 圧縮データが途中で切れています"},
    {"rle_size_past_end_of_file",
     [] {
       BmpLayout s = Rle8({4, 1, 0, 1});
       // An image size of 100 claims more RLE data than the file holds.
       s.imageSize = 100;
       return BuildBmp(s);
     },
     "RLE 圧縮データが途中で切れています"},
    {"rle_index_past_palette",
     [] {
       return BuildBmp(Rle8({2, 9, 0, 1}));
     },
     "色番号 9 が色表の 4 色"},
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFiles, AreRefusedAndChangeNothing) {
  const BrokenCase& c = GetParam();
  TBitmap bitmap;
  // Loading a valid file first gives the bitmap a state that the failed load must keep.
  Load(bitmap, BuildBmp(Good4()));
  const BitmapState before = StateOf(bitmap);
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };

  const std::vector<uint8_t> bytes = c.bytes();
  const std::string message = MessageOf([&] { Load(bitmap, bytes); });
  EXPECT_THAT(message, HasSubstr(c.message));
  EXPECT_EQ(StateOf(bitmap), before);
  EXPECT_EQ(changes, 0);

  TempDir dir;
  // The same bytes read from a file must give exactly the same message as reading them from
  // memory.
  EXPECT_EQ(MessageOf([&] { bitmap.LoadFromFile(dir.Write("broken.bmp", bytes)); }), message);
  EXPECT_EQ(StateOf(bitmap), before);
}

INSTANTIATE_TEST_SUITE_P(Bitmap, BrokenFiles, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The loader's size limit and Qt's own allocation limit for direct-colour pictures agree.
TEST(BitmapLoad, TheLargestPictureLoads) {
  BmpLayout s;
  s.width = 8192;
  s.height = -4096;
  s.bitCount = 24;
  // 8192 × 4096 × 3 bytes is 96 MiB, with rows 24576 bytes long and so needing no padding.
  s.pixels.assign(size_t{8192} * 4096 * 3, 0);
  // With a top-down height the first byte is the top-left pixel's blue, so it reads back as
  // 0x000056.
  s.pixels[0] = 0x56;  // the top-left pixel, blue first
  const std::vector<uint8_t> bytes = BuildBmp(s);
  TBitmap bitmap;
  bitmap.LoadFromMemory(bytes.data(), bytes.size());
  EXPECT_EQ(bitmap.Width(), 8192);
  EXPECT_EQ(bitmap.Height(), 4096);
  EXPECT_EQ(PixelAt(bitmap, 0, 0), 0x000056u);
  EXPECT_EQ(PixelAt(bitmap, 8191, 4095), 0x000000u);
}

TEST(BitmapLoad, DamageIsNamedUnderOneHeading) {
  TBitmap bitmap;
  EXPECT_THAT(MessageOf([&] { Load(bitmap, With([](BmpLayout& s) { s.planes = 3; })); }),
              ::testing::StartsWith(kBroken));
}

TEST(BitmapLoad, UnreadableFilesAndUnknownResources) {
  TBitmap bitmap;
  TempDir dir;
  EXPECT_EQ(MessageOf([&] { bitmap.LoadFromFile(dir.Path("missing.bmp")); }),
            "ファイル " + dir.Path("missing.bmp") + " を開けません (No such file or directory)。");
  // An empty name gives the directory itself, which is refused with the system's reason.
  EXPECT_EQ(MessageOf([&] { bitmap.LoadFromFile(dir.Path("")); }),
            "ファイル " + dir.Path("") + " を開けません (Is a directory)。");
  EXPECT_EQ(MessageOf([&] { bitmap.LoadFromResourceName("NOSUCHMAP"); }),
            "リソース NOSUCHMAP が見つかりません。");
  // Failed loads and unknown resources leave the bitmap's empty default state.
  EXPECT_EQ(StateOf(bitmap), BitmapState{});
}

// Whatever a user may name instead of a bitmap file is refused at once with the system's reason:
// nothing waits for a pipe's writer or reads a device without end.
TEST(BitmapLoad, FilesThatAreNoBitmapSayWhy) {
  TempDir dir;
  // Opening a pipe would wait for a writer, so it must be refused as not a regular file before any
  // read.
  mkfifo(dir.Path("pipe.bmp").c_str(), 0644);
  symlink("nowhere.bmp", dir.Path("dangling.bmp").c_str());
  // A link that points to itself loops.
  symlink("loop.bmp", dir.Path("loop.bmp").c_str());
  dir.Write("secret.bmp", {'B', 'M'});
  chmod(dir.Path("secret.bmp").c_str(), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {dir.Path("pipe.bmp"), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {dir.Path("dangling.bmp"), "No such file or directory"},
      {dir.Path("loop.bmp"), "Too many levels of symbolic links"},
      {dir.Path("."), "Is a directory"},
  };
  // The root user ignores file modes, so the unreadable case is added only for other users.
  if (geteuid() != 0) cases.push_back({dir.Path("secret.bmp"), "Permission denied"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TBitmap bitmap;
    EXPECT_EQ(MessageOf([&] { bitmap.LoadFromFile(c.path); }),
              "ファイル " + c.path + " を開けません (" + c.reason + ")。");
    EXPECT_EQ(StateOf(bitmap), BitmapState{});
  }
}

TEST(BitmapSave, DirectColourAndChoiceByExtension) {
  TempDir dir;
  TBitmap bitmap;
  bitmap.SetWidth(3);
  bitmap.SetHeight(2);
  bitmap.Canvas()->Brush()->Color = 0x123456;
  // The brush colour fills x 1 to 2 of the top row. The pixels read back serve as the reference
  // for both saved files.
  bitmap.Canvas()->FillRect(Rect(1, 0, 3, 1));
  const std::vector<uint32_t> pixels = PixelsOf(bitmap.ToImage());

  // A 32-bit picture goes to a 24-bit file.
  bitmap.SaveToFile(dir.Path("picture.bmp"));
  TBitmap reloaded;
  reloaded.LoadFromFile(dir.Path("picture.bmp"));
  EXPECT_EQ(reloaded.PixelFormat(), pf24bit);
  EXPECT_EQ(PixelsOf(reloaded.ToImage()), pixels);

  bitmap.SaveToFile(dir.Path("picture.PNG"));
  const QImage png(QString::fromStdString(dir.Path("picture.PNG")), "png");
  EXPECT_EQ(PixelsOf(png), pixels);

  EXPECT_THAT(MessageOf([&] { bitmap.SaveToFile(dir.Path("picture.gif")); }),
              HasSubstr("形式には対応していません"));
  EXPECT_EQ(MessageOf([&] { bitmap.SaveToFile(dir.Path("no/such/dir/x.png")); }),
            "ファイル " + dir.Path("no/such/dir/x.png") + " に書き込めません。");

  // A palette picture takes its own bitmap-writing path, which must fail with the same message for
  // an unwritable path.
  TBitmap palette;
  Load(palette, Bytes(Picture(4, 16, 4, 4)));
  EXPECT_EQ(MessageOf([&] { palette.SaveToFile(dir.Path("no/such/dir/x.bmp")); }),
            "ファイル " + dir.Path("no/such/dir/x.bmp") + " に書き込めません。");

  TBitmap empty;
  EXPECT_EQ(MessageOf([&] { empty.SaveToFile(dir.Path("empty.bmp")); }),
            "空のビットマップは保存できません。");
}

TEST(Clipboard, WithoutApplicationRaises) {
  TBitmap bitmap;
  bitmap.SetWidth(2);
  bitmap.SetHeight(2);
  // Assign to the clipboard throws an Exception, which MessageOf turns into the text compared
  // here.
  EXPECT_EQ(MessageOf([&] { Clipboard()->Assign(&bitmap); }), "クリップボードを開けません。");
}

}  // namespace
