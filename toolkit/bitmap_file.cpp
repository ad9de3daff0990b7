// SPDX-License-Identifier: MIT
// Saving a bitmap: .bmp keeps a palette bitmap's depth and palette, the rest goes through Qt's
// writers. Every file is written whole or not at all.
#include "bitmap_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>

#include "base/exception.h"
#include "base/file_name.h"
#include "graphics.h"

IndexedPicture IndexedPictureOf(const QImage& indexed, int bitsPerPixel) {
  IndexedPicture picture;
  picture.width = indexed.width();
  picture.height = indexed.height();
  picture.bitsPerPixel = bitsPerPixel;
  for (QRgb entry : indexed.colorTable()) picture.palette.push_back(entry & 0xFFFFFFu);
  picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * picture.width,
                indexed.constScanLine(y), static_cast<size_t>(picture.width));
  }
  return picture;
}

void TBitmap::SaveToFile(const std::string& path) const {
  const std::string extension = LowerExtension(path);
  if (extension != ".bmp" && extension != ".png") {
    throw Exception("ファイル " + path +
                    " の形式には対応していません (.bmp か .png を指定してください)。");
  }
  const QImage pixels = Pixels();
  if (pixels.isNull()) throw Exception("空のビットマップは保存できません。");
  const int paletteBits = PaletteBits(PixelFormat());
  if (extension == ".bmp" && paletteBits != 0) {
    WriteFileBytes(path, EncodeBmp(IndexedPictureOf(pixels, paletteBits)));
    return;
  }
  // Qt writes a 32-bit picture as a 24-bit .bmp, and a palette picture as a palette .png.
  QByteArray content;
  QBuffer buffer(&content);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, extension == ".bmp" ? "bmp" : "png");
  if (!writer.write(pixels)) throw Exception("ファイル " + path + " に書き込めません。");
  WriteFileBytes(path, content.constData(), static_cast<std::size_t>(content.size()));
}
