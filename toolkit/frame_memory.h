// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Memory for whole-frame bitmaps, a process-wide allocator policy that each program's main
// chooses for itself.

// Keeps freed memory in the process for the next frame instead of handing it back at once: no
// block is mapped on its own, and the heap returns only what lies free beyond 512 MiB (two 8K
// frames). Call once, before the first bitmap.
void KeepMemoryForLargeFrames();

// Tells the policy a frame of that many bytes was drawn. When frames have become at most half
// the largest since memory was last given back, and that one was large, the memory kept for it
// goes back to the system (malloc_trim): a small window after a large one holds about what it
// held at its start. Frames of a steady size never give back, so they stay fast. True when this
// call gave memory back.
bool FrameDrawn(int64_t bytes);
