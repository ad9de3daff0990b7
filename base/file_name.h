// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The extension of a path in lower case, with its dot; empty when it has none.
std::string LowerExtension(const std::string& path);
