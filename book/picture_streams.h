// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "picture/maze_codes.h"

struct SheetImage;

// The colours of a sheet's pictures in the fewest bits a pixel that hold them: the distinct
// colours its tiles use; or, when they are all grays that the levels of those bits hold (black
// and white, or a GraySheet's grays), those levels from black to white (a gray image then).
struct PicturePalette {
  std::vector<QRgb> colours;  // empty for more than 256 colours: the pictures in 24-bit colour
  int bits = 8;               // a pixel: 1, 2, 4 or 8; 24 without colours
  bool gray = false;          // colours are the bits' gray levels, black first
  std::array<uint8_t, 256> ofIndex{};  // an Indexed8 picture's index -> a colour
  std::array<bool, 256> known{};       // the indices the sheet uses
};

PicturePalette PaletteOf(const SheetImage& sheet);

// The fewest bits a pixel (1, 2, 4 or 8) that hold this many colours, up to 256.
int BitsFor(size_t colours);

// The pictures of a book's mazes as PDF image streams: each enlarged by whole blocks, at the
// palette's bits a pixel, rows filtered as PNG does (a block's repeated rows cost next to nothing)
// and compressed with Flate (one bit a pixel without the predictor). They are made while the pages are painted and wait in an unnamed
// temporary file until the book is finished, so that memory stays flat in the count of pictures
// and in their size: a picture is read a band of rows at a time and its enlarged rows go to the
// compressor one by one. Buffers are kept from one picture to the next.
class PictureStreams {
 public:
  struct Stream {
    uint64_t offset = 0;  // in the temporary file
    uint64_t length = 0;
    int width = 0;  // in pixels, as enlarged
    int height = 0;
  };

  // Throws Exception when no temporary file can be made.
  explicit PictureStreams(const SheetImage& sheet);
  ~PictureStreams();
  PictureStreams(const PictureStreams&) = delete;
  PictureStreams& operator=(const PictureStreams&) = delete;

  // Adds the picture of the maze's codes, each pixel a block of factor x factor; returns its
  // number, from 0. Throws Exception when the temporary file cannot be written, EOutOfMemory.
  int Add(const MazeCodes& maze, int factor);

  const PicturePalette& Palette() const { return palette_; }
  const Stream& At(int n) const { return streams_.at(static_cast<size_t>(n)); }
  size_t Count() const { return streams_.size(); }
  // Passes stream n's bytes to `out` in pieces. Throws Exception when they cannot be read.
  void Read(int n, const std::function<void(const unsigned char*, size_t)>& out);

 private:
  class Compressor;
  void Append(const unsigned char* data, size_t size);

  const SheetImage& sheet_;
  const PicturePalette palette_;
  FILE* file_ = nullptr;
  uint64_t written_ = 0;
  std::vector<Stream> streams_;
  std::vector<unsigned char> row_;       // an enlarged row, packed
  std::vector<unsigned char> filtered_;  // the row as the predictor gives it
  std::vector<unsigned char> repeated_;  // a row that repeats the one above
  std::vector<unsigned char> readPiece_;
  std::unique_ptr<Compressor> compressor_;
};

// How a stream of the palette's pictures, `columns` wide, is to be read: through the PNG
// predictor or not, and the predictor's parameters.
struct PredictorParameters {
  bool predictor;
  int colors;
  int bitsPerComponent;
  int columns;
};
PredictorParameters PredictorOf(const PicturePalette& palette, int columns);
