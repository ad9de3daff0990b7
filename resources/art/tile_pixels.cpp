// SPDX-License-Identifier: MIT
#include "tile_pixels.h"

#include <algorithm>
#include <utility>

// Storage covers span × span pixels from Lo to Hi, all cleared. Size 20 with margin 2 gives span
// 24 and coordinates −2..21.
Mask::Mask(int size, int margin)
    : size_(size),
      margin_(margin),
      span_(size + 2 * margin),
      bits_(static_cast<size_t>(span_) * static_cast<size_t>(span_), 0) {}

// Coordinates beyond the margin read as unset instead of indexing out of range.
bool Mask::operator()(int x, int y) const { return Holds(x, y) && bits_[Index(x, y)] != 0; }

void Mask::Set(int x, int y, bool on) {
  if (Holds(x, y)) bits_[Index(x, y)] = on ? 1 : 0;
}

// Corners may come in either order. The loops are clamped to Lo..Hi, so a rectangle reaching past
// the margin is cut, and one lying wholly outside it sets nothing.
Mask& Mask::Rect(int x0, int y0, int x1, int y1, bool on) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = std::max(y0, Lo()); y <= std::min(y1, Hi()); ++y) {
    for (int x = std::max(x0, Lo()); x <= std::min(x1, Hi()); ++x) Set(x, y, on);
  }
  return *this;
}

// Pixels where `inside` is false keep their value, so a call only adds (on) or only clears (off).
Mask& Mask::Where(const std::function<bool(int, int)>& inside, bool on) {
  for (int y = Lo(); y <= Hi(); ++y) {
    for (int x = Lo(); x <= Hi(); ++x) {
      if (inside(x, y)) Set(x, y, on);
    }
  }
  return *this;
}

Mask& Mask::Add(const Mask& other) {
  return Where([&](int x, int y) { return other(x, y); });
}

Mask& Mask::Remove(const Mask& other) {
  return Where([&](int x, int y) { return other(x, y); }, false);
}

// Clearing every pixel that is not in `other` leaves the intersection of the two masks.
Mask& Mask::Keep(const Mask& other) {
  return Where([&](int x, int y) { return !other(x, y); }, false);
}

// Each set pixel stamps a (2r + 1)-square into a mask with the same margin; any growth past Lo or
// Hi is cut off by Rect.
Mask Mask::Grown(int r) const {
  Mask out = Empty();
  for (int y = Lo(); y <= Hi(); ++y) {
    for (int x = Lo(); x <= Hi(); ++x) {
      if ((*this)(x, y)) out.Rect(x - r, y - r, x + r, y + r);
    }
  }
  return out;
}

Mask Mask::Outline() const {
  Mask out = Empty();
  const Mask& self = *this;
  return out.Where([&](int x, int y) {
    // Neighbours beyond the margin read as unset, so a set pixel on the Lo or Hi border always
    // counts as outline.
    if (!self(x, y)) return false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (!self(x + dx, y + dy)) return true;
      }
    }
    return false;
  });
}

bool InDisc(int x, int y, double cx, double cy, double r) {
  // Distance is measured from the pixel centre, boundary included: on a 20-pixel tile, pixels 9
  // and 10 sit 0.5 either side of 10.
  const double dx = x + 0.5 - cx;
  const double dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}

Mask& AddArm(Mask& mask, int side, int lo, int hi, int depth) {
  const int n = mask.Size();
  switch (side) {
    case kLeft:
      // depth counts pixels in from the tile edge. With depth 16 on 20 pixels in a margin-2 mask,
      // the left arm spans x −2..15 and the right arm x 4..21.
      return mask.Rect(mask.Lo(), lo, depth - 1, hi);
    case kRight:
      return mask.Rect(n - depth, lo, mask.Hi(), hi);
    case kUp:
      return mask.Rect(lo, mask.Lo(), hi, depth - 1);
    case kDown:
      return mask.Rect(lo, n - depth, hi, mask.Hi());
    default:
      return mask;
  }
}

Mask& AddArms(Mask& mask, int sides, int lo, int hi, int depth) {
  for (int side : kAllSides) {
    if (sides & side) AddArm(mask, side, lo, hi, depth);
  }
  return mask;
}

Tile::Tile(int size, uint8_t ground)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size), ground) {}

void Tile::Put(int x, int y, uint8_t colour) {
  if (x >= 0 && y >= 0 && x < size_ && y < size_)
    pixels_[static_cast<size_t>(y * size_ + x)] = colour;
}

// Only pixels 0..size − 1 are read from the mask, so nothing in its margin ever reaches the tile.
void Tile::Paint(const Mask& mask, uint8_t colour) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (mask(x, y)) Put(x, y, colour);
    }
  }
}

void Tile::PaintChecker(const Mask& mask, uint8_t even, uint8_t odd) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (mask(x, y)) Put(x, y, (x + y) % 2 == 0 ? even : odd);
    }
  }
}

Mask Tile::Where(uint8_t colour, int margin) const {
  Mask out(size_, margin);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      // The margin of the returned mask stays empty, since only tile pixels are tested.
      if (At(x, y) == colour) out.Set(x, y);
    }
  }
  return out;
}
