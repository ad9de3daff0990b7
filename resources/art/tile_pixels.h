// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/cell_codes.h"

// Sides as the model's opening bits.
constexpr int kLeft = OpeningBit(SideLeft);
constexpr int kRight = OpeningBit(SideRight);
constexpr int kUp = OpeningBit(SideUp);
constexpr int kDown = OpeningBit(SideDown);
constexpr int kAllSides[] = {kLeft, kRight, kUp, kDown};
constexpr int kAcross = kLeft | kRight;  // a left–right passage
constexpr int kAlong = kUp | kDown;      // an up–down passage

// A set of pixels of one tile. It reaches `margin` pixels beyond every edge so that a shape
// leaving through an open side can be grown (walls, side faces) as if the neighbouring tile
// continued it; only the tile itself is ever painted.
class Mask {
 public:
  Mask(int size, int margin);

  int Lo() const { return -margin_; }
  int Hi() const { return size_ + margin_ - 1; }
  int Size() const { return size_; }
  bool operator()(int x, int y) const;
  void Set(int x, int y, bool on = true);

  // Inclusive corners; parts beyond the margin are dropped.
  Mask& Rect(int x0, int y0, int x1, int y1, bool on = true);
  // Sets (or clears) every pixel for which `inside` holds.
  Mask& Where(const std::function<bool(int, int)>& inside, bool on = true);
  Mask& Add(const Mask& other);
  Mask& Remove(const Mask& other);
  Mask& Keep(const Mask& other);

  // Grown by r pixels in all eight directions (square corners stay square).
  Mask Grown(int r) const;
  // The pixels of the mask that touch a pixel outside it (eight neighbours).
  Mask Outline() const;
  Mask Empty() const { return Mask(size_, margin_); }

 private:
  int Index(int x, int y) const { return (y + margin_) * span_ + (x + margin_); }
  bool Holds(int x, int y) const { return x >= Lo() && x <= Hi() && y >= Lo() && y <= Hi(); }

  int size_;
  int margin_;
  int span_;
  std::vector<uint8_t> bits_;
};

// True when the centre of pixel (x, y) lies within r of (cx, cy); (10, 10) is the centre of a
// 20-pixel tile, between pixels 9 and 10.
bool InDisc(int x, int y, double cx, double cy, double r);

// The band of lines lo..hi across the arm toward `side`, from `depth` pixels inside the tile
// out through the edge and the margin beyond it.
Mask& AddArm(Mask& mask, int side, int lo, int hi, int depth);
// AddArm for every side in `sides`.
Mask& AddArms(Mask& mask, int sides, int lo, int hi, int depth);

// The pixels of one tile as palette indices.
class Tile {
 public:
  Tile(int size, uint8_t ground);

  int Size() const { return size_; }
  uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y * size_ + x)]; }
  void Put(int x, int y, uint8_t colour);  // ignores pixels outside the tile
  void Paint(const Mask& mask, uint8_t colour);
  // Alternate pixels: `even` where x + y is even. Tile edges are even, so the pattern runs on
  // unbroken into the next tile.
  void PaintChecker(const Mask& mask, uint8_t even, uint8_t odd);
  // The pixels of one colour.
  Mask Where(uint8_t colour, int margin) const;
  const std::vector<uint8_t>& Pixels() const { return pixels_; }

 private:
  int size_;
  std::vector<uint8_t> pixels_;
};
