// SPDX-License-Identifier: MIT
#include "picture/palette_png.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "base/bmp_writer.h"
#include "base/exception.h"

namespace {

// The longest side PNG allows.
constexpr png_uint_32 kLargestSide = 0x7FFFFFFF;

struct Output {
  std::vector<uint8_t>* bytes;
  bool failed = false;  // the output could not grow
  std::string error;    // libpng's reason for giving up
};

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<Output*>(png_get_io_ptr(png));
  try {
    output->bytes->insert(output->bytes->end(), data, data + length);
  } catch (...) {
    output->failed = true;
  }
  if (output->failed) png_error(png, "out of memory");
}

void Flush(png_structp) {}

// Errors jump back to WriteRows with their reason kept for the caller; warnings are not the
// reader's business.
[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  static_cast<Output*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}
void Ignore(png_structp, png_const_charp) {}

// Packs one row of the picture as the PNG stores it: palette indices at bits each, leftmost
// pixel in the highest bits; or, without a palette, red, green and blue bytes.
void PackRow(const QImage& picture, int y, int bits, bool palette, png_bytep row) {
  if (!palette) {
    const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      row[3 * x] = static_cast<png_byte>(qRed(in[x]));
      row[3 * x + 1] = static_cast<png_byte>(qGreen(in[x]));
      row[3 * x + 2] = static_cast<png_byte>(qBlue(in[x]));
    }
    return;
  }
  PackIndices(picture.constScanLine(y), picture.width(), bits, row);
}

// libpng reports errors by a jump back to here, so nothing with a destructor lives in this
// function: its callers own the structures, the palette and the row.
bool WriteRows(png_structp png, png_infop info, const QImage& picture, int bits, png_colorp palette,
               int entries, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  // libpng's default limit of a million pixels a side guards its readers; PNG allows more.
  png_set_user_limits(png, kLargestSide, kLargestSide);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
               static_cast<png_uint_32>(picture.height()), bits,
               palette != nullptr ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette != nullptr) png_set_PLTE(png, info, palette, entries);
  png_write_info(png, info);
  for (int y = 0; y < picture.height(); ++y) {
    PackRow(picture, y, bits, palette != nullptr, row);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

// bits is per pixel with a palette, per channel without.
std::vector<uint8_t> Encode(const QImage& picture, int bits, std::vector<png_color> palette) {
  std::vector<uint8_t> bytes;
  Output output{&bytes, false, {}};
  const bool indexed = !palette.empty();
  const std::size_t width = static_cast<std::size_t>(picture.width());
  std::vector<png_byte> row(indexed ? (width * static_cast<std::size_t>(bits) + 7) / 8 : width * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, Fail, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool made = info != nullptr;
  bool written = false;
  if (made) {
    png_set_write_fn(png, &output, Append, Flush);
    written = WriteRows(png, info, picture, bits, indexed ? palette.data() : nullptr,
                        static_cast<int>(palette.size()), row.data());
  }
  png_destroy_write_struct(&png, &info);
  if (written) return bytes;
  // libpng says "memory" in each of its messages about memory it could not have.
  if (!made || output.failed || output.error.find("memory") != std::string::npos) {
    throw EOutOfMemory();
  }
  throw Exception("the PNG encoder failed: " + output.error);
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(const QImage& indexed, int bitsPerPixel) {
  std::vector<png_color> palette;
  for (QRgb entry : indexed.colorTable()) {
    palette.push_back({static_cast<png_byte>(qRed(entry)), static_cast<png_byte>(qGreen(entry)),
                       static_cast<png_byte>(qBlue(entry))});
  }
  return Encode(indexed, bitsPerPixel, std::move(palette));
}

std::vector<uint8_t> EncodeRgbPng(const QImage& rgb) { return Encode(rgb, 8, {}); }
