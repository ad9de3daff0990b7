// SPDX-License-Identifier: MIT
#include "picture/file_replacement_device.h"

namespace {

// Writes are gathered up to this size: Qt's PDF writer hands over a few bytes at a time.
constexpr std::size_t kGathered = std::size_t{1} << 16;

}  // namespace

FileReplacementDevice::Sink::Sink(FileReplacement& file) : file_(file) {
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

template <typename Write>
void FileReplacementDevice::Sink::Keeping(Write write) {
  if (failure_) return;
  try {
    write();
  } catch (...) {
    failure_ = std::current_exception();
  }
}

void FileReplacementDevice::Sink::Pass() {
  file_.Write(pending_.data(), pending_.size());
  pending_.clear();
}

qint64 FileReplacementDevice::Sink::writeData(const char* data, qint64 size) {
  const std::size_t bytes = static_cast<std::size_t>(size);
  Keeping([&] {
    if (pending_.size() + bytes > kGathered) Pass();
    if (bytes >= kGathered) {
      file_.Write(data, bytes);
    } else {
      pending_.append(data, bytes);
    }
  });
  return failure_ ? -1 : size;
}

void FileReplacementDevice::Sink::Check() {
  Keeping([&] { Pass(); });
  if (failure_) std::rethrow_exception(failure_);
}

FileReplacementDevice::FileReplacementDevice(std::string path) : replacement_(std::move(path)) {}

void FileReplacementDevice::Check() { sink_.Check(); }

void FileReplacementDevice::Commit() {
  Check();
  replacement_.Commit();
}
