// SPDX-License-Identifier: MIT
// New bitmaps, resizing, and the canvas: FillRect, and CopyRect and Draw copying pixels exactly
// with clipping at every edge.

#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "bitmap_probe.h"
#include "bmp_bytes.h"
#include "toolkit/frame_memory.h"
#include "toolkit/graphics.h"

namespace {

// Sixteen colours, each step adding 0x0F0D0B to 0x010203 (entry 1 is 0x100F0E). Entry 7 is forced
// to white so that areas a resize adds to the sheet show white through it.
std::vector<uint32_t> SheetColours() {
  std::vector<uint32_t> palette;
  for (int i = 0; i < 16; ++i) palette.push_back(static_cast<uint32_t>(i * 0x0F0D0B + 0x010203));
  palette[7] = 0xFFFFFF;
  return palette;
}

// A 4-bit sheet of 60 x 100 pixels whose pixels mostly differ from their neighbours.
std::vector<uint8_t> SheetBytes() {
  IndexedPicture p;
  p.width = 60;
  p.height = 100;
  p.bitsPerPixel = 4;
  p.palette = SheetColours();
  for (int y = 0; y < p.height; ++y) {
    // The index is (x + 3y + x/10) % 16: horizontal neighbours differ by 1, or by 2 across each
    // tenth column (x=9 gives 9, x=10 gives 11), and vertical neighbours differ by 3.
    for (int x = 0; x < p.width; ++x)
      p.pixels.push_back(static_cast<uint8_t>((x + 3 * y + x / 10) % 16));
  }
  return EncodeBmp(p);
}

void LoadSheet(TBitmap& bitmap) {
  const std::vector<uint8_t> bytes = SheetBytes();
  bitmap.LoadFromMemory(bytes.data(), bytes.size());
}

// A 32-bit bitmap of the given size filled with one colour.
void MakeFilled(TBitmap& bitmap, int width, int height, TColor colour) {
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  bitmap.Canvas()->Brush()->Color = colour;
  bitmap.Canvas()->FillRect(Rect(0, 0, width, height));
}

// A 32-bit bitmap whose every pixel has its own colour.
void MakeUnique(TBitmap& bitmap, int width, int height) {
  // The colour is 0x100000 + y*256 + x, so (3,2) is 0x100203. It stays unique while width is under
  // 256, and the 0x10 red byte keeps every pixel off black and white.
  std::vector<std::vector<uint32_t>> rows(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      rows[y].push_back(static_cast<uint32_t>(0x100000 + y * 256 + x));
  }
  // The default 40-byte header with a positive height means bottom-up rows, matching PackDirect's
  // default order.
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bitCount = 32;
  layout.pixels = PackDirect(rows, 32);
  const std::vector<uint8_t> bytes = BuildBmp(layout);
  bitmap.LoadFromMemory(bytes.data(), bytes.size());
}

// What a copy of sourceRect to dest must give: every destination pixel whose source pixel lies
// in the source takes its colour, all others keep theirs.
std::vector<uint32_t> ExpectedCopy(const BitmapState& dst, const BitmapState& src, TRect dest,
                                   TRect source) {
  // The copy maps pixels one to one, with no stretching. 64-bit coordinates keep x - dest.Left and
  // the bounds checks from overflowing in the INT_MIN and INT_MAX cases. Empty or inverted
  // rectangles run no iterations, so the destination is left unchanged.
  std::vector<uint32_t> out = dst.pixels;
  for (int64_t y = dest.Top; y < dest.Bottom; ++y) {
    for (int64_t x = dest.Left; x < dest.Right; ++x) {
      const int64_t sx = source.Left + (x - dest.Left);
      const int64_t sy = source.Top + (y - dest.Top);
      if (x < 0 || y < 0 || x >= dst.width || y >= dst.height) continue;
      if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
      out[y * dst.width + x] = src.pixels[sy * src.width + sx];
    }
  }
  return out;
}

TEST(Bitmap, NewIsEmptyThenWhite) {
  TBitmap bitmap;
  EXPECT_EQ(StateOf(bitmap), BitmapState{});
  EXPECT_TRUE(bitmap.ToImage().isNull());
  // Setting only the width must leave the bitmap without pixels until the height is set too.
  bitmap.SetWidth(5);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 0);
  bitmap.SetHeight(3);
  EXPECT_EQ(StateOf(bitmap),
            (BitmapState{5, 3, pfDevice, {}, std::vector<uint32_t>(15, 0xFFFFFF)}));
  EXPECT_EQ(bitmap.ToImage().format(), QImage::Format_RGB32);
}

