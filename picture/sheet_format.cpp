// SPDX-License-Identifier: MIT
#include "picture/sheet_format.h"

#include <QImageWriter>
#include <vector>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_replacement.h"
#include "picture/file_replacement_device.h"
#include "picture/maze_picture.h"
#include "picture/palette_png.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/graphics.h"

// The tiles are copied, so the sheet owns its own bitmap whatever becomes of the caller's.
// bitsPerPixel comes from the bitmap's pixel format and decides how files are written later.
SheetImage MakeSheetImage(const TBitmap& tiles, int tileSize) {
  SheetImage sheet;
  sheet.tiles = std::make_unique<TBitmap>();
  sheet.tiles->Assign(&tiles);
  sheet.tileSize = tileSize;
  sheet.bitsPerPixel = PaletteBits(tiles.PixelFormat());
  return sheet;
}

QImage SheetPixels(const SheetImage& sheet) { return sheet.tiles->Pixels(); }

QImage DrawMazeImage(const quarn& maze, const SheetImage& sheet) {
  return MakeMazePicture(maze, *sheet.tiles, sheet.tileSize, PictureColours::Sheet)->Pixels();
}

// Takes a band of maze codes instead of the whole maze, as the book draws its pictures band by
// band.
QImage DrawMazeImage(const MazeCodes& maze, const SheetImage& sheet) {
  return MakeMazePicture(maze, *sheet.tiles, sheet.tileSize, PictureColours::Sheet)->Pixels();
}

void WriteImageFile(const QImage& image, int bitsPerPixel, const std::string& path) {
  const bool bmp = LowerExtension(path) == ".bmp";
  // Only a direct-colour BMP goes through Qt's writer. It writes into a replacement device that is
  // committed after a successful write; a failure passes Qt's reason to Fail instead.
  if (bmp && bitsPerPixel == 0) {
    FileReplacementDevice file(path);
    QImageWriter writer(&file.Device(), "bmp");
    if (!writer.write(image)) file.Fail(writer.errorString().toStdString());
    file.Commit();
    return;
  }
  // Qt writes palette pictures with 8 bits a pixel, and no PNG with a side above a million
  // pixels; these encoders keep 1 and 4 bits and take any side PNG allows.
  const std::vector<uint8_t> bytes = bmp ? EncodeBmp(IndexedPictureOf(image, bitsPerPixel))
                                     : bitsPerPixel > 0 ? EncodePalettePng(image, bitsPerPixel)
                                                        : EncodeRgbPng(image);
  WriteWholeFile(path, bytes.data(), bytes.size());
}
