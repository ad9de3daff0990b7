// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "base/bmp_writer.h"

// A Format_Indexed8 image as the bitmap file encoder takes it: its colour table and one index
// per pixel, to be written with bitsPerPixel (1, 4 or 8) bits a pixel.
IndexedPicture IndexedPictureOf(const QImage& indexed, int bitsPerPixel);
