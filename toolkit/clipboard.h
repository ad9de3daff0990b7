#pragma once

class TBitmap;

// The system clipboard.
class TClipboard {
 public:
  // Empties the clipboard and puts the bitmap's picture on it (as an image other programs can
  // paste). Raises Exception when the clipboard cannot take it.
  void Assign(const TBitmap* bitmap);
};

TClipboard* Clipboard();
