// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// The text with its letters A–Z in lower case; other bytes, UTF-8 included, as they are.
std::string LowerAscii(std::string text);

// The extension of a path in lower case, with its dot; empty when it has none.
std::string LowerExtension(const std::string& path);

// Where a file named by a path is really written: a folder without symbolic links in it and the
// name in it, after every link on the way has been followed as opening the path would follow
// them (a relative link from the link's own folder). A dangling link leads to the file it
// names. A link anywhere in the path that stands in a shared folder (sticky and writable by
// all) is followed only when it is the user's own or the folder owner's. error is an errno value
// (ELOOP for a loop, EACCES for a link not to be followed, ENOENT for an empty path), else 0.
struct FilePlace {
  std::string folder;
  std::string name;
  int error = 0;
};
FilePlace ResolveFilePlace(const std::string& path);

// name shortened, at a whole UTF-8 character, to at most maxBytes bytes.
std::string ShortenName(const std::string& name, std::size_t maxBytes);
