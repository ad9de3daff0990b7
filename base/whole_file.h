// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// Writes a file whole or not at all: into a temporary file beside it, flushed to the disk and
// then renamed over it. Through a symbolic link the file it names is replaced; an existing
// file keeps its permissions. On any failure the temporary file is removed, an existing file
// stays as it was, and Exception("cannot write PATH: REASON") names the system's reason.
void WriteWholeFile(const std::string& path, const void* data, std::size_t size);
