// SPDX-License-Identifier: MIT
#include "picture/palette_png.h"

#include <png.h>

#include <csetjmp>

#include "base/bmp_writer.h"
#include "base/exception.h"

namespace {

struct Output {
  std::vector<uint8_t>* bytes;
  bool failed = false;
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

// Errors jump back to WriteRows without a word; warnings are not the reader's business.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// libpng reports errors by a jump back to here, so nothing with a destructor lives in this
// function: its callers own the structures, the palette and the row.
bool WriteRows(png_structp png, png_infop info, const QImage& indexed, int bits, png_colorp palette,
               int entries, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(indexed.width()),
               static_cast<png_uint_32>(indexed.height()), bits, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, entries);
  png_write_info(png, info);
  for (int y = 0; y < indexed.height(); ++y) {
    PackIndices(indexed.constScanLine(y), indexed.width(), bits, row);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(const QImage& indexed, int bitsPerPixel) {
  std::vector<uint8_t> bytes;
  Output output{&bytes};
  std::vector<png_color> palette;
  for (QRgb entry : indexed.colorTable()) {
    palette.push_back({static_cast<png_byte>(qRed(entry)), static_cast<png_byte>(qGreen(entry)),
                       static_cast<png_byte>(qBlue(entry))});
  }
  const int perByte = 8 / bitsPerPixel;
  std::vector<png_byte> row(static_cast<size_t>((indexed.width() + perByte - 1) / perByte));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &output, Append, Flush);
    written = WriteRows(png, info, indexed, bitsPerPixel, palette.data(),
                        static_cast<int>(palette.size()), row.data());
  }
  png_destroy_write_struct(&png, &info);
  if (!written) throw EOutOfMemory();
  return bytes;
}
