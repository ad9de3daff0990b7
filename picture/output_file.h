// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Refuses, before any work, a path that could not be written: whatever the file writer itself
// refuses (a folder that does not exist or cannot be written, a directory or anything but a
// regular file where the path leads, a file that may not be written, a link loop, a file mounted
// over another), judged where the path really leads, and an extension not in the list (lower
// case, with the dot). Throws Exception("cannot write PATH: REASON"), the reason the system's own
// where it gives one. Leaves nothing behind.
void CheckOutputFile(const std::string& path, const std::vector<std::string>& extensions);
