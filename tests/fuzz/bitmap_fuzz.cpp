// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes as a Windows bitmap file, offered as a tile sheet the way
// the window does it (load, check the size, Assign into the window's own bitmap) and then drawn
// from: the maze picture, copies into palette and direct-colour bitmaps and copies within one
// bitmap, so that CopyRect meets every format the loader lets through.
//
// Expected: Exception from the loader and from the sheet check, with a message, leaving the
// bitmap as it was. Everything else is a finding: a crash or sanitizer report, a leak, an
// exception while drawing from an accepted sheet, or a picture that is not pixel for pixel what
// the sheet holds.
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "model/quarn.h"
#include "picture/maze_picture.h"
#include "picture/sheet_check.h"
#include "toolkit/graphics.h"

namespace {

// KORVANE_FUZZ_VERBOSE=1 prints what became of each input, for looking at seeds and findings.
void Note(const std::string& what) {
  static const bool verbose = std::getenv("KORVANE_FUZZ_VERBOSE") != nullptr;
  if (verbose) std::fprintf(stderr, "bitmap_fuzz: %s\n", what.c_str());
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bitmap_fuzz: %s\n", what.c_str());
  std::abort();
}

// A 1 x 1 black-and-white bitmap file: grown to a sheet's size, a palette destination whose
// colours differ from the sheet's.
std::vector<uint8_t>& BlackAndWhiteFile() {
  static std::vector<uint8_t> bytes = [] {
    IndexedPicture picture;
    picture.width = 1;
    picture.height = 1;
    picture.bitsPerPixel = 1;
    picture.palette = {0x000000, 0xFFFFFF};
    picture.pixels = {0};
    return EncodeBmp(picture);
  }();
  return bytes;
}

void CheckLoaded(const TBitmap& bitmap) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0) Fail("loaded an empty picture");
  size_t maxColors = 0;
  switch (bitmap.PixelFormat()) {
    case pf1bit:
      maxColors = 2;
      break;
    case pf4bit:
      maxColors = 16;
      break;
    case pf8bit:
      maxColors = 256;
      break;
    case pf15bit:
    case pf16bit:
    case pf24bit:
    case pf32bit:
      break;
    default:
      Fail("loaded bitmap in the device format");
  }
  const size_t colors = bitmap.Palette().size();
  if (maxColors != 0 && (colors == 0 || colors > maxColors)) Fail("palette of the wrong size");
  if (maxColors == 0 && colors != 0) Fail("direct-colour bitmap with a palette");
  const QImage image = bitmap.ToImage();
  if (image.width() != bitmap.Width() || image.height() != bitmap.Height() ||
      image.format() != QImage::Format_RGB32) {
    Fail("drawing copy does not match the bitmap");
  }
}

void Expect(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// Draws from an accepted sheet of tile edge n as the window and the clipboard do, and checks
// every copy against the sheet's own pixels.
void DrawFromSheet(const TBitmap& sheet, int n) {
  TBitmap tiles;  // the window's `tiles`: a copy, so the caller's bitmap may go at once
  tiles.Assign(&sheet);
  Expect(tiles.Width() == sheet.Width() && tiles.Height() == sheet.Height() &&
             tiles.PixelFormat() == sheet.PixelFormat() && tiles.Palette() == sheet.Palette(),
         "Assign did not copy size, format and palette");
  const QImage original = sheet.ToImage();
  const int w = original.width(), h = original.height();
  const TRect all = Rect(0, 0, w, h);

  // Six columns of ten rows holding every code once: the picture is the sheet itself.
  quarn maze(6, 10);
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 10; ++y) maze.Set(x, y, static_cast<int8_t>(x * 10 + y + 1));
  }
  const std::unique_ptr<TBitmap> picture = MakeMazePicture(maze, tiles, n);
  Expect(picture->ToImage() == original, "maze picture differs from the sheet");

  // Palette to the same palette, into a bitmap that shares the sheet's pixels until written.
  TBitmap shared;
  shared.Assign(&tiles);
  RenderMaze(maze, tiles, n, shared.Canvas());
  Expect(shared.ToImage() == original, "drawing into an Assign copy changed it");
  Expect(tiles.ToImage() == original && sheet.ToImage() == original,
         "drawing into an Assign copy changed the source");

  // Direct colour back into the sheet's format: every colour is one of the sheet's own.
  TBitmap mapped;
  mapped.Assign(&tiles);
  mapped.Canvas()->CopyRect(all, picture->Canvas(), all);
  Expect(mapped.ToImage() == original, "copy into the sheet's format changed colours");

  // Another palette: every pixel becomes one of its two colours.
  TBitmap blackAndWhite;
  blackAndWhite.LoadFromMemory(BlackAndWhiteFile().data(), BlackAndWhiteFile().size());
  blackAndWhite.SetWidth(w);
  blackAndWhite.SetHeight(h);
  blackAndWhite.Canvas()->CopyRect(all, tiles.Canvas(), all);
  const QImage bw = blackAndWhite.ToImage();
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(bw.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb rgb = line[x] & 0xFFFFFFu;
      if (rgb != 0 && rgb != 0xFFFFFFu) Fail("copy into another palette left a foreign colour");
    }
  }

  // Overlapping copies within one bitmap: down and right in direct colour, up and left in the
  // palette copy.
  if (w > 1 && h > 1) {
    picture->Canvas()->CopyRect(Rect(1, 1, w, h), picture->Canvas(), Rect(0, 0, w - 1, h - 1));
    Expect(picture->ToImage().copy(1, 1, w - 1, h - 1) == original.copy(0, 0, w - 1, h - 1),
           "overlapping copy down and right is not exact");
    shared.Canvas()->CopyRect(Rect(0, 0, w - 1, h - 1), shared.Canvas(), Rect(1, 1, w, h));
    Expect(shared.ToImage().copy(0, 0, w - 1, h - 1) == original.copy(1, 1, w - 1, h - 1),
           "overlapping copy up and left is not exact");
  }

  // The board: wider than the picture on one axis, narrower on the other.
  TBitmap board;
  ComposeBoard(board, w / 2 + 1, h + 3, *picture);
  Expect(board.Width() == w / 2 + 1 && board.Height() == h + 3, "board of the wrong size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBitmap sheet;
  sheet.SetWidth(3);  // a refused file must leave this as it was
  sheet.SetHeight(2);
  try {
    sheet.LoadFromMemory(data, size);
  } catch (const Exception& e) {
    Note("refused: " + e.Message());
    if (e.Message().empty()) Fail("refusal without a message");
    if (sheet.Width() != 3 || sheet.Height() != 2 || sheet.PixelFormat() != pfDevice) {
      Fail("a refused file changed the bitmap");
    }
    return 0;
  }
  CheckLoaded(sheet);
  int n = 0;
  try {
    n = TileSheetEdge(sheet.Width(), sheet.Height());
  } catch (const Exception&) {
    Note("not a sheet: " + std::to_string(sheet.Width()) + "x" + std::to_string(sheet.Height()));
    return 0;  // the window shows the message and keeps its design
  }
  Note("sheet of edge " + std::to_string(n) + ", format " + std::to_string(sheet.PixelFormat()));
  if (n == 0) return 0;  // too small: ignored
  try {
    DrawFromSheet(sheet, n);
  } catch (const std::exception& e) {
    Fail(std::string("drawing from an accepted sheet raised ") + e.what());
  }
  return 0;
}
