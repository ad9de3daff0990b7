#include "clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include "base/exception.h"
#include "graphics.h"

void TClipboard::Assign(const TBitmap* bitmap) {
  // The clipboard belongs to the GUI application; korvane-maze and tests without one have none.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw Exception("クリップボードを開けません。");
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw Exception("クリップボードを開けません。");
  const QImage image = bitmap != nullptr ? bitmap->ToImage() : QImage();
  if (image.isNull()) {
    clipboard->clear();  // an empty picture still replaces what was there
    return;
  }
  // Qt offers the picture in every image format it knows (image/png and image/bmp on X11).
  clipboard->setImage(image);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
