// SPDX-License-Identifier: MIT
#include "base/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/exception.h"

namespace {

// The permissions the file will have: an existing file's own, else what a new file would get.
mode_t ModeFor(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ignored;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path_, ignored);
  target_ = resolved.empty() ? path_ : resolved.string();
  const std::filesystem::path place(target_);
  temporary_ = (place.parent_path() / ("." + place.filename().string() + ".XXXXXX")).string();
  fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(std::strerror(errno));
  if (fchmod(fd_, ModeFor(target_)) != 0) {
    const int error = errno;
    close(fd_);  // a constructor that throws has no destructor run
    unlink(temporary_.c_str());
    Fail(std::strerror(error));
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void FileReplacement::Fail(const std::string& reason) const {
  throw Exception("cannot write " + path_ + ": " + reason);
}

void FileReplacement::Write(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    const ssize_t written = write(fd_, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(std::strerror(errno));
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

void FileReplacement::Commit() {
  if (fsync(fd_) != 0) Fail(std::strerror(errno));
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(std::strerror(errno));
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
  committed_ = true;
}

void WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
  FileReplacement file(path);
  file.Write(data, size);
  file.Commit();
}
