// SPDX-License-Identifier: MIT
#pragma once

// How a bitmap stores its pixels: the device format (32 bits), a palette of 2, 16 or 256
// colours, or direct colour of 15 to 32 bits.
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

// The bits per pixel of a palette format's files: 1, 4 or 8; 0 for direct colour.
constexpr int PaletteBits(TPixelFormat format) {
  return format == pf1bit ? 1 : format == pf4bit ? 4 : format == pf8bit ? 8 : 0;
}

// The palette format of files of 1, 4 or 8 bits per pixel.
constexpr TPixelFormat PaletteFormat(int bits) {
  return bits == 1 ? pf1bit : bits == 4 ? pf4bit : pf8bit;
}
