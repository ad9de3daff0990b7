// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>

// A new file for reading and writing that has no name, in $TMPDIR or /tmp: nothing is left of it
// once it is closed or the process ends, however it ends. Where the folder cannot hold unnamed
// files, a named one is made and removed at once. Throws Exception with the system's reason.
FILE* UnnamedTemporaryFile();
