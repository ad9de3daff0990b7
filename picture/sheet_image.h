// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <string>

class TBitmap;
struct MazeCodes;

// A tile sheet as a Qt image: Format_Indexed8 with the sheet's palette for a palette sheet,
// Format_RGB32 otherwise.
struct SheetImage {
  QImage image;
  int tileSize = 0;
  int bitsPerPixel = 0;  // of a palette sheet's files: 1, 4 or 8; 0 for direct colour
};

// The sheet of a tile bitmap, a palette sheet with one palette index per pixel.
SheetImage MakeSheetImage(const TBitmap& tiles, int tileSize);

// The picture of the maze codes: exactly width·N × height·N pixels in the sheet's format, the
// tile of every cell copied from the sheet, white (else the palette's first colour) where a code
// has none. Throws EOutOfMemory when the image cannot be had.
QImage DrawMazeImage(const MazeCodes& maze, const SheetImage& sheet);

// Writes an image in the sheet's format to a .png or .bmp file, whole or not at all, keeping a
// palette image's palette and bits per pixel.
void WriteImageFile(const QImage& image, int bitsPerPixel, const std::string& path);
