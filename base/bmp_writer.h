// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A palette picture as Windows bitmap files store it: one palette index per pixel.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 8;           // 1, 4 or 8
  std::vector<uint32_t> palette;  // 0xRRGGBB, at most 2^bitsPerPixel entries
  std::vector<uint8_t> pixels;    // width * height indices, row by row from the top
};

// Packs width palette indices into bytes of bitsPerPixel (1, 4 or 8) bits a pixel, the leftmost
// pixel in the highest bits, as Windows bitmap and PNG files both store them: writes
// (width * bitsPerPixel + 7) / 8 bytes to out, the unused low bits of the last one zero.
void PackIndices(const uint8_t* indices, int width, int bitsPerPixel, uint8_t* out);

// Encodes an uncompressed bottom-up Windows bitmap file (BITMAPINFOHEADER) whose colour table
// holds exactly the picture's palette entries. Throws Exception when the picture is inconsistent.
std::vector<uint8_t> EncodeBmp(const IndexedPicture& picture);

// Writes bytes to a file whole or not at all (WriteWholeFile); throws Exception with a message
// naming the file on failure.
void WriteFileBytes(const std::string& path, const void* data, std::size_t size);
inline void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  WriteFileBytes(path, bytes.data(), bytes.size());
}
