// SPDX-License-Identifier: MIT
// korvane-icon-png ICON.bmp SIZE ICON.png: the art program's icon as a PNG of SIZE x SIZE pixels
// for icon themes and the window. Every pixel becomes a square block (nearest neighbour), so the
// enlargements stay as sharp as the pixel art; a smaller size keeps every other pixel.
#include <cstdio>
#include <string>

#include "base/exception.h"
#include "toolkit/graphics.h"

namespace {

bool ParseSize(const char* text, int& size) {
  try {
    size_t end = 0;
    size = std::stoi(text, &end);
    return text[end] == '\0' && size > 0 && size <= 1024;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 4 || !ParseSize(argv[2], size)) {
    std::fprintf(stderr, "usage: korvane-icon-png ICON.bmp SIZE ICON.png\n");
    return 2;
  }
  try {
    TBitmap icon;
    icon.LoadFromFile(argv[1]);
    TBitmap scaled;
    scaled.SetWidth(size);
    scaled.SetHeight(size);
    scaled.Canvas()->CopyRect(TRect{0, 0, size, size}, icon.Canvas(),
                              TRect{0, 0, icon.Width(), icon.Height()});
    scaled.SaveToFile(argv[3]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "korvane-icon-png: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
