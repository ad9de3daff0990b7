// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <memory>
#include <string>

class TBitmap;
class quarn;
struct MazeCodes;

// A tile sheet made ready for picture files and books: the sheet's own bitmap, its pixel
// format and palette kept.
struct SheetImage {
  std::unique_ptr<TBitmap> tiles;  // a copy of the sheet; drawing from it only reads it
  int tileSize = 0;
  int bitsPerPixel = 0;  // of a palette sheet's files: 1, 4 or 8; 0 for direct colour
};

// The sheet of a tile bitmap.
SheetImage MakeSheetImage(const TBitmap& tiles, int tileSize);

// The sheet's pixels, in its own format and palette, for those who read its colours.
QImage SheetPixels(const SheetImage& sheet);

// The maze's picture (MakeMazePicture) in the sheet's own format: Format_Indexed8 with the
// sheet's palette for a palette sheet, Format_RGB32 otherwise. Throws EOutOfMemory when the
// picture cannot be had.
QImage DrawMazeImage(const quarn& maze, const SheetImage& sheet);
QImage DrawMazeImage(const MazeCodes& maze, const SheetImage& sheet);

// Writes an image in the sheet's format to a .png or .bmp file, whole or not at all, keeping a
// palette image's palette and bits per pixel.
void WriteImageFile(const QImage& image, int bitsPerPixel, const std::string& path);
