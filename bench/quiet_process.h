// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// A program run as a whole process for a benchmark, its output and messages to /dev/null.

// The peak resident size of the run in kilobytes, or -1 when it did not exit with status 0.
long RunQuietly(const std::string& program, std::vector<std::string> args);
