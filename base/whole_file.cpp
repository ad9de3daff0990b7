// SPDX-License-Identifier: MIT
#include "base/whole_file.h"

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

void WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
  const auto fail = [&path](const char* reason) {
    throw Exception("cannot write " + path + ": " + reason);
  };
  // Through a symbolic link the file it names is replaced, not the link.
  std::error_code ignored;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
  const std::string target = resolved.empty() ? path : resolved.string();
  const std::filesystem::path place(target);
  TemporaryFile temporary;
  temporary.path = (place.parent_path() / ("." + place.filename().string() + ".XXXXXX")).string();
  temporary.fd = mkostemp(temporary.path.data(), O_CLOEXEC);
  if (temporary.fd < 0) {
    temporary.kept = true;  // nothing was made
    fail(std::strerror(errno));
  }
  if (fchmod(temporary.fd, ModeFor(target)) != 0) fail(std::strerror(errno));
  const char* next = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    const ssize_t written = write(temporary.fd, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail(std::strerror(errno));
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  if (fsync(temporary.fd) != 0) fail(std::strerror(errno));
  const int fd = temporary.fd;
  temporary.fd = -1;
  if (close(fd) != 0) fail(std::strerror(errno));
  if (rename(temporary.path.c_str(), target.c_str()) != 0) fail(std::strerror(errno));
  temporary.kept = true;
}
