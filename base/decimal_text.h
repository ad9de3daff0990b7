// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Numbers as text for files and messages, with a point whatever the locale: printf's "%f" takes
// the decimal comma of LC_NUMERIC once the program has called setlocale (as Qt does at start).

// The shortest decimal that reads back as the same number: "15", "12.5".
std::string DecimalText(double value);

// The number rounded to `decimals` places, trailing zeros kept: "595.276", "1.0".
std::string FixedDecimalText(double value, int decimals);
