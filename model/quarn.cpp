// SPDX-License-Identifier: MIT
#include "model/quarn.h"

#include <new>

#include "base/exception.h"
#include "base/message_dlg.h"
#include "model/internal_error.h"
#include "model/size_policy.h"
#include "model/size_warnings.h"

// Every member starts null or zero before the body runs, so the Release in the catch below only
// meets pointers it may delete.
quarn::quarn(int32_t requestedWidth, int32_t requestedHeight)
    : work(nullptr), width(0), height(0), state(StateDone), cells(nullptr) {
  // The minimum itself warns too, not only sizes below it.
  if (requestedWidth <= kMinMazeSide) {
    MessageDlg(kWidthTooSmallWarning, mtCustom, mbOK, 0);
    requestedWidth = kMinMazeSide;
  }
  if (requestedHeight <= kMinMazeSide) {
    MessageDlg(kHeightTooSmallWarning, mtCustom, mbOK, 0);
    requestedHeight = kMinMazeSide;
  }
  width = requestedWidth;
  height = requestedHeight;
  state = StateReset;
  try {
    // The () makes every column pointer null, so if a later column fails, Release deletes null for
    // the columns not yet made; each column's codes start at 0.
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
