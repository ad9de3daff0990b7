#pragma once

#include <string>

#include "base/bmp_writer.h"

// MAINICON: the two characters of 迷路 as light-blue corridors on dark blue, 32 × 32 pixels in
// 16 colours.
IndexedPicture DrawIcon();

// The same picture as an X pixmap (XPM), the text format desktop icon themes accept.
std::string IconAsXpm(const IndexedPicture& icon);
