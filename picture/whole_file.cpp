// SPDX-License-Identifier: MIT
#include "picture/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/exception.h"

namespace {

// Removes the temporary file unless it was renamed into place.
struct TemporaryFile {
  std::string path;
  int fd = -1;
  bool kept = false;
  ~TemporaryFile() {
    if (fd >= 0) close(fd);
    if (!kept) unlink(path.c_str());
  }
};

// The permissions the file will have: an existing file's own, else what a new file would get.
mode_t ModeFor(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

WholeFile::WholeFile(std::string path) : path_(std::move(path)), buffer_(&content_) {
  buffer_.open(QIODevice::WriteOnly);
}

void WholeFile::Fail(const std::string& reason) const {
  throw Exception("cannot write " + path_ + ": " + reason);
}

void WholeFile::Commit() {
  buffer_.close();
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ignored;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path_, ignored);
  const std::string target = resolved.empty() ? path_ : resolved.string();
  const std::filesystem::path place(target);
  TemporaryFile temporary;
  temporary.path = (place.parent_path() / ("." + place.filename().string() + ".XXXXXX")).string();
  temporary.fd = mkostemp(temporary.path.data(), O_CLOEXEC);
  if (temporary.fd < 0) {
    temporary.kept = true;  // nothing was made
    Fail(std::strerror(errno));
  }
  if (fchmod(temporary.fd, ModeFor(target)) != 0) Fail(std::strerror(errno));
  const char* data = content_.constData();
  qsizetype left = content_.size();
  while (left > 0) {
    const ssize_t written = write(temporary.fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(std::strerror(errno));
    data += written;
    left -= written;
  }
  if (fsync(temporary.fd) != 0) Fail(std::strerror(errno));
  const int fd = temporary.fd;
  temporary.fd = -1;
  if (close(fd) != 0) Fail(std::strerror(errno));
  if (rename(temporary.path.c_str(), target.c_str()) != 0) Fail(std::strerror(errno));
  temporary.kept = true;
}
