// SPDX-License-Identifier: MIT
#include "picture/file_replacement_device.h"

FileReplacementDevice::Sink::Sink(FileReplacement& file) : file_(file) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FileReplacementDevice::Sink::writeData(const char* data, qint64 size) {
  if (failure) return -1;
  try {
    file_.Write(data, static_cast<std::size_t>(size));
  } catch (...) {  // nothing may cross Qt's writers: the failure waits for Commit
    failure = std::current_exception();
    return -1;
  }
  return size;
}

FileReplacementDevice::FileReplacementDevice(std::string path) : replacement_(std::move(path)) {}

void FileReplacementDevice::Commit() {
  if (sink_.failure) std::rethrow_exception(sink_.failure);
  replacement_.Commit();
}
