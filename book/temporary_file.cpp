// SPDX-License-Identifier: MIT
#include "book/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/exception.h"

FILE* UnnamedTemporaryFile() {
  const char* folder = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  const std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  // With O_TMPFILE the path names a directory, and the file is reachable only through the returned
  // descriptor.
  int fd = open(path.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string name = path + "/korvane-XXXXXX";
    fd = mkostemp(name.data(), O_CLOEXEC);
    // Unlinking at once leaves the file reachable only through fd.
    if (fd >= 0) unlink(name.c_str());
  }
  FILE* file = fd < 0 ? nullptr : fdopen(fd, "w+");
  if (file == nullptr) {
    // errno is kept before close can overwrite it.
    const int error = errno;
    if (fd >= 0) close(fd);
    throw Exception("no temporary file can be made in " + path + ": " + std::strerror(error));
  }
  return file;
}