TEST(Bitmap, ResizeKeepsTheOverlapAndWhitensNewAreas) {
  TBitmap bitmap;
  MakeUnique(bitmap, 4, 3);
  const BitmapState start = StateOf(bitmap);
  auto old = [&](int x, int y) { return start.pixels[y * 4 + x]; };

  // Shrinking the height to 2 before growing it to 4 drops rows 2 and 3, so they must come back
  // white rather than with their old colours.
  bitmap.SetWidth(6);
  bitmap.SetHeight(2);
  bitmap.SetHeight(4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(PixelAt(bitmap, x, y), x < 4 && y < 2 ? old(x, y) : 0xFFFFFFu) << x << "," << y;
    }
  }
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);

  // Width 0 drops the pixels; the height stays, and growing again gives white.
  bitmap.SetWidth(0);
  EXPECT_EQ(bitmap.Height(), 4);
  EXPECT_TRUE(bitmap.ToImage().isNull());
  bitmap.SetWidth(2);
  EXPECT_EQ(PixelsOf(bitmap.ToImage()), std::vector<uint32_t>(8, 0xFFFFFF));

  // A negative width is read back as 0.
  bitmap.SetWidth(-3);
  EXPECT_EQ(bitmap.Width(), 0);
}

TEST(Bitmap, ResizingAPaletteBitmapKeepsItsFormat) {
  TBitmap sheet;
  LoadSheet(sheet);
  const BitmapState start = StateOf(sheet);
  // The sheet grows by two columns and loses a row; the kept corner (59,98) must keep its colour.
  sheet.SetWidth(62);
  sheet.SetHeight(99);
  EXPECT_EQ(sheet.PixelFormat(), pf4bit);
  EXPECT_EQ(sheet.Palette(), SheetColours());
  EXPECT_EQ(PixelAt(sheet, 59, 98), start.pixels[98 * 60 + 59]);
  EXPECT_EQ(PixelAt(sheet, 61, 0), 0xFFFFFFu);  // palette entry 7
}

TEST(Bitmap, ASizeBeyondMemoryRaisesAndKeepsThePicture) {
  TBitmap bitmap;
  MakeUnique(bitmap, 3, 2);
  const BitmapState before = StateOf(bitmap);
  // A width of 1 << 30 must fail without touching the picture, as the state comparison after it
  // checks.
  EXPECT_THROW(bitmap.SetWidth(1 << 30), EOutOfMemory);
  EXPECT_EQ(StateOf(bitmap), before);
}

struct CopyCase {
  const char* name;
  TRect dest;
  TRect source;
};

