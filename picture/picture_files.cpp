// SPDX-License-Identifier: MIT
#include "picture/picture_files.h"

#include "picture/sheet_format.h"
#include "toolkit/graphics.h"

PictureSheet::PictureSheet(const TBitmap& tiles, int tileSize)
    : image_(std::make_unique<SheetImage>(MakeSheetImage(tiles, tileSize))) {}

PictureSheet::~PictureSheet() = default;

int PictureSheet::TileSize() const { return image_->tileSize; }

void PictureSheet::WritePicture(const quarn& maze, const std::string& path) const {
  WriteImageFile(DrawMazeImage(maze, *image_), image_->bitsPerPixel, path);
}

void PictureSheet::WriteSheet(const std::string& path) const {
  WriteImageFile(image_->tiles->Pixels(), image_->bitsPerPixel, path);
}
