// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "pixel_format.h"

// The largest picture the loader accepts (an 8K screen fits): its 32-bit copy takes 128 MiB,
// the most Qt's own image readers allocate by default.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 25;

// A Windows bitmap file, decoded after every header field, the colour table and the pixel data
// have been checked against each other and against the file's size.
struct LoadedBitmap {
  // Format_Indexed8 holding exactly the file's colour table for 1-, 4- and 8-bit files (RLE
  // included); Format_RGB32 (opaque) for 16-, 24- and 32-bit files.
  QImage image;
  TPixelFormat pixelFormat = pfDevice;
};

// Decodes the bytes of a .bmp file. Damaged or unsupported files raise Exception with a message
// naming what is wrong; nothing is decoded from a file that fails a check.
LoadedBitmap ReadWindowsBitmap(const uint8_t* data, size_t size);

// The whole content of a file; raises Exception("ファイル PATH を開けません (REASON)。") with the
// system's reason when it cannot be read (a pipe or a device is refused without reading, so
// neither waits nor reads forever), and refuses files far larger than any picture the loader
// accepts.
std::vector<uint8_t> ReadBitmapFileBytes(const std::string& path);
