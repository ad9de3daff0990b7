// SPDX-License-Identifier: MIT
#include "picture/picture_files.h"

#include <QBuffer>
#include <QImage>

#include "base/built_in_designs.h"
#include "base/exception.h"

#include "picture/sheet_check.h"
#include "picture/sheet_format.h"
#include "toolkit/graphics.h"

PictureSheet::PictureSheet(const TBitmap& tiles, int tileSize)
    : image_(std::make_unique<SheetImage>(MakeSheetImage(tiles, tileSize))) {}

// The pixels are saved as a BMP into a memory buffer and read back as a TBitmap, so this sheet is
// built exactly as one read from a bitmap file would be, with its pixel format and palette taken
// from that bitmap.
PictureSheet::PictureSheet(const QImage& tiles, int tileSize) {
  // Through a Windows bitmap in memory, the bitmaps' own way in.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Fails either when the buffer cannot be opened or when Qt cannot encode the pixels as BMP; in
  // both cases no sheet is made.
  if (!buffer.open(QIODevice::WriteOnly) || !tiles.save(&buffer, "BMP")) {
    throw Exception("a sheet's pixels make no bitmap");
  }
  TBitmap bitmap;
  bitmap.LoadFromMemory(reinterpret_cast<const uint8_t*>(bytes.constData()),
                        static_cast<size_t>(bytes.size()));
  image_ = std::make_unique<SheetImage>(MakeSheetImage(bitmap, tileSize));
}

PictureSheet::~PictureSheet() = default;

int PictureSheet::TileSize() const { return image_->tileSize; }

// The whole maze is drawn as one image, then written with the sheet's bitsPerPixel, so a palette
// sheet's picture keeps its palette and depth.
void PictureSheet::WritePicture(const quarn& maze, const std::string& path) const {
  WriteImageFile(DrawMazeImage(maze, *image_), image_->bitsPerPixel, path);
}

void PictureSheet::WriteSheet(const std::string& path) const {
  WriteImageFile(image_->tiles->Pixels(), image_->bitsPerPixel, path);
}

// A name found among the built-in designs is always loaded from the resources, never as a file
// path.
std::shared_ptr<const PictureSheet> LoadPictureSheet(const std::string& design, int& height) {
  TBitmap chosen;
  if (IsBuiltInSheet(design)) {
    chosen.LoadFromResourceName(design);
  } else {
    chosen.LoadFromFile(design);
  }
  TBitmap tiles;
  int tileSize = 0;
  // A false result means a tenth of the height is below 2. For example, a 6×10 bitmap gives an
  // edge of 1, so null is returned with 10 in height for the caller's message; a malformed size
  // throws from inside the call instead.
  if (!AdoptTileSheet(chosen, tiles, tileSize)) {
    height = chosen.Height();
    return nullptr;
  }
  return std::make_shared<const PictureSheet>(tiles, tileSize);
}
