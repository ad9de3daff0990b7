// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes.h"
#include "pixel_format.h"

class QImage;

// The largest bitmap made: 2^28 pixels, 1 GiB at 32 bits. A larger one is taken as running out of
// memory rather than tried.
constexpr int64_t kMaxCanvasPixels = int64_t{1} << 28;

// Colours: 0x00RRGGBB, or a system colour (top bit set) resolved from the system palette.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clBtnFace = 0x8000000F;

// The RGB value of a colour, system colours looked up in the current palette.
uint32_t ColorToRGB(TColor color);

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TBrushStyle Style = bsSolid;
  TColor Color = clWhite;
};

class TBitmap;

// Drawing on a bitmap. Every operation clips to the bitmap; copies are exact, pixel for pixel.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& owner) : owner_(owner) {}
  TBrush* Brush() { return &brush_; }
  // Fills the rectangle with the brush (nothing for bsClear).
  void FillRect(const TRect& rect);
  // Copies source's sourceRect to dest on this canvas. Both rectangles have the same size in
  // every use of the program; a copy from a palette bitmap uses its drawing-ready copy, so no
  // call converts the whole source.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
  // Draws the whole graphic with its top-left corner at (x, y); negative offsets are clipped.
  void Draw(int x, int y, const TBitmap* graphic);

 private:
  TBitmap& owner_;
  TBrush brush_;
};

// A picture in memory. A new bitmap is empty (0 x 0) in the device format (32 bits); newly
// sized areas are white (in a palette format, the palette's colour nearest to white, the first
// of equals): the one rule for pixels nothing has been drawn on. A bitmap loaded from a Windows
// bitmap keeps its pixel format and palette, and Assign copies them.
class TBitmap : public TObject {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const;
  int Height() const;
  void SetWidth(int width);
  void SetHeight(int height);
  TCanvas* Canvas() { return &canvas_; }

  TPixelFormat PixelFormat() const;
  // The colour table (0xRRGGBB) of a palette bitmap; empty for direct colour.
  std::vector<uint32_t> Palette() const;

  // Copies picture, size, pixel format and palette; null makes this bitmap empty.
  void Assign(const TBitmap* source);
  // Makes this bitmap empty with the pixel format and palette of source (null: the device
  // format), so that, sized again, it is white in them.
  void ClearToFormatOf(const TBitmap* source);

  // Windows bitmap files. Damaged or hostile files raise Exception with a clear message and
  // leave the bitmap as it was.
  void LoadFromFile(const std::string& path);
  void LoadFromMemory(const uint8_t* data, size_t size);
  // A bitmap compiled into the program under that name; an unknown name raises Exception.
  void LoadFromResourceName(const std::string& name);
  // .bmp keeps the pixel format and palette; .png is chosen by the extension. Written whole or
  // not at all (WriteFileBytes).
  void SaveToFile(const std::string& path) const;

  // The picture in 32-bit RGB, for the clipboard, the screen and tests.
  QImage ToImage() const;
  // The picture as stored, for the file encoders: Format_Indexed8 with the palette for 1-, 4-
  // and 8-bit bitmaps, Format_RGB32 otherwise; null while the bitmap is empty.
  QImage Pixels() const;

  // Called after every change of the picture (the image control repaints from it).
  std::function<void()> OnChange;

 private:
  friend class TCanvas;
  struct Data;
  void Changed();
  std::unique_ptr<Data> data_;
  TCanvas canvas_;
};
