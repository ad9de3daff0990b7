// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRgb>

// The index of the palette entry closest to rgb, the first one where several are as close (an
// exact match when there is one); 0 for an empty palette.
uchar NearestIndex(const QList<QRgb>& palette, QRgb rgb);
