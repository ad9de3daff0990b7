// SPDX-License-Identifier: MIT
#include "model/cell_codes.h"

namespace {

// Short names for the four opening bits keep the rows readable: with Left 0 to Down 3 they are 1,
// 2, 4 and 8, so L | U is 5 and R | D is 10. Rows must stay in code order, since CellCodeOf
// indexes the table by code. The generator builds its carving rules from the Passage rows among
// codes 1 to 23, taking the first row with a given set of openings.
constexpr uint8_t L = OpeningBit(SideLeft), R = OpeningBit(SideRight), U = OpeningBit(SideUp),
                  D = OpeningBit(SideDown);
// kAll is 15, every side open, as each crossing row has. Marked rows keep their unmarked code in
// plain and differ only in route: 28 to 30 are all junction 10, using L and R, L and U, or R and
// U. A crossing marked with kAll (44, 47) has both of its passages on the route.
constexpr uint8_t kAll = L | R | U | D;

using enum CellKind;

}  // namespace

// Kind, openings, plain code, route sides.
constexpr CellCode kCellCodes[CellLastTile + 1] = {
    {Outside, 0, 0, 0},               // 0 outside the grid
    {Unvisited, 0, 1, 0},             // 1
    {Passage, L, 2, 0},               // 2 dead ends
    {Passage, R, 3, 0},               // 3
    {Passage, U, 4, 0},               // 4
    {Passage, D, 5, 0},               // 5
    {Passage, L | U, 6, 0},           // 6 corners
    {Passage, L | D, 7, 0},           // 7
    {Passage, R | U, 8, 0},           // 8
    {Passage, R | D, 9, 0},           // 9
    {Passage, L | R | U, 10, 0},      // 10 junctions
    {Passage, L | R | D, 11, 0},      // 11
    {Passage, L | U | D, 12, 0},      // 12
    {Passage, R | U | D, 13, 0},      // 13
    {Passage, L | R, 14, 0},          // 14 straight corridors
    {Passage, U | D, 15, 0},          // 15
    {Crossing, kAll, 16, 0},          // 16 crossing, first look
    {Crossing, kAll, 17, 0},          // 17 crossing, second look
    {Start, R, 18, 0},                // 18
    {Start, D, 19, 0},                // 19
    {Start, R | D, 20, 0},            // 20
    {Goal, L, 21, 0},                 // 21
    {Goal, U, 22, 0},                 // 22
    {Goal, L | U, 23, 0},             // 23
    {Passage, L | U, 6, L | U},       // 24 marked corners
    {Passage, L | D, 7, L | D},       // 25
    {Passage, R | U, 8, R | U},       // 26
    {Passage, R | D, 9, R | D},       // 27
    {Passage, L | R | U, 10, L | R},  // 28 marked junctions
    {Passage, L | R | U, 10, L | U},  // 29
    {Passage, L | R | U, 10, R | U},  // 30
    {Passage, L | R | D, 11, L | R},  // 31
    {Passage, L | R | D, 11, L | D},  // 32
    {Passage, L | R | D, 11, R | D},  // 33
    {Passage, L | U | D, 12, L | U},  // 34
    {Passage, L | U | D, 12, L | D},  // 35
    {Passage, L | U | D, 12, U | D},  // 36
    {Passage, R | U | D, 13, R | U},  // 37
    {Passage, R | U | D, 13, R | D},  // 38
    {Passage, R | U | D, 13, U | D},  // 39
    {Passage, L | R, 14, L | R},      // 40 marked straight corridors
    {Passage, U | D, 15, U | D},      // 41
    {Crossing, kAll, 16, L | R},      // 42 marked crossings, first look
    {Crossing, kAll, 16, U | D},      // 43
    {Crossing, kAll, 16, kAll},       // 44
    {Crossing, kAll, 17, L | R},      // 45 marked crossings, second look
    {Crossing, kAll, 17, U | D},      // 46
    {Crossing, kAll, 17, kAll},       // 47
    {Start, R, 18, L | R},            // 48 marked start
    {Start, D, 19, L | D},            // 49
    {Start, R | D, 20, L | R},        // 50
    {Start, R | D, 20, L | D},        // 51
    {Goal, L, 21, L | D},             // 52 marked goal
    {Goal, U, 22, U | D},             // 53
    {Goal, L | U, 23, L | D},         // 54
    {Goal, L | U, 23, U | D},         // 55
    {Spare, 0, 56, 0},                // 56 spare tiles
    {Spare, 0, 57, 0},                // 57
    {Spare, 0, 58, 0},                // 58
    {Spare, 0, 59, 0},                // 59
    {Spare, 0, 60, 0},                // 60
};
