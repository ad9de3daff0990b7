// SPDX-License-Identifier: MIT
#include "clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <utility>

#include "base/exception.h"
#include "graphics.h"

namespace {

const char kCannotOpen[] = "クリップボードを開けません。";

void WriteSystemClipboard(const QImage& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw Exception(kCannotOpen);
  if (picture.isNull()) {
    clipboard->clear();  // an empty picture still replaces what was there
    return;
  }
  // Qt offers the picture in every image format it knows (image/png and image/bmp on X11).
  clipboard->setImage(picture);
  // Where the clipboard has an owner (X11, which also has a selection), taking it can fail; Qt
  // only warns, and the other program keeps the clipboard.
  if (clipboard->supportsSelection() && !clipboard->ownsClipboard()) throw Exception(kCannotOpen);
}

ClipboardWriter& CurrentWriter() {
  static ClipboardWriter writer = WriteSystemClipboard;
  return writer;
}

}  // namespace

void TClipboard::Assign(const TBitmap* bitmap) {
  // The clipboard belongs to the GUI application; korvane-maze and tests without one have none.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
    throw Exception(kCannotOpen);
  // The picture is made before the clipboard is touched: a failure leaves the clipboard as it was.
  const QImage image = bitmap != nullptr ? bitmap->ToImage() : QImage();
  // A copy, so that a writer may replace itself while it runs.
  ClipboardWriter writer = CurrentWriter();
  writer(image);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

ClipboardWriter SetClipboardWriter(ClipboardWriter writer) {
  if (!writer) writer = WriteSystemClipboard;
  return std::exchange(CurrentWriter(), std::move(writer));
}
