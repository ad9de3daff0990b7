// SPDX-License-Identifier: MIT
#include "base/file_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace {

// The number of links the system follows before it reports a loop.
constexpr int kMaxLinks = 40;

// The rule Linux keeps for links in a shared folder such as /tmp (sticky and writable by all,
// fs.protected_symlinks): only a link of the folder's owner or of the user's own is followed, so
// that nobody can plant a link there that leads another user's program over that user's files.
// Kept here even where the system is set otherwise, for a link anywhere in the path.
bool MayFollow(const std::string& folder, const struct stat& link) {
  struct stat shared;
  if (stat(folder.empty() ? "." : folder.c_str(), &shared) != 0) return true;
  const bool sticky = (shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0;
  return !sticky || link.st_uid == geteuid() || link.st_uid == shared.st_uid;
}

// A name joined to a folder as the system would read it ("" is the current folder).
std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The parts of a path between its slashes, the last one first.
std::vector<std::string> PartsLastFirst(const std::string& path) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at <= path.size();) {
    const std::size_t slash = std::min(path.find('/', at), path.size());
    if (slash > at) parts.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  std::reverse(parts.begin(), parts.end());
  return parts;
}

// The folder with every symbolic link on its way followed, each judged by MayFollow in the folder
// that holds it: the path left names the same folder without a link in it (and so without a
// "folder/.." either). `links` counts the links followed, as the system counts them. From the
// first part that is missing or no folder, the rest is kept as it is, for opening it to give the
// reason.
std::string FollowFolderLinks(const std::string& folder, int& links, int& error) {
  std::string done = folder.front() == '/' ? "/" : "";
  std::vector<std::string> left = PartsLastFirst(folder);  // the next part last
  // Parts of `done` that may be taken back by a "..": folders that are no links.
  std::vector<std::size_t> undo;
  while (!left.empty()) {
    const std::string part = left.back();
    left.pop_back();
    if (part == ".") continue;
    if (part == ".." && !undo.empty()) {
      done.resize(undo.back());
      undo.pop_back();
      continue;
    }
    if (part == ".." && done == "/") continue;
    if (part == "..") {  // above where a relative path begins
      done = Joined(done, part);
      continue;
    }
    const std::string next = Joined(done, part);
    struct stat status;
    const bool exists = lstat(next.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) {
      undo.push_back(done.size());
      done = next;
      continue;
    }
    if (!exists || !S_ISLNK(status.st_mode)) {
      // Missing or no folder: opening the path gives the reason.
      std::string rest = next;
      for (auto it = left.rbegin(); it != left.rend(); ++it) rest = Joined(rest, *it);
      return rest;
    }
    if (++links > kMaxLinks) {
      error = ELOOP;
      return {};
    }
    if (!MayFollow(done, status)) {
      error = EACCES;
      return {};
    }
    std::string target(static_cast<std::size_t>(status.st_size) + 1, '\0');
    const ssize_t length = readlink(next.c_str(), target.data(), target.size());
    if (length <= 0) {
      error = length < 0 ? errno : ENOENT;
      return {};
    }
    target.resize(static_cast<std::size_t>(length));
    if (target.front() == '/') {
      done = "/";
      undo.clear();
    }
    const std::vector<std::string> parts = PartsLastFirst(target);
    left.insert(left.end(), parts.begin(), parts.end());
  }
  return done.empty() ? "." : done;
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
  for (int links = 0;;) {
    // The folder first, so that its links are judged as the last one is.
    const std::size_t slash = current.rfind('/');
    if (slash != std::string::npos) {
      const std::string folder =
          FollowFolderLinks(slash == 0 ? "/" : current.substr(0, slash), links, place.error);
      if (place.error != 0) return place;
      current = Joined(folder, current.substr(slash + 1));
    }
    struct stat status;
    // Anything but a link (a missing file or folder included) is judged where it is opened.
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
    if (links++ == kMaxLinks) {
      place.error = ELOOP;
      return place;
    }
    if (!MayFollow(current.substr(0, current.rfind('/') + 1), status)) {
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
    const std::size_t end = current.rfind('/');
    if (target.front() != '/' && end != std::string::npos) {
      target = current.substr(0, end + 1) + target;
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
