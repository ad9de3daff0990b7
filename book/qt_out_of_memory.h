// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Qt reports some failed allocations only by a warning ("QImage: out of memory, returning null
// image") and a null result deep inside its own calls, such as the PDF writer's conversions of
// the images it embeds: the page is then written without them. While a watch lives, such a
// warning is noted; Check throws EOutOfMemory when one came since the watch began or was last
// checked. Warnings go on to the handler that was there before. Watches may nest.
class QtOutOfMemoryWatch {
 public:
  QtOutOfMemoryWatch();
  ~QtOutOfMemoryWatch();
  QtOutOfMemoryWatch(const QtOutOfMemoryWatch&) = delete;
  QtOutOfMemoryWatch& operator=(const QtOutOfMemoryWatch&) = delete;

  void Check();

 private:
  QtMessageHandler previous_;
};
