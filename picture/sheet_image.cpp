// SPDX-License-Identifier: MIT
#include "picture/sheet_image.h"

#include <QImageWriter>
#include <vector>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "picture/maze_picture.h"
#include "picture/palette_png.h"
#include "picture/whole_file.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/graphics.h"

// The bitmap is copied and its depth taken from its pixel format, so a palette sheet's files keep
// 1, 4 or 8 bits.
SheetImage MakeSheetImage(const TBitmap& tiles, int tileSize) {
  SheetImage sheet;
  sheet.tiles = std::make_unique<TBitmap>();
  sheet.tiles->Assign(&tiles);
  sheet.tileSize = tileSize;
  sheet.bitsPerPixel = PaletteBits(tiles.PixelFormat());
  return sheet;
}

QImage DrawMazeImage(const MazeCodes& maze, const SheetImage& sheet) {
  return MakeMazePicture(maze, *sheet.tiles, sheet.tileSize, PictureColours::Sheet)->Pixels();
}

void WriteImageFile(const QImage& image, int bitsPerPixel, const std::string& path) {
  const bool bmp = LowerExtension(path) == ".bmp";
  // The file is opened before encoding, and only Commit at the end puts it in place; any throw
  // before that leaves no file.
  WholeFile file(path);
  // A palette picture goes to the own encoders, whose bytes are then written to the device in one
  // piece.
  if (bitsPerPixel > 0) {
    // Qt writes palette pictures with 8 bits a pixel; these encoders keep 1 and 4.
    const std::vector<uint8_t> bytes = bmp ? EncodeBmp(IndexedPictureOf(image, bitsPerPixel))
                                           : EncodePalettePng(image, bitsPerPixel);
    const qint64 size = static_cast<qint64>(bytes.size());
    // The count is compared with the full size, so a partial write also counts as a failure.
    if (file.Device().write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
      throw EOutOfMemory();  // the file's content is gathered in memory
    }
  } else {
    // Direct colour goes through Qt's writer, BMP or PNG by the extension; its reason goes to
    // Fail.
    QImageWriter writer(&file.Device(), bmp ? "bmp" : "png");
    if (!writer.write(image)) file.Fail(writer.errorString().toStdString());
  }
  file.Commit();
}
