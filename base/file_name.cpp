// SPDX-License-Identifier: MIT
#include "base/file_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

namespace {

// The number of links the system follows before it reports a loop.
constexpr int kMaxLinks = 40;

// The rule Linux keeps for links in a shared folder such as /tmp (sticky and writable by all,
// fs.protected_symlinks): only a link of the folder's owner or of the user's own is followed, so
// that nobody can plant a link there that leads another user's program over that user's files.
// Kept here even where the system is set otherwise.
bool MayFollow(const std::string& link, const struct stat& status) {
  const std::size_t slash = link.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : link.substr(0, slash + 1);
  struct stat shared;
  if (stat(folder.c_str(), &shared) != 0) return true;
  const bool sticky = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
  return !sticky || status.st_uid == geteuid() || status.st_uid == shared.st_uid;
}

}  // namespace

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string LowerExtension(const std::string& path) {
  return LowerAscii(std::filesystem::path(path).extension().string());
}

FilePlace ResolveFilePlace(const std::string& path) {
  FilePlace place;
  if (path.empty()) {
    place.error = ENOENT;
    return place;
  }
  std::string current = path;
  for (int links = 0;; ++links) {
    struct stat status;
    // Anything but a link (a missing file or folder included) is judged where it is opened.
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
    if (links == kMaxLinks) {
      place.error = ELOOP;
      return place;
    }
    if (!MayFollow(current, status)) {
      place.error = EACCES;
      return place;
    }
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      place.error = errno;
      return place;
    }
    target.resize(static_cast<std::size_t>(length));
    if (target.empty()) {
      place.error = ENOENT;
      return place;
    }
    const std::size_t slash = current.rfind('/');
    if (target.front() != '/' && slash != std::string::npos) {
      target = current.substr(0, slash + 1) + target;
    }
    current = target;
  }
  const std::size_t slash = current.rfind('/');
  if (slash == std::string::npos) {
    place.folder = ".";
    place.name = current;
  } else {
    place.folder = slash == 0 ? "/" : current.substr(0, slash);
    place.name = current.substr(slash + 1);
  }
  return place;
}

std::string ShortenName(const std::string& name, std::size_t maxBytes) {
  if (name.size() <= maxBytes) return name;
  std::size_t end = maxBytes;
  // Back to the first byte of a character, which then starts where the shortened name ends.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}
