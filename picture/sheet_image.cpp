// SPDX-License-Identifier: MIT
#include "picture/sheet_image.h"

#include <QHash>
#include <QImageWriter>
#include <cstring>
#include <vector>

#include "base/bmp_writer.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_replacement.h"
#include "picture/file_replacement_device.h"
#include "picture/palette_png.h"
#include "picture/picture_size.h"
#include "picture/tile_walk.h"
#include "toolkit/graphics.h"

namespace {

// The palette index of each colour of the table; the first where a colour repeats.
QHash<QRgb, uchar> IndicesOf(const QList<QRgb>& table) {
  QHash<QRgb, uchar> indices;
  for (int i = table.size() - 1; i >= 0; --i)
    indices[table[i] | 0xFF000000u] = static_cast<uchar>(i);
  return indices;
}

std::vector<uint8_t> BmpBytes(const QImage& indexed, int bitsPerPixel) {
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
  return EncodeBmp(picture);
}

}  // namespace

SheetImage MakeSheetImage(const TBitmap& tiles, int tileSize) {
  SheetImage sheet;
  sheet.tileSize = tileSize;
  const QImage rgb = tiles.ToImage().convertToFormat(QImage::Format_RGB32);
  const std::vector<uint32_t> palette = tiles.Palette();
  switch (tiles.PixelFormat()) {
    case pf1bit:
      sheet.bitsPerPixel = 1;
      break;
    case pf4bit:
      sheet.bitsPerPixel = 4;
      break;
    case pf8bit:
      sheet.bitsPerPixel = 8;
      break;
    default:
      sheet.image = rgb;
      return sheet;
  }
  QList<QRgb> table;
  for (uint32_t entry : palette) table.push_back(0xFF000000u | entry);
  sheet.image = QImage(rgb.size(), QImage::Format_Indexed8);
  if (sheet.image.isNull()) throw EOutOfMemory();  // also when the 32-bit copy could not be had
  sheet.image.setColorTable(table);
  // Every pixel of a palette bitmap has a colour of its palette.
  const QHash<QRgb, uchar> indices = IndicesOf(table);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* out = sheet.image.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) out[x] = indices.value(in[x] | 0xFF000000u, 0);
  }
  return sheet;
}

QImage DrawMazeImage(const MazeCodes& maze, const SheetImage& sheet) {
  const int n = sheet.tileSize;
  if (!PictureSizeAllowed(maze.width, maze.height, n)) throw EOutOfMemory();
  QImage picture(maze.width * n, maze.height * n, sheet.image.format());
  if (picture.isNull()) throw EOutOfMemory();
  const bool indexed = sheet.image.format() == QImage::Format_Indexed8;
  if (indexed) {
    picture.setColorTable(sheet.image.colorTable());
    picture.fill(
        static_cast<uint>(IndicesOf(sheet.image.colorTable()).value(qRgb(255, 255, 255), 0)));
  } else {
    picture.fill(0xFFFFFFFFu);
  }
  const size_t bytesPerPixel = indexed ? 1 : 4;
  const size_t rowBytes = static_cast<size_t>(n) * bytesPerPixel;
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  const uchar* tiles = sheet.image.constBits();
  const qsizetype tileStride = sheet.image.bytesPerLine();
  ForEachTile(maze, n, [&](int left, int top, int tileLeft, int tileTop) {
    for (int row = 0; row < n; ++row) {
      std::memcpy(bits + (top + row) * stride + left * bytesPerPixel,
                  tiles + (tileTop + row) * tileStride + tileLeft * bytesPerPixel, rowBytes);
    }
  });
  return picture;
}

void WriteImageFile(const QImage& image, int bitsPerPixel, const std::string& path) {
  const bool bmp = LowerExtension(path) == ".bmp";
  if (bmp && bitsPerPixel == 0) {
    FileReplacementDevice file(path);
    QImageWriter writer(&file.Device(), "bmp");
    if (!writer.write(image)) file.Fail(writer.errorString().toStdString());
    file.Commit();
    return;
  }
  // Qt writes palette pictures with 8 bits a pixel, and no PNG with a side above a million
  // pixels; these encoders keep 1 and 4 bits and take any side PNG allows.
  const std::vector<uint8_t> bytes = bmp                ? BmpBytes(image, bitsPerPixel)
                                     : bitsPerPixel > 0 ? EncodePalettePng(image, bitsPerPixel)
                                                        : EncodeRgbPng(image);
  WriteWholeFile(path, bytes.data(), bytes.size());
}
