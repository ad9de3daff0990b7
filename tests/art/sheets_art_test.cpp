// SPDX-License-Identifier: MIT
// The five built-in sheets as drawn by the art program: formats and palettes, tiles that join
// into corridors, the tiles left blank, and lettering that keeps clear of frames and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "designs.h"

namespace {

constexpr int kLeftSide = 1, kRightSide = 2, kUpSide = 4, kDownSide = 8;
constexpr int kSides[] = {kLeftSide, kRightSide, kUpSide, kDownSide};

// What each cell code opens toward and where its route mark reaches the tile edge, read from
// the list of tiles rather than from the model's table.
struct CodeSides {
  int open;
  int routed;
};
constexpr int L = kLeftSide, R = kRightSide, U = kUpSide, D = kDownSide;
// clang-format off
const CodeSides kCodes[61] = {
    {0, 0},                                                      // 0: not a tile
    {0, 0},                                                      // 1 unvisited
    {L, 0}, {R, 0}, {U, 0}, {D, 0},                              // 2..5 dead ends
    {L | U, 0}, {L | D, 0}, {R | U, 0}, {R | D, 0},              // 6..9 corners
    {L | R | U, 0}, {L | R | D, 0}, {L | U | D, 0}, {R | U | D, 0},  // 10..13 junctions
    {L | R, 0}, {U | D, 0},                                      // 14, 15 straight
    {L | R | U | D, 0}, {L | R | U | D, 0},                      // 16, 17 crossings
    {R, 0}, {D, 0}, {R | D, 0},                                  // 18..20 start
    {L, 0}, {U, 0}, {L | U, 0},                                  // 21..23 goal
    {L | U, L | U}, {L | D, L | D}, {R | U, R | U}, {R | D, R | D},  // 24..27
    {L | R | U, L | R}, {L | R | U, L | U}, {L | R | U, R | U},  // 28..30
    {L | R | D, L | R}, {L | R | D, L | D}, {L | R | D, R | D},  // 31..33
    {L | U | D, L | U}, {L | U | D, L | D}, {L | U | D, U | D},  // 34..36
    {R | U | D, R | U}, {R | U | D, R | D}, {R | U | D, U | D},  // 37..39
    {L | R, L | R}, {U | D, U | D},                              // 40, 41
    {L | R | U | D, L | R}, {L | R | U | D, U | D}, {L | R | U | D, L | R | U | D},  // 42..44
    {L | R | U | D, L | R}, {L | R | U | D, U | D}, {L | R | U | D, L | R | U | D},  // 45..47
    {R, R}, {D, D}, {R | D, R}, {R | D, D},                      // 48..51 start marked
    {L, L}, {U, U}, {L | U, L}, {L | U, U},                      // 52..55 goal marked
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},                      // 56..60 spare
};
// clang-format on
constexpr int kAcrossTile = 14, kAlongTile = 15, kAcrossMarked = 40, kAlongMarked = 41;
constexpr int kStartCodes[] = {18, 19, 20, 48, 49, 50, 51};
constexpr int kGoalCodes[] = {21, 22, 23, 52, 53, 54, 55};

bool IsStartOrGoal(int code) { return (code >= 18 && code <= 23) || (code >= 48 && code <= 55); }

struct DesignLooks {
  std::string name;
  int tileSize;
  int bitsPerPixel;
  std::vector<uint32_t> palette;  // every stored entry, in order
  std::set<int> unused;           // entries described as appearing in no tile
  int ground;
  bool unvisitedIsPlain;
  bool startAndGoalShowRoute;
  std::set<int> letterColours;  // on start and goal tiles
  std::set<int> keepClearOf;    // what a letter may not touch, not even at a corner
};

void PrintTo(const DesignLooks& looks, std::ostream* out) { *out << looks.name; }

std::set<int> Range(int from, int to) {
  std::set<int> entries;
  for (int i = from; i <= to; ++i) entries.insert(i);
  return entries;
}

std::vector<uint32_t> Padded(std::vector<uint32_t> colours) {
  colours.resize(16, 0x000000);
  return colours;
}