// The targets are 50 x 40 and the sources 60 x 100. The cases cut the destination, the source or
// both on each side; "far_left" and "far_right" put coordinates at the ends of int so that
// clipping arithmetic that overflowed would show.
const CopyCase kCopyCases[] = {
    {"inside", Rect(5, 5, 15, 15), Rect(10, 20, 20, 30)},
    {"one_tile_at_origin", Rect(0, 0, 10, 10), Rect(50, 90, 60, 100)},
    {"dest_left_of_canvas", Rect(-3, 4, 7, 14), Rect(0, 0, 10, 10)},
    {"dest_above_canvas", Rect(4, -6, 14, 4), Rect(20, 30, 30, 40)},
    {"dest_past_right", Rect(45, 0, 55, 10), Rect(0, 0, 10, 10)},
    {"dest_past_bottom", Rect(0, 35, 10, 45), Rect(50, 90, 60, 100)},
    {"dest_past_every_edge", Rect(-5, -5, 55, 45), Rect(0, 0, 60, 50)},
    {"source_left_and_above", Rect(10, 10, 20, 20), Rect(-2, -3, 8, 7)},
    {"source_right_and_below", Rect(30, 30, 40, 40), Rect(55, 95, 65, 105)},
    {"both_cut_on_different_sides", Rect(-4, 30, 6, 45), Rect(55, -5, 65, 10)},
    {"dest_outside", Rect(60, 60, 70, 70), Rect(0, 0, 10, 10)},
    {"source_outside", Rect(0, 0, 10, 10), Rect(60, 0, 70, 10)},
    {"empty", Rect(5, 5, 5, 15), Rect(0, 0, 0, 10)},
    {"inverted", Rect(15, 15, 5, 5), Rect(10, 10, 0, 0)},
    {"far_left", Rect(INT_MIN, 0, INT_MIN + 10, 10), Rect(0, 0, 10, 10)},
    {"far_right", Rect(INT_MAX - 10, 0, INT_MAX, 10), Rect(0, 0, 10, 10)},
};

// gtest uses this to print a parameter in failure messages, so a failure names its case.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CanvasCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CanvasCopy, CopyRectIsExactAndClipped) {
  const CopyCase& c = GetParam();
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap direct;  // the same pixels in 32 bits
  direct.SetWidth(60);
  direct.SetHeight(100);
  direct.Canvas()->Draw(0, 0, &sheet);
  // Both sources must hold identical pixels, so one expectation serves both copy paths, 4-bit and
  // 32-bit.
  ASSERT_EQ(PixelsOf(direct.ToImage()), StateOf(sheet).pixels);

  for (TBitmap* source : {&sheet, &direct}) {
    TBitmap target;
    MakeFilled(target, 50, 40, 0x445566);
    // The expectation is taken from the target before the copy changes it.
    const std::vector<uint32_t> expected =
        ExpectedCopy(StateOf(target), StateOf(*source), c.dest, c.source);
    target.Canvas()->CopyRect(c.dest, source->Canvas(), c.source);
    EXPECT_EQ(PixelsOf(target.ToImage()), expected)
        << (source == &sheet ? "from the 4-bit sheet" : "from 32 bits");
  }
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasCopy, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, DrawIsExactAndClippedAtNegativeOffsets) {
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap small;  // 12 x 9 of the sheet, in 32 bits
  small.SetWidth(12);
  small.SetHeight(9);
  small.Canvas()->CopyRect(Rect(0, 0, 12, 9), sheet.Canvas(), Rect(7, 13, 19, 22));
  // Offsets move the graphic past each edge. {-60,0} puts the 60-wide sheet wholly left of the
  // canvas, so nothing changes; {3,-99} leaves only the sheet's last row, at row 0.
  const std::pair<int, int> offsets[] = {{0, 0},   {-5, -7}, {45, 35}, {-11, 3}, {3, -8},  {44, -2},
                                         {-60, 0}, {3, -99}, {50, 0},  {0, 40},  {-12, -9}};
  for (const TBitmap* graphic : {&small, &sheet}) {
    const BitmapState drawn = StateOf(*graphic);
    for (auto [x, y] : offsets) {
      TBitmap target;
      MakeFilled(target, 50, 40, 0x445566);
      const std::vector<uint32_t> expected =
          ExpectedCopy(StateOf(target), drawn, Rect(x, y, x + drawn.width, y + drawn.height),
                       Rect(0, 0, drawn.width, drawn.height));
      target.Canvas()->Draw(x, y, graphic);
      EXPECT_EQ(PixelsOf(target.ToImage()), expected) << x << "," << y << " " << drawn.width;
    }
  }
}

