// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The whole number by which each pixel of a picture `pixels` wide, placed `millimetres` wide,
// is enlarged so that it prints at `ppi` pixels an inch or more; at least 1.
int BlockFactor(double pixels, double millimetres, double ppi);

// Each pixel of an Indexed8 or RGB32 picture as a block of factor x factor pixels of the same
// colour (nearest neighbour, nothing blended), in its format and with its colour table. Throws
// EOutOfMemory when the picture cannot be had.
QImage EnlargeByBlocks(const QImage& picture, int factor);

// A picture whose colours are black and white only, as Format_Mono with the same two colours
// (Qt's PDF writer embeds those at one bit a pixel, everything else as 24-bit colour); any other
// picture as it is.
QImage InFewestBits(const QImage& picture);
