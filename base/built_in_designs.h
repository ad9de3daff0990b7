// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The designs built into the program, read by everyone who names one: the window's design
// commands and its start design, korvane-maze's --design and --export-design and their help, the
// art program that draws the sheets, the build that compiles them in as named resources, and the
// tests. The rows are in built_in_designs.def, which says what each field means.
inline constexpr int kMaxPaletteSize = 16;

struct BuiltInDesign {
  const char* resource;  // the named bitmap resource, also korvane-maze's name for it
  int tileSize;          // the edge of one tile in pixels; the sheet is 6 x 10 tiles
  const char* menuItem;  // the name of its item in the window's Design menu
  const char* handler;   // the window's command that chooses it, the item's OnClick
  const char* caption;   // the item's caption
  int bitsPerPixel;      // of the sheet
  int paletteSize;       // the sheet's palette is the first paletteSize entries of palette
  int ground;            // the palette index every tile starts from
  std::array<uint32_t, kMaxPaletteSize> palette;  // 0xRRGGBB; black after the colours the row gives
};

// By growing tile edge.
#define BUILT_IN_DESIGN(resource, edge, menu, handler, caption, art, bits, entries, ground, ...) \
  {#resource, edge, #menu, #handler, caption, bits, entries, ground, {__VA_ARGS__}},
inline constexpr BuiltInDesign kBuiltInDesigns[] = {
#include "base/built_in_designs.def"
};
#undef BUILT_IN_DESIGN

// A row's colours fit its palette, and its palette its bits per pixel.
template <typename... Colours>
constexpr bool PaletteHolds(int bits, int entries, int ground, Colours...) {
  return sizeof...(Colours) <= static_cast<std::size_t>(entries) && entries <= (1 << bits) &&
         entries <= kMaxPaletteSize && 0 <= ground && ground < entries;
}
#define BUILT_IN_DESIGN(resource, edge, menu, handler, caption, art, bits, entries, ground, ...) \
  static_assert(PaletteHolds(bits, entries, ground, __VA_ARGS__), #resource                      \
                ": more colours than palette entries, more entries than "                        \
                "its bits per pixel give, or a ground outside the palette");
#include "base/built_in_designs.def"
#undef BUILT_IN_DESIGN

// The design of that resource name, where the name is known when compiling: a name that is no
// row does not compile.
consteval const BuiltInDesign& BuiltInDesignOf(std::string_view resource) {
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    if (resource == design.resource) return design;
  }
  throw "no built-in design of that name";
}

// The design in use when the window opens, and korvane-maze's default.
inline constexpr const BuiltInDesign& kStartDesign = BuiltInDesignOf("YELLOMAP");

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