const std::vector<DesignLooks>& Looks() {
  static const std::vector<DesignLooks> looks = {
      // One colour for frame and letter: the clearance is checked with the frame's ring below.
      {"BLACKMAP", 10, 1, {0x000000, 0xFFFFFF}, {}, 1, true, false, {}, {}},
      {"LINEMAP",
       15,
       4,
       Padded({0x000080, 0x008000, 0x801010, 0xC0C000, 0xFF5000, 0xFF0000, 0xFFFFFF}),
       Range(7, 15),
       6,
       false,
       true,
       {1, 2, 5},
       {0, 4, 6}},
      {"YELLOMAP",
       20,
       4,
       Padded({0x000000, 0x008000, 0x0006FF, 0xC0C040, 0x3F4015, 0xFFFFFF}),
       Range(6, 15),
       5,
       false,
       true,
       {1, 2},
       {0}},
      {"CASLEMAP",
       30,
       4,
       {0x00FFAA, 0x008000, 0x668166, 0x80FE7E, 0xFFFF00, 0xFF8000, 0xAA0000, 0x330000, 0xCB8787,
        0xFFFFFF, 0xCBCBCB, 0xAAAAAA, 0x808080, 0x333333, 0x000000},
       {14},
       0,
       false,
       true,
       {},
       {}},
      {"GREENMAP",
       40,
       4,
       Padded({0x000000, 0x008000, 0xFF9933, 0xFF0033, 0x80FF80, 0x333333, 0x99FF99}),
       Range(7, 15),
       1,
       true,
       true,
       {2, 3},
       {0, 5}},
  };
  return looks;
}

// One tile cut from a sheet, by the sheet layout: code c at column (c − 1) / 10, row (c − 1) % 10.
class TileView {
 public:
  TileView(const IndexedPicture& sheet, int size, int code)
      : sheet_(sheet), size_(size), left_((code - 1) / 10 * size), top_((code - 1) % 10 * size) {}
  int At(int x, int y) const {
    return sheet_.pixels[static_cast<size_t>((top_ + y) * sheet_.width + left_ + x)];
  }
  // The pixels along one edge, from the top or from the left.
  std::vector<int> Edge(int side) const {
    std::vector<int> line;
    for (int i = 0; i < size_; ++i) {
      if (side == kLeftSide) line.push_back(At(0, i));
      if (side == kRightSide) line.push_back(At(size_ - 1, i));
      if (side == kUpSide) line.push_back(At(i, 0));
      if (side == kDownSide) line.push_back(At(i, size_ - 1));
    }
    return line;
  }
  bool operator==(const TileView& other) const {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        if (At(x, y) != other.At(x, y)) return false;
      }
    }
    return true;
  }

 private:
  const IndexedPicture& sheet_;
  int size_;
  int left_;
  int top_;
};

class BuiltInSheet : public ::testing::TestWithParam<DesignLooks> {
 protected:
  void SetUp() override {
    const auto& designs = BuiltInDesigns();
    const auto design = std::find_if(designs.begin(), designs.end(),
                                     [&](const Design& d) { return d.name == GetParam().name; });
    ASSERT_NE(design, designs.end());
    sheet_ = DrawSheet(*design);
  }
  TileView TileOf(int code) const { return TileView(sheet_, GetParam().tileSize, code); }

  IndexedPicture sheet_;
};

TEST_P(BuiltInSheet, HasItsSizeDepthAndPaletteInOrder) {
  const DesignLooks& looks = GetParam();
  EXPECT_EQ(sheet_.width, 6 * looks.tileSize);
  EXPECT_EQ(sheet_.height, 10 * looks.tileSize);
  EXPECT_EQ(sheet_.bitsPerPixel, looks.bitsPerPixel);
  EXPECT_EQ(sheet_.palette, looks.palette);
}

TEST_P(BuiltInSheet, UsesEveryPaletteEntryButTheUnusedOnes) {
  const DesignLooks& looks = GetParam();
  const std::set<int> used(sheet_.pixels.begin(), sheet_.pixels.end());
  std::set<int> expected = Range(0, static_cast<int>(looks.palette.size()) - 1);
  for (int entry : looks.unused) expected.erase(entry);
  EXPECT_EQ(used, expected);
}

// An open side continues the straight corridor across the tile edge: over the stretch where the
// straight tile's edge is not ground, the pixels are the same, marked where the route leaves.
TEST_P(BuiltInSheet, OpenSidesMatchTheStraightCorridor) {
  const DesignLooks& looks = GetParam();
  for (int code = 1; code <= 60; ++code) {
    const bool routeShows = looks.startAndGoalShowRoute || !IsStartOrGoal(code);
    for (int side : kSides) {
      if (!(kCodes[code].open & side)) continue;
      const bool marked = routeShows && (kCodes[code].routed & side);
      const bool across = side == kLeftSide || side == kRightSide;
      const int straight =
          across ? (marked ? kAcrossMarked : kAcrossTile) : (marked ? kAlongMarked : kAlongTile);
      const std::vector<int> want = TileOf(straight).Edge(side);
      const std::vector<int> got = TileOf(code).Edge(side);
      const auto notGround = [&](int c) { return c != looks.ground; };
      const auto first = std::find_if(want.begin(), want.end(), notGround) - want.begin();
      const auto last = want.rend() - std::find_if(want.rbegin(), want.rend(), notGround);
      ASSERT_LT(first, last) << "the straight corridor reaches the edge";
      EXPECT_EQ(std::vector<int>(got.begin() + first, got.begin() + last),
                std::vector<int>(want.begin() + first, want.begin() + last))
          << "code " << code << ", side " << side;
    }
  }
}

