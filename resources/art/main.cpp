// SPDX-License-Identifier: MIT
// korvane-art OUTDIR: draws the built-in tile sheets and the program icon into OUTDIR as
// Windows bitmap files (NAME.bmp, MAINICON.bmp, and SMALLICON.bmp for the smallest icon sizes), and
// 迷路プリント's icon (PRINTICON.bmp, SMALLPRINTICON.bmp).
#include <cstdio>
#include <string>

#include "base/exception.h"
#include "designs.h"
#include "icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvane-art OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  try {
    for (const Design& design : BuiltInDesigns()) {
      WriteFileBytes(dir + "/" + design.name + ".bmp", EncodeBmp(DrawSheet(design)));
    }
    WriteFileBytes(dir + "/MAINICON.bmp", EncodeBmp(DrawIcon()));
    WriteFileBytes(dir + "/SMALLICON.bmp", EncodeBmp(DrawSmallIcon()));
    WriteFileBytes(dir + "/PRINTICON.bmp", EncodeBmp(DrawPrintIcon()));
    WriteFileBytes(dir + "/SMALLPRINTICON.bmp", EncodeBmp(DrawSmallPrintIcon()));
  } catch (const Exception& e) {
    std::fprintf(stderr, "korvane-art: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
