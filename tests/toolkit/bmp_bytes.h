// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds Windows bitmap files byte by byte, so that tests can make any header, colour table or
// pixel data, damaged ones included, without binary fixtures.
struct BmpLayout {
  uint32_t infoSize = 40;  // 12, 40, 108 or 124 (or anything, to test refusals)
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 1;
  uint16_t bitCount = 8;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB, written as stored entries (3 bytes for infoSize 12)
  std::vector<uint32_t> masks;    // red, green, blue (, alpha): after a 40-byte header, else inside
  std::vector<uint8_t> pixels;    // written as they are at the data offset
  std::optional<uint32_t> dataOffset;  // default: right after the colour table
  std::optional<uint32_t> fileSize;    // default: the real size
};

std::vector<uint8_t> BuildBmp(const BmpLayout& layout);

// Packs palette indices (rows from the top) into padded rows of a file, bottom-up unless
// topDown.
std::vector<uint8_t> PackIndices(const std::vector<std::vector<int>>& rows, int bitCount,
                                 bool topDown = false);

// Packs 0xRRGGBB pixels (rows from the top) into padded bottom-up rows of 24 or 32 bits, or 16
// bits with the given 5/6-bit packing (masks red, green, blue).
std::vector<uint8_t> PackDirect(const std::vector<std::vector<uint32_t>>& rows, int bitCount,
                                bool topDown = false);

// A temporary folder of the test's own, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Writes bytes to a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::string dir_;
};

// The content of a file.
std::vector<uint8_t> ReadBytes(const std::string& path);
