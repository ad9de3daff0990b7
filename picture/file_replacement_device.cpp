// SPDX-License-Identifier: MIT
#include "picture/file_replacement_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Writes are gathered up to this size: Qt's PDF writer hands over a few bytes at a time.
constexpr std::size_t kGathered = std::size_t{1} << 16;

}  // namespace

FileReplacementDevice::Sink::Sink(FileReplacement& file, uint64_t& written)
    : file_(file), written_(written) {
  // Unbuffered, so each of Qt's writes reaches writeData, where the gathering is done.
  open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

template <typename Write>
void FileReplacementDevice::Sink::Keeping(Write write) {
  // After the first failure later writes are dropped, so the failure kept is always the first one.
  if (failure_) return;
  try {
    write();
  } catch (...) {
    failure_ = std::current_exception();
  }
}

void FileReplacementDevice::Sink::Pass() {
  file_.Write(pending_.data(), pending_.size());
  written_ += pending_.size();
  pending_.clear();
}

qint64 FileReplacementDevice::Sink::writeData(const char* data, qint64 size) {
  const std::size_t bytes = static_cast<std::size_t>(size);
  Keeping([&] {
    // What is gathered goes out first to keep the bytes in order: with 60 KiB pending, a 10 KiB
    // write passes the 60 KiB, then is gathered; one of 64 KiB or more goes straight to the file.
    if (pending_.size() + bytes > kGathered) Pass();
    if (bytes >= kGathered) {
      file_.Write(data, bytes);
      written_ += bytes;
    } else {
      pending_.append(data, bytes);
    }
  });
  // Returning -1 tells Qt the write failed, and every later write returns it too.
  return failure_ ? -1 : size;
}

void FileReplacementDevice::Sink::Check() {
  Keeping([&] { Pass(); });
  if (failure_) std::rethrow_exception(failure_);
}

FileReplacementDevice::FileReplacementDevice(std::string path) : replacement_(std::move(path)) {}

void FileReplacementDevice::Check() { sink_.Check(); }

std::string FileReplacementDevice::ReadBack(uint64_t offset, size_t size) {
  std::string bytes(size, '\0');
  size_t done = 0;
  // pread reads at the offset without moving the descriptor's position; EINTR retries, and 0 ends
  // the loop early at the file's end.
  while (done < size) {
    const ssize_t got = pread(replacement_.Descriptor(), bytes.data() + done, size - done,
                              static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(std::strerror(errno));
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void FileReplacementDevice::Commit() {
  Check();
  replacement_.Commit();
}
