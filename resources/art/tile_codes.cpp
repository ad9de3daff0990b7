#include "tile_codes.h"

#include "tile_pixels.h"

namespace {

TileLook Passage(int open, int route = 0) { return {TileKind::Passage, open, route, false}; }
TileLook Crossing(bool upDownOnTop, int route = 0) {
  return {TileKind::Crossing, kAcross | kAlong, route, upDownOnTop};
}
TileLook Start(int open, int route = 0) { return {TileKind::Start, open, route, false}; }
TileLook Goal(int open, int route = 0) { return {TileKind::Goal, open, route, false}; }

constexpr int L = kLeft, R = kRight, U = kUp, D = kDown;

}  // namespace

TileLook LookOf(int code) {
  // One line a code: the table reads like the list of tiles.
  // clang-format off
  switch (code) {
    case 1: return {TileKind::Unvisited};
    case 2: return Passage(L);
    case 3: return Passage(R);
    case 4: return Passage(U);
    case 5: return Passage(D);
    case 6: return Passage(L | U);
    case 7: return Passage(L | D);
    case 8: return Passage(R | U);
    case 9: return Passage(R | D);
    case 10: return Passage(L | R | U);
    case 11: return Passage(L | R | D);
    case 12: return Passage(L | U | D);
    case 13: return Passage(R | U | D);
    case 14: return Passage(L | R);
    case 15: return Passage(U | D);
    case 16: return Crossing(true);
    case 17: return Crossing(false);
    case 18: return Start(R);
    case 19: return Start(D);
    case 20: return Start(R | D);
    case 21: return Goal(L);
    case 22: return Goal(U);
    case 23: return Goal(L | U);
    case 24: return Passage(L | U, L | U);
    case 25: return Passage(L | D, L | D);
    case 26: return Passage(R | U, R | U);
    case 27: return Passage(R | D, R | D);
    case 28: return Passage(L | R | U, L | R);
    case 29: return Passage(L | R | U, L | U);
    case 30: return Passage(L | R | U, R | U);
    case 31: return Passage(L | R | D, L | R);
    case 32: return Passage(L | R | D, L | D);
    case 33: return Passage(L | R | D, R | D);
    case 34: return Passage(L | U | D, L | U);
    case 35: return Passage(L | U | D, L | D);
    case 36: return Passage(L | U | D, U | D);
    case 37: return Passage(R | U | D, R | U);
    case 38: return Passage(R | U | D, R | D);
    case 39: return Passage(R | U | D, U | D);
    case 40: return Passage(L | R, L | R);
    case 41: return Passage(U | D, U | D);
    case 42: return Crossing(true, kAcross);
    case 43: return Crossing(true, kAlong);
    case 44: return Crossing(true, kAcross | kAlong);
    case 45: return Crossing(false, kAcross);
    case 46: return Crossing(false, kAlong);
    case 47: return Crossing(false, kAcross | kAlong);
    case 48: return Start(R, R);
    case 49: return Start(D, D);
    case 50: return Start(R | D, R);
    case 51: return Start(R | D, D);
    case 52: return Goal(L, L);
    case 53: return Goal(U, U);
    case 54: return Goal(L | U, L);
    case 55: return Goal(L | U, U);
    default: return {TileKind::Ground};
  }
  // clang-format on
}