// A closed side shows one colour along the whole edge: ground, or a start or goal frame.
TEST_P(BuiltInSheet, ClosedSidesShowNoCorridor) {
  for (int code = 1; code <= 60; ++code) {
    for (int side : kSides) {
      if (kCodes[code].open & side) continue;
      const std::vector<int> edge = TileOf(code).Edge(side);
      EXPECT_EQ(std::set<int>(edge.begin(), edge.end()).size(), 1u)
          << "code " << code << ", side " << side;
    }
  }
}

TEST_P(BuiltInSheet, SpareAndPlainTilesAreGround) {
  const DesignLooks& looks = GetParam();
  const auto plain = [&](int code) {
    const TileView tile = TileOf(code);
    for (int y = 0; y < looks.tileSize; ++y) {
      for (int x = 0; x < looks.tileSize; ++x) {
        if (tile.At(x, y) != looks.ground) return false;
      }
    }
    return true;
  };
  for (int code = 56; code <= 60; ++code) EXPECT_TRUE(plain(code)) << code;
  EXPECT_EQ(plain(1), looks.unvisitedIsPlain);
}

TEST_P(BuiltInSheet, MarkedStartAndGoalDifferOnlyWhereTheRouteShows) {
  const DesignLooks& looks = GetParam();
  // 48..51 are 18, 19, 20, 20 marked; 52..55 are 21, 22, 23, 23 marked.
  const int unmarked[] = {18, 19, 20, 20, 21, 22, 23, 23};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(TileOf(48 + i) == TileOf(unmarked[i]), !looks.startAndGoalShowRoute) << 48 + i;
  }
}

// No letter pixel touches a frame, a line or a route stone, not even diagonally.
TEST_P(BuiltInSheet, LetteringKeepsAPixelClear) {
  const DesignLooks& looks = GetParam();
  if (looks.letterColours.empty()) GTEST_SKIP() << "no lettering in colours of its own";
  const int n = looks.tileSize;
  std::vector<int> codes(std::begin(kStartCodes), std::end(kStartCodes));
  codes.insert(codes.end(), std::begin(kGoalCodes), std::end(kGoalCodes));
  for (int code : codes) {
    const TileView tile = TileOf(code);
    int letterPixels = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        if (!looks.letterColours.count(tile.At(x, y))) continue;
        ++letterPixels;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            const bool inside = nx >= 0 && ny >= 0 && nx < n && ny < n;
            EXPECT_TRUE(inside && !looks.keepClearOf.count(tile.At(nx, ny)))
                << "code " << code << " at " << x << "," << y;
          }
        }
      }
    }
    EXPECT_GT(letterPixels, 0) << code;
  }
}

// BLACKMAP's letter is as black as its frame: the ring just inside the frame stays white.
TEST(BlackmapSheet, LetterKeepsAPixelInsideTheFrame) {
  const IndexedPicture sheet = DrawSheet(BuiltInDesigns().front());
  ASSERT_EQ(sheet.width, 60);
  for (int code : {18, 19, 20, 21, 22, 23}) {
    const TileView tile(sheet, 10, code);
    for (int i = 1; i <= 8; ++i) {
      for (const auto& [x, y] :
           {std::pair{1, i}, std::pair{8, i}, std::pair{i, 1}, std::pair{i, 8}})
        EXPECT_EQ(tile.At(x, y), 1) << "code " << code << " at " << x << "," << y;
    }
  }
}

// Each row of the designs table is drawn and checked here: a row needs its looks described above.
TEST(BuiltInSheetLooks, DescribeEachRowOfTheDesignsTable) {
  std::vector<std::string> rows, described;
  for (const Design& design : BuiltInDesigns()) rows.push_back(design.name);
  for (const DesignLooks& looks : Looks()) described.push_back(looks.name);
  EXPECT_EQ(rows, described);
}

INSTANTIATE_TEST_SUITE_P(Designs, BuiltInSheet, ::testing::ValuesIn(Looks()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
