// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What Qt's PDF writer cannot say, added to a finished PDF of its making as an incremental update
// (new versions of some objects, a cross-reference section for them and a trailer pointing back
// to the file's own): the exact page size where Qt rounds it to whole points, the Author, and an
// outline.

struct OutlineEntry {
  std::string title;  // UTF-8
  int page = 1;       // from 1
};

struct PdfAdditions {
  double width = 0;  // every page's size in points
  double height = 0;
  std::string author;  // UTF-8; none when empty
  std::vector<OutlineEntry> outline;
};

// Reads up to `size` bytes of the finished file from `offset` (fewer at its end).
using PdfReader = std::function<std::string(uint64_t offset, size_t size)>;

// The bytes to append to the file of `fileSize` bytes that `read` reads. The page box keeps the
// top left corner where Qt put it, so that what was drawn from the top left stays in place.
// Throws Exception when the file is not as Qt's writer makes them.
std::string PdfUpdate(const PdfReader& read, uint64_t fileSize, const PdfAdditions& additions);
