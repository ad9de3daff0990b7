// SPDX-License-Identifier: MIT
#include "bmp_bytes.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <iterator>

namespace {

// Appends the low `bytes` bytes of value, least significant first, as the file format stores them;
// for example Put(out, 0x12345678, 2) appends 0x78 then 0x56.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Pads a row with zero bytes to a multiple of four, the row alignment the file format requires; a
// 30-byte row becomes 32.
void Pad(std::vector<uint8_t>& row) {
  while (row.size() % 4 != 0) row.push_back(0);
}

}  // namespace

// Builds the info header first, because its final size, together with the colour table, gives the
// default data offset.
std::vector<uint8_t> BuildBmp(const BmpLayout& s) {
  std::vector<uint8_t> info;
  Put(info, s.infoSize, 4);
  // The 12-byte header keeps width and height in 16 bits and has no compression, size or
  // colour-count fields.
  if (s.infoSize == 12) {
    Put(info, static_cast<uint32_t>(s.width), 2);
    Put(info, static_cast<uint32_t>(s.height), 2);
    Put(info, s.planes, 2);
    Put(info, s.bitCount, 2);
  } else {
    Put(info, static_cast<uint32_t>(s.width), 4);
    Put(info, static_cast<uint32_t>(s.height), 4);
    Put(info, s.planes, 2);
    Put(info, s.bitCount, 2);
    Put(info, s.compression, 4);
    Put(info, s.imageSize, 4);
    Put(info, 2835, 4);
    Put(info, 2835, 4);
    Put(info, s.colorsUsed, 4);
    Put(info, 0, 4);
    // Headers of 108 bytes or more hold four masks inside themselves; missing masks are written as
    // zero.
    if (s.infoSize >= 108) {
      for (size_t i = 0; i < 4; ++i) Put(info, i < s.masks.size() ? s.masks[i] : 0, 4);
    }
    while (info.size() < s.infoSize) info.push_back(0);
    // A 40-byte header takes its masks after the header, so they count in info.size() and move the
    // default data offset past them.
    if (s.infoSize == 40) {
      for (uint32_t mask : s.masks) Put(info, mask, 4);
    }
  }
  std::vector<uint8_t> table;
  // Each entry is stored blue, green, red, plus a reserved zero byte except after a 12-byte
  // header.
  for (uint32_t rgb : s.palette) {
    table.push_back(static_cast<uint8_t>(rgb));
    table.push_back(static_cast<uint8_t>(rgb >> 8));
    table.push_back(static_cast<uint8_t>(rgb >> 16));
    if (s.infoSize != 12) table.push_back(0);
  }
  // By default the pixels start right after the 14-byte file header, the info header and the
  // table.
  const uint32_t offset =
      s.dataOffset.value_or(static_cast<uint32_t>(14 + info.size() + table.size()));
  std::vector<uint8_t> out{'B', 'M'};
  Put(out, 0, 4);  // the file size, below
  Put(out, 0, 4);
  Put(out, offset, 4);
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), table.begin(), table.end());
  // An offset inside the headers is left as it is (a damaged file): the pixels follow the table.
  if (offset > out.size()) out.resize(offset, 0);
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  // An explicit fileSize can claim a size the bytes do not have, for tests of damaged files.
  const uint32_t fileSize = s.fileSize.value_or(static_cast<uint32_t>(out.size()));
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<uint8_t>(fileSize >> (8 * i));
  return out;
}

// The first pixel of a row goes in the highest bits of its byte; at 4 bits, x=1 gives bit 4, shift
// 8-4-4=0, the low nibble. Rows are taken from the last when not topDown.
std::vector<uint8_t> PackIndices(const std::vector<std::vector<int>>& rows, int bitCount,
                                 bool topDown) {
  std::vector<uint8_t> out;
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[topDown ? r : rows.size() - 1 - r];
    // A row of 60 pixels at 4 bits needs (240+7)/8 = 30 bytes, then padded to 32.
    std::vector<uint8_t> bytes((row.size() * bitCount + 7) / 8, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      const size_t bit = x * bitCount;
      bytes[bit / 8] |= static_cast<uint8_t>(row[x] << (8 - bitCount - bit % 8));
    }
    Pad(bytes);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// Pixels are written little-endian, so 0xRRGGBB becomes blue, green, red at 24 bits, plus a zero
// byte at 32.
std::vector<uint8_t> PackDirect(const std::vector<std::vector<uint32_t>>& rows, int bitCount,
                                bool topDown) {
  std::vector<uint8_t> out;
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[topDown ? r : rows.size() - 1 - r];
    std::vector<uint8_t> bytes;
    for (uint32_t rgb : row) {
      if (bitCount == 16) {
        Put(bytes, rgb, 2);  // already packed by the caller
      } else {
        Put(bytes, rgb, bitCount / 8);
      }
    }
    Pad(bytes);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

TempDir::TempDir() {
  // mkdtemp replaces the XXXXXX in place, which is why the pattern is passed as a writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "korvane_gfx_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  dir_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failing removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string path = Path(name);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // One check after the write covers both a file that could not be opened and a write that failed.
  if (!file) throw std::runtime_error("cannot write " + path);
  return path;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  // Binary mode avoids any newline translation, so the bytes come back as stored.
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>());
}
