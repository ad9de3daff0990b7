// SPDX-License-Identifier: MIT
#include "frame_memory.h"

#include <malloc.h>

namespace {

constexpr int kKeptFreeBytes = 512 << 20;

// glibc maps blocks from 32 MiB up on their own (its largest automatic threshold); below that,
// freed frames stay in the heap anyway and there is nothing to give back.
constexpr int64_t kLargeFrameBytes = int64_t{32} << 20;

int64_t largestSinceGivenBack = 0;

}  // namespace

void KeepMemoryForLargeFrames() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

bool FrameDrawn(int64_t bytes) {
  if (bytes > largestSinceGivenBack) largestSinceGivenBack = bytes;
  if (largestSinceGivenBack < kLargeFrameBytes || bytes * 2 > largestSinceGivenBack) return false;
  malloc_trim(0);
  largestSinceGivenBack = bytes;
  return true;
}