// Copies within one bitmap that overlap themselves, in every direction.
TEST(Canvas, OverlappingCopyWithinOneBitmap) {
  // Each shift makes source and destination overlap, so a copy that walked the rows or columns in
  // the wrong order would read pixels it had already overwritten.
  const std::pair<int, int> shifts[] = {{3, 2}, {-3, -2}, {3, -2}, {-3, 2}, {0, 1}, {0, -1}};
  for (auto [dx, dy] : shifts) {
    TBitmap direct;
    // Fresh bitmaps for each shift keep one shift's result from feeding the next.
    MakeUnique(direct, 20, 20);
    TBitmap sheet;
    LoadSheet(sheet);
    for (TBitmap* bitmap : {&direct, &sheet}) {
      const BitmapState before = StateOf(*bitmap);
      const TRect source = Rect(4, 4, 16, 16);
      const TRect dest = Rect(4 + dx, 4 + dy, 16 + dx, 16 + dy);
      bitmap->Canvas()->CopyRect(dest, bitmap->Canvas(), source);
      EXPECT_EQ(PixelsOf(bitmap->ToImage()), ExpectedCopy(before, before, dest, source))
          << dx << "," << dy;
    }
  }
}

// The drawing-ready copy of a palette sheet must follow every change of the sheet.
TEST(Canvas, CopiesFromASheetFollowItsChanges) {
  const std::vector<uint32_t> colours = SheetColours();
  // Each change leaves the sheet's top-left 10 x 10 in colours[3], except the resize, which clears
  // it to white.
  const std::vector<std::pair<const char*, std::function<void(TBitmap&)>>> changes = {
      {"FillRect",
       [&](TBitmap& s) {
         s.Canvas()->Brush()->Color = colours[3];
         s.Canvas()->FillRect(Rect(0, 0, 10, 10));
       }},
      {"CopyRect onto it",
       [&](TBitmap& s) {
         TBitmap plain;
         MakeFilled(plain, 10, 10, colours[3]);
         s.Canvas()->CopyRect(Rect(0, 0, 10, 10), plain.Canvas(), Rect(0, 0, 10, 10));
       }},
      {"resize",
       [&](TBitmap& s) {
         s.SetHeight(0);
         s.SetHeight(100);
       }},
      {"Assign",
       [&](TBitmap& s) {
         TBitmap plain;
         MakeFilled(plain, 60, 100, colours[3]);
         s.Assign(&plain);
       }},
      {"load",
       [&](TBitmap& s) {
         // 10 pixels at 8 bits make a 10-byte row padded to 12, so 120 zero bytes are 10 rows of
         // index 0, colours[3].
         BmpLayout layout;
         layout.width = layout.height = 10;
         layout.colorsUsed = 1;
         layout.palette = {colours[3]};
         layout.pixels.assign(120, 0);  // rows of 12 bytes
         const std::vector<uint8_t> bytes = BuildBmp(layout);
         s.LoadFromMemory(bytes.data(), bytes.size());
       }},
  };
  for (const auto& [name, change] : changes) {
    TBitmap sheet;
    LoadSheet(sheet);
    TBitmap target;
    MakeFilled(target, 10, 10, clBlack);
    // This first copy makes the sheet prepare its drawing-ready copy, and the check after it
    // ensures that copy differs from the result expected later, so a stale copy would fail the
    // test.
    target.Canvas()->CopyRect(Rect(0, 0, 10, 10), sheet.Canvas(), Rect(0, 0, 10, 10));
    ASSERT_NE(PixelsOf(target.ToImage()), std::vector<uint32_t>(100, colours[3]));
    change(sheet);
    target.Canvas()->CopyRect(Rect(0, 0, 10, 10), sheet.Canvas(), Rect(0, 0, 10, 10));
    const uint32_t expected = std::string(name) == "resize" ? 0xFFFFFF : colours[3];
    EXPECT_EQ(PixelsOf(target.ToImage()), std::vector<uint32_t>(100, expected)) << name;
  }
}

