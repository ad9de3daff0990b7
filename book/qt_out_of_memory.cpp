// SPDX-License-Identifier: MIT
#include "book/qt_out_of_memory.h"

#include <QString>
#include <atomic>

#include "base/exception.h"

namespace {

// Set from within the Qt message handler and cleared by each new watch and by Check, so one
// warning raises at most one EOutOfMemory.
std::atomic<bool> ranOut{false};
// The handler that was there before the outermost watch; every message, noted or not, is passed on
// to it.
QtMessageHandler forward = nullptr;

void NoteOutOfMemory(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive)) ranOut = true;
  if (forward) forward(type, context, message);
}

}  // namespace

// A nested watch gets NoteOutOfMemory back from qInstallMessageHandler, so it leaves forward
// pointing at the outer watch's handler.
QtOutOfMemoryWatch::QtOutOfMemoryWatch() : previous_(qInstallMessageHandler(NoteOutOfMemory)) {
  if (previous_ != NoteOutOfMemory) forward = previous_;
  ranOut = false;
}

QtOutOfMemoryWatch::~QtOutOfMemoryWatch() {
  // Only the outermost watch had another handler before it.
  if (previous_ != NoteOutOfMemory) {
    // Inner watches leave the handler in place, so noting goes on until the outermost watch ends.
    qInstallMessageHandler(previous_);
    forward = nullptr;
  }
}

void QtOutOfMemoryWatch::Check() {
  // exchange reads and clears the flag in one step, so a warning arriving between a read and a
  // reset cannot be lost.
  if (ranOut.exchange(false)) throw EOutOfMemory();
}
