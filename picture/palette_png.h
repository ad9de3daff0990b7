// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

// Encodes a Format_Indexed8 picture as a palette PNG of 1, 4 or 8 bits per pixel with its colour
// table as the palette (at most 2^bits entries). Qt's own PNG writer always uses 8 bits but for a
// two-colour bitmap.
// Any side up to the format's 2^31 - 1 pixels is written (Qt's writer stops at a million).
// Throws EOutOfMemory when libpng cannot have its memory, Exception with libpng's reason for any
// other failure; libpng itself prints nothing.
std::vector<uint8_t> EncodePalettePng(const QImage& indexed, int bitsPerPixel);
// The same for a Format_RGB32 picture, as a PNG of 8 bits per colour channel.
std::vector<uint8_t> EncodeRgbPng(const QImage& rgb);
