#pragma once

// What the tile of a cell code shows, in the terms the drawing needs.
enum class TileKind {
  Ground,     // spare codes 56..60: plain ground
  Unvisited,  // code 1
  Passage,    // dead ends, corners, junctions, straight corridors
  Crossing,   // two straight corridors, one passing over the other
  Start,
  Goal,
};

struct TileLook {
  TileKind kind = TileKind::Ground;
  int open = 0;              // opening bits toward neighbouring cells
  int route = 0;             // sides the route mark runs to; for a crossing the marked passage(s)
  bool upDownOnTop = false;  // crossings: which corridor passes over
};

constexpr int kFirstCode = 1;
constexpr int kLastCode = 60;

// The tile of cell code 1..60.
TileLook LookOf(int code);
