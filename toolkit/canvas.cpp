// SPDX-License-Identifier: MIT
// Drawing on a bitmap: the canvas clips what it is asked for and hands it to the copy engine.
#include <algorithm>
#include <cstdint>

#include "bitmap_store.h"

void TCanvas::FillRect(const TRect& rect) {
  if (brush_.Style == bsClear) return;
  Span span;
  const int width = owner_.Width();
  const int height = owner_.Height();
  // One rectangle, checked against the bitmap's own size, serves as both destination and source; a
  // false return leaves nothing to fill.
  if (!ClipSpan(rect, width, height, rect, width, height, span)) return;
  owner_.data_->Fill(span, ColorToRGB(brush_.Color));
  owner_.Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  if (source == nullptr) return;
  const TBitmap& from = source->owner_;
  // Extents are compared in 64 bits since Right - Left can overflow int; unequal sizes stretch,
  // equal ones copy one to one after clipping.
  if (int64_t{dest.Right} - dest.Left != int64_t{sourceRect.Right} - sourceRect.Left ||
      int64_t{dest.Bottom} - dest.Top != int64_t{sourceRect.Bottom} - sourceRect.Top) {
    // Stretch is not clipped here, so empty or inverted rectangles and null images are refused
    // first.
    if (dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 ||
        sourceRect.Height() <= 0 || owner_.data_->image.isNull() || from.data_->image.isNull()) {
      return;
    }
    owner_.data_->Stretch(dest, *from.data_, sourceRect);
    owner_.Changed();
    return;
  }
  Span span;
  if (!ClipSpan(dest, owner_.Width(), owner_.Height(), sourceRect, from.Width(), from.Height(),
                span)) {
    return;
  }
  owner_.data_->Blit(span, *from.data_);
  owner_.Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap* graphic) {
  if (graphic == nullptr) return;
  // Clamping keeps x + width from overflowing: x = INT32_MAX - 10 with a 100-pixel graphic gives
  // Right INT32_MAX and a 10-pixel source width.
  const TRect dest{x, y,
                   static_cast<int>(std::min<int64_t>(int64_t{x} + graphic->Width(), INT32_MAX)),
                   static_cast<int>(std::min<int64_t>(int64_t{y} + graphic->Height(), INT32_MAX))};
  const TRect source{0, 0, dest.Right - x, dest.Bottom - y};
  Span span;
  if (!ClipSpan(dest, owner_.Width(), owner_.Height(), source, graphic->Width(), graphic->Height(),
                span)) {
    return;
  }
  owner_.data_->Blit(span, *graphic->data_);
  owner_.Changed();
}
