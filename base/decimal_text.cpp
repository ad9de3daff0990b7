// SPDX-License-Identifier: MIT
#include "base/decimal_text.h"

#include <charconv>

namespace {

// Room for any double in fixed notation with a few decimals (1e308 has 309 digits).
constexpr int kRoom = 400;

}  // namespace

std::string DecimalText(double value) {
  char text[kRoom];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

std::string FixedDecimalText(double value, int decimals) {
  char text[kRoom];
  const auto [end, ec] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}