TEST(Canvas, DrawingOnAPaletteBitmapUsesItsPalette) {
  const std::vector<uint32_t> colours = SheetColours();
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap plain;
  MakeFilled(plain, 4, 4, colours[5]);
  // colours[5] + 0x010101 lies far closer to colours[5] than to any other entry, since entries are
  // 0x0F0D0B apart, so the whole 4 x 4 must land as colours[5].
  plain.Canvas()->Brush()->Color = colours[5] + 0x010101;  // not in the palette: the nearest
  plain.Canvas()->FillRect(Rect(0, 0, 2, 4));
  sheet.Canvas()->CopyRect(Rect(10, 10, 14, 14), plain.Canvas(), Rect(0, 0, 4, 4));
  EXPECT_EQ(sheet.PixelFormat(), pf4bit);
  EXPECT_EQ(sheet.Palette(), colours);
  for (int y = 10; y < 14; ++y) {
    for (int x = 10; x < 14; ++x) EXPECT_EQ(PixelAt(sheet, x, y), colours[5]) << x << "," << y;
  }
}

TEST(Canvas, CopyBetweenDifferentSizesStretches) {
  TBitmap source;
  MakeUnique(source, 2, 2);
  TBitmap target;
  MakeFilled(target, 4, 4, clBlack);
  // 2 x 2 stretched onto 4 x 4 doubles each pixel: target (3,1) takes source (1,0).
  target.Canvas()->CopyRect(Rect(0, 0, 4, 4), source.Canvas(), Rect(0, 0, 2, 2));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(target, x, y), PixelAt(source, x / 2, y / 2));
  }
}

TEST(Canvas, FillRectClipsAndBrushClearDrawsNothing) {
  TBitmap bitmap;
  MakeFilled(bitmap, 6, 4, 0x102030);
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  bitmap.Canvas()->Brush()->Color = clWindow;
  // Only columns 0..2 and rows 0..1 lie on the canvas; clWindow gives white here because no
  // application exists yet.
  bitmap.Canvas()->FillRect(Rect(-5, -5, 3, 2));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(PixelAt(bitmap, x, y), x < 3 && y < 2 ? 0xFFFFFFu : 0x102030u) << x << "," << y;
    }
  }
  EXPECT_EQ(changes, 1);
  const BitmapState before = StateOf(bitmap);
  // With the clear brush, FillRect must change neither the pixels nor the OnChange count.
  bitmap.Canvas()->Brush()->Style = bsClear;
  bitmap.Canvas()->FillRect(Rect(0, 0, 6, 4));
  EXPECT_EQ(StateOf(bitmap), before);
  EXPECT_EQ(changes, 1);
}

TEST(Colours, SystemColoursFollowTheApplicationPalette) {
  // Without an application (korvane-maze) fixed colours stand in.
  EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFFu);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0u);
  EXPECT_EQ(ColorToRGB(clWindowText), 0x000000u);
  EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);

  // The offscreen platform lets the application start without a display, unless a platform was
  // already chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "toolkit_graphics_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  QPalette palette = QGuiApplication::palette();
  // Base drives clWindow and Button drives clBtnFace, as the two checks that follow show.
  palette.setColor(QPalette::Base, QColor(0x20, 0x40, 0x60));
  palette.setColor(QPalette::Button, QColor(0x21, 0x41, 0x61));
  QGuiApplication::setPalette(palette);
  EXPECT_EQ(ColorToRGB(clWindow), 0x204060u);
  EXPECT_EQ(ColorToRGB(clBtnFace), 0x214161u);

  TBitmap bitmap;
  bitmap.SetWidth(2);
  bitmap.SetHeight(2);
  bitmap.Canvas()->Brush()->Color = clWindow;
  bitmap.Canvas()->FillRect(Rect(0, 0, 2, 2));
  EXPECT_EQ(PixelsOf(bitmap.ToImage()), std::vector<uint32_t>(4, 0x204060));
}

