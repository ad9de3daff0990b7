// SPDX-License-Identifier: MIT
#include "busy_cursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {

bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

// Records whether this guard pushed a cursor, so the destructor pops only its own; Qt's override
// cursors stack, which is what lets guards nest.
TBusyCursor::TBusyCursor(bool show) : shown_(show && HasGui()) {
  if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TBusyCursor::~TBusyCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

// Looks only at the topmost override cursor.
bool TBusyCursor::Shown() {
  if (!HasGui()) return false;
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}
