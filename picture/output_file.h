// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Refuses, before any work, a path that could not be written: an extension not in the list
// (lower case, with the dot), a folder that does not exist or cannot be written, a directory or
// anything but a regular file in the path's place, a file that may not be written. Throws
// Exception("cannot write PATH: REASON"), the reason the system's own where it gives one.
void CheckOutputFile(const std::string& path, const std::vector<std::string>& extensions);
