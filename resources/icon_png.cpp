// korvane-icon-png ICON.bmp ICON.png: the art program's icon as the PNG that icon themes expect
// for a 32 x 32 application icon. The toolkit's bitmap keeps the pixels and the 16-colour palette.
#include <cstdio>

#include "base/exception.h"
#include "toolkit/graphics.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: korvane-icon-png ICON.bmp ICON.png\n");
    return 2;
  }
  try {
    TBitmap icon;
    icon.LoadFromFile(argv[1]);
    icon.SaveToFile(argv[2]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "korvane-icon-png: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
