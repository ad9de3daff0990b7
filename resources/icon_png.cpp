// SPDX-License-Identifier: MIT
// korvane-icon-png SIZE ICON.png DRAWING.bmp...: the program's icon as a PNG of SIZE x SIZE pixels
// for icon themes and the window, from the art program's drawings of it (32 x 32 and 16 x 16).
// The icon is pixel art, so it is only ever enlarged by a whole number: every pixel a square
// block, sharp at every size. Of the drawings, the one that comes out largest is used (the more
// detailed one when two come out alike), centred on its ground colour.
#include <cstdio>
#include <memory>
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
  if (argc < 4 || !ParseSize(argv[1], size)) {
    std::fprintf(stderr, "usage: korvane-icon-png SIZE ICON.png DRAWING.bmp...\n");
    return 2;
  }
  try {
    std::unique_ptr<TBitmap> best;
    int bestEdge = 0;
    for (int i = 3; i < argc; ++i) {
      auto drawing = std::make_unique<TBitmap>();
      drawing->LoadFromFile(argv[i]);
      if (drawing->Width() != drawing->Height()) throw Exception("the drawing is not square");
      const int edge = size / drawing->Width() * drawing->Width();
      if (edge > bestEdge || (edge == bestEdge && best && drawing->Width() > best->Width())) {
        best = std::move(drawing);
        bestEdge = edge;
      }
    }
    if (!best) throw Exception("every drawing is larger than the icon");
    TBitmap icon;
    icon.SetWidth(size);
    icon.SetHeight(size);
    // The ground: the drawing's top-left pixel spread over the whole icon.
    icon.Canvas()->CopyRect(TRect{0, 0, size, size}, best->Canvas(), TRect{0, 0, 1, 1});
    const int left = (size - bestEdge) / 2;
    icon.Canvas()->CopyRect(TRect{left, left, left + bestEdge, left + bestEdge}, best->Canvas(),
                            TRect{0, 0, best->Width(), best->Height()});
    icon.SaveToFile(argv[2]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "korvane-icon-png: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
