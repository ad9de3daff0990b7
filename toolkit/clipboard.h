// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QImage;
class TBitmap;

// The system clipboard.
class TClipboard {
 public:
  // Empties the clipboard and puts the bitmap's picture on it (as an image other programs can
  // paste). Raises Exception when the clipboard cannot be taken; it then keeps what it held.
  void Assign(const TBitmap* bitmap);
};

TClipboard* Clipboard();

// What puts a picture on the clipboard (a null picture empties it); raises Exception when the
// clipboard cannot be taken. The default writes to the system clipboard; tests replace it to
// make taking the clipboard fail. An empty writer restores the default; returns the previous.
using ClipboardWriter = std::function<void(const QImage& picture)>;
ClipboardWriter SetClipboardWriter(ClipboardWriter writer);
