// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

class QImage;
class quarn;
class TBitmap;
struct SheetImage;

// A tile sheet made ready for picture files and books. A palette sheet keeps its palette and its
// depth (1, 4 or 8 bits), and its pictures hold one palette index per pixel; any other sheet
// draws in 24-bit colour.
class PictureSheet {
 public:
  PictureSheet(const TBitmap& tiles, int tileSize);
  // A sheet of these pixels (Format_Indexed8 keeps its colour table), as the bitmap of a file
  // would be. Throws Exception when they make no bitmap, EOutOfMemory.
  PictureSheet(const QImage& tiles, int tileSize);
  ~PictureSheet();
  PictureSheet(const PictureSheet&) = delete;
  PictureSheet& operator=(const PictureSheet&) = delete;

  int TileSize() const;
  const SheetImage& Image() const { return *image_; }

  // Writes the maze's picture, the same pixels as the window's copy, to a .png or .bmp file,
  // whole or not at all. Throws Exception naming the file and the reason.
  void WritePicture(const quarn& maze, const std::string& path) const;
  // Writes the sheet itself the same way.
  void WriteSheet(const std::string& path) const;

 private:
  std::unique_ptr<SheetImage> image_;
};

// A design's tile sheet: a built-in design by its name, else the bitmap file at that path; null
// when the bitmap is too small to be a sheet, with its height in `height`. Throws Exception with
// the reader's reason when the file cannot be read or holds no bitmap, or EOutOfMemory.
std::shared_ptr<const PictureSheet> LoadPictureSheet(const std::string& design, int& height);
