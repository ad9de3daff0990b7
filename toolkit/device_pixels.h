// SPDX-License-Identifier: MIT
#pragma once

// Pixel art on screens of any scale. Qt measures widgets in logical pixels, which cover a
// fractional number of device pixels at 125 % or 150 %; a picture drawn there would come out
// with alternating line widths. Instead each picture pixel covers a square block of whole device
// pixels, the same block everywhere, and the picture is measured in those blocks.

class QColor;
class QImage;
class QPainter;
class QPoint;
class QPointF;
class QRect;

// The edge, in device pixels, of the block one picture pixel covers at a device pixel ratio:
// the ratio rounded to the nearest whole number (halves up), at least 1. So 1 and 1.25 give 1,
// 1.5 to 2.25 give 2, 3 gives 3.
int PixelScaleFor(double devicePixelRatio);

// How many whole blocks of scale device pixels a length of logical pixels covers.
int PictureExtentFor(int logicalLength, double devicePixelRatio, int scale);

// Makes the painter draw in picture pixels: each a scale × scale block of device pixels, the
// picture's origin on the device pixel nearest to the painter's logical origin.
void PaintInPicturePixels(QPainter& painter, int scale);

// The picture pixel under a point in logical pixels.
QPoint PicturePointAt(const QPointF& logical, double devicePixelRatio, int scale);

// The logical pixels that cover a rectangle of picture pixels, with one to spare on each side
// where the two do not line up.
QRect LogicalRectOf(const QRect& picture, double devicePixelRatio, int scale);

// Paints picture with each pixel as a scale × scale block of device pixels, its top-left corner
// on the device pixel nearest to the painter's logical origin, and fills the rest of exposed
// (logical) with background. No smoothing: every block is one colour.
void PaintPixelBlocks(QPainter& painter, const QRect& exposed, const QImage& picture, int scale,
                      const QColor& background);
