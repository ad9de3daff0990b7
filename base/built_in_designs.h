// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The five designs built into the program, read by everyone who names one: the window's design
// commands and its start design, korvane-maze's --design and --export-design and their help, the
// art program that draws the sheets, and the build that compiles them in as named resources
// (resources/CMakeLists.txt reads the rows below, one a line, so keep their form).
struct BuiltInDesign {
  const char* resource;  // the named bitmap resource, also korvane-maze's name for it
  int tileSize;          // the edge of one tile in pixels; the sheet is 6 x 10 tiles
  const char* menuItem;  // the item of the window's Design menu that chooses it
};

// By growing tile edge.
// clang-format off
inline constexpr BuiltInDesign kBuiltInDesigns[] = {
    {"BLACKMAP", 10, "N01"},
    {"LINEMAP", 15, "N2"},
    {"YELLOMAP", 20, "N11"},
    {"CASLEMAP", 30, "N3"},
    {"GREENMAP", 40, "N12"},
};
// clang-format on

// The design in use when the window opens, and korvane-maze's default.
inline constexpr const BuiltInDesign& kStartDesign = kBuiltInDesigns[2];

// The design of that resource name, or null.
constexpr const BuiltInDesign* FindBuiltInDesign(std::string_view resource) {
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    if (resource == design.resource) return &design;
  }
  return nullptr;
}

// The resource names in table order, separated by ", ", for messages and help.
inline std::string BuiltInDesignNames() {
  std::string names;
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    names += std::string(names.empty() ? "" : ", ") + design.resource;
  }
  return names;
}
