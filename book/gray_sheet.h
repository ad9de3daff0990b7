// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <memory>
#include <vector>

class PictureSheet;

// A design in grays for black-and-white printing, its contrast kept: the design's colours,
// ordered from dark to light by their luma (0.299 R + 0.587 G + 0.114 B, equal lumas by the
// colour's value), take grays evenly spaced from black to white on the levels of the fewest bits
// that hold them (1, 2, 4 or 8 bits a pixel: 2 colours are black and white, 3 are 0, 170 and 255,
// 5 are 0, 68, 136, 187 and 255), so that no two colours meet as one gray and the route, the
// walls and the floor keep their order of lightness. A design of more than 256 colours takes
// each colour's luma.

// The gray of each of these distinct colours, in their order.
std::vector<int> GraysOf(const std::vector<QRgb>& colours);

// The design's sheet with its colours made grays: an 8-bit palette sheet of the same tiles.
// Throws EOutOfMemory.
std::unique_ptr<PictureSheet> GraySheet(const PictureSheet& design);
