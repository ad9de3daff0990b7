// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

// Encodes a Format_Indexed8 picture as a palette PNG of 1, 4 or 8 bits per pixel with its colour
// table as the palette (at most 2^bits entries). Qt's own PNG writer always uses 8 bits but for a
// two-colour bitmap. Throws EOutOfMemory when libpng cannot have its memory.
std::vector<uint8_t> EncodePalettePng(const QImage& indexed, int bitsPerPixel);
