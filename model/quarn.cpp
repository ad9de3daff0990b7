#include "model/quarn.h"

#include <new>

#include "model/internal_error.h"
#include "base/exception.h"
#include "base/message_dlg.h"

// clang-format off
const int32_t kOpenings[56] = {
     0,  0,  1,  2,  4,  8,  5,  9,  // 0 to 7
     6, 10,  7, 11, 13, 14,  3, 12,  // 8 to 15
    99, 99,  2,  8, 10,  0,  0,  0,  // 16 to 23
     5,  9,  6, 10,  7,  7,  7, 11,  // 24 to 31
    11, 11, 13, 13, 13, 14, 14, 14,  // 32 to 39
     3, 12, 99, 99, 99, 99, 99, 99,  // 40 to 47
     2,  8, 10, 10,  0,  0,  0,  0,  // 48 to 55
};
// clang-format on

quarn::quarn(int32_t requestedWidth, int32_t requestedHeight)
    : work(nullptr), width(0), height(0), state(StateDone), cells(nullptr) {
  if (requestedWidth <= 5) {
    MessageDlg("横幅が小さすぎます", mtCustom, mbOK, 0);
    requestedWidth = 5;
  }
  if (requestedHeight <= 5) {
    MessageDlg("縦幅が小さすぎます", mtCustom, mbOK, 0);
    requestedHeight = 5;
  }
  width = requestedWidth;
  height = requestedHeight;
  state = StateReset;
  try {
    cells = new int8_t*[width]();
    for (int32_t x = 0; x < width; ++x) cells[x] = new int8_t[height]();
  } catch (const std::bad_alloc&) {
    Release();
    throw EOutOfMemory();
  }
}

quarn::~quarn() { Release(); }

void quarn::Release() {
  delete work;
  work = nullptr;
  if (cells) {
    for (int32_t x = 0; x < width; ++x) delete[] cells[x];
    delete[] cells;
    cells = nullptr;
  }
}
