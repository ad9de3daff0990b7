// SPDX-License-Identifier: MIT
#include "picture/file_replacement_device.h"

#include "base/exception.h"

FileReplacementDevice::Sink::Sink(FileReplacement& file) : file_(file) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 FileReplacementDevice::Sink::writeData(const char* data, qint64 size) {
  if (!failure.empty()) return -1;
  try {
    file_.Write(data, static_cast<std::size_t>(size));
  } catch (const Exception& e) {
    failure = e.Message();
    return -1;
  }
  return size;
}

FileReplacementDevice::FileReplacementDevice(std::string path) : replacement_(std::move(path)) {}

void FileReplacementDevice::Commit() {
  if (!sink_.failure.empty()) throw Exception(sink_.failure);
  replacement_.Commit();
}
