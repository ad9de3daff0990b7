// SPDX-License-Identifier: MIT
#include "picture/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/exception.h"
#include "base/file_name.h"

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw Exception("cannot write " + path + ": " + reason);
}

}  // namespace

void CheckOutputFile(const std::string& path, const std::vector<std::string>& extensions) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) Refuse(path, std::strerror(EISDIR));
    // The new file is renamed into place, which would replace a device or a pipe.
    if (!S_ISREG(status.st_mode)) Refuse(path, "not a regular file");
    if (access(path.c_str(), W_OK) != 0) Refuse(path, std::strerror(errno));
  }
  const std::string extension = LowerExtension(path);
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
    std::string names;
    for (const std::string& e : extensions) names += (names.empty() ? "" : " or ") + e;
    Refuse(path, "the name must end in " + names);
  }
  // The file is written beside itself and renamed: try that folder as the writing will.
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  std::string probe = folder + "/.korvane-maze-XXXXXX";
  const int fd = mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) Refuse(path, std::strerror(errno));
  close(fd);
  unlink(probe.c_str());
}