// OnChange follows every change and nothing else (the image control repaints on it).
TEST(Bitmap, OnChangeAfterEveryChange) {
  TBitmap sheet;
  LoadSheet(sheet);
  TBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  const std::vector<uint8_t> bytes = SheetBytes();
  // The steps run in order on one bitmap, each starting from the previous state. A SetWidth to the
  // same value, a FillRect wholly outside the 20 x 20 canvas, and Draw with no graphic must fire
  // nothing.
  const std::vector<std::tuple<const char*, std::function<void()>, int>> steps = {
      {"SetWidth", [&] { bitmap.SetWidth(20); }, 1},
      {"SetWidth unchanged", [&] { bitmap.SetWidth(20); }, 0},
      {"SetHeight", [&] { bitmap.SetHeight(20); }, 1},
      {"FillRect", [&] { bitmap.Canvas()->FillRect(Rect(0, 0, 5, 5)); }, 1},
      {"FillRect outside", [&] { bitmap.Canvas()->FillRect(Rect(30, 30, 35, 35)); }, 0},
      {"CopyRect",
       [&] { bitmap.Canvas()->CopyRect(Rect(0, 0, 5, 5), sheet.Canvas(), Rect(0, 0, 5, 5)); }, 1},
      {"Draw", [&] { bitmap.Canvas()->Draw(-3, -3, &sheet); }, 1},
      {"Draw nothing", [&] { bitmap.Canvas()->Draw(0, 0, nullptr); }, 0},
      {"Assign", [&] { bitmap.Assign(&sheet); }, 1},
      {"Assign null", [&] { bitmap.Assign(nullptr); }, 1},
      {"LoadFromMemory", [&] { bitmap.LoadFromMemory(bytes.data(), bytes.size()); }, 1},
  };
  for (const auto& [name, step, expected] : steps) {
    changes = 0;
    step();
    EXPECT_EQ(changes, expected) << name;
  }
  // The last step loads the sheet's own bytes, so the bitmap must then match the sheet exactly.
  EXPECT_EQ(StateOf(bitmap), StateOf(sheet));
  bitmap.Assign(nullptr);
  EXPECT_EQ(StateOf(bitmap), BitmapState{});
}

}  // namespace

// Memory kept for large frames goes back once, when frames have shrunk to at most half the
// largest since it last went back; steady frames, small frames, and frames that shrink a little
// never give it back (each give-back costs the next large frame its page faults).
TEST(FrameMemory, GivesBackOnceFramesHaveShrunkFromALargeOne) {
  // Frame sizes are in bytes at 4 bytes per pixel: about 132 MB for k8K, 33 MB for k4K and under 2
  // MB for kSmall.
  constexpr int64_t k8K = int64_t{7680} * 4300 * 4, k4K = int64_t{3840} * 2160 * 4;
  constexpr int64_t kSmall = int64_t{800} * 600 * 4;
  struct Case {
    const char* what;
    std::vector<int64_t> frames;
    std::vector<bool> givenBack;
  };
  // k8K * 3 / 4 is more than half the largest, so nothing goes back; k8K / 2 is exactly half,
  // which counts as shrunk enough.
  const Case cases[] = {
      {"steady 8K frames", {k8K, k8K, k8K}, {false, false, false}},
      {"8K, then small twice", {k8K, kSmall, kSmall}, {false, true, false}},
      {"4K frames are not large", {k4K, kSmall}, {false, false}},
      {"8K shrinking a little, then to half", {k8K, k8K * 3 / 4, k8K / 2}, {false, false, true}},
      {"8K, small, 8K, small", {k8K, kSmall, k8K, kSmall}, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    FrameDrawn(0);  // whatever an earlier case kept goes back: each case starts afresh
    std::vector<bool> givenBack;
    for (int64_t bytes : c.frames) givenBack.push_back(FrameDrawn(bytes));
    EXPECT_EQ(givenBack, c.givenBack) << c.what;
  }
}
