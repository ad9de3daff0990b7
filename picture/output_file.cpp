// SPDX-License-Identifier: MIT
#include "picture/output_file.h"

#include <algorithm>

#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_replacement.h"

void CheckOutputFile(const std::string& path, const std::vector<std::string>& extensions) {
  // The writer's own start, given up at once: it judges the path as the writing will.
  { const FileReplacement probe(path); }
  const std::string extension = LowerExtension(path);
  if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
    std::string names;
    for (const std::string& e : extensions) names += (names.empty() ? "" : " or ") + e;
    throw Exception("cannot write " + path + ": the name must end in " + names);
  }
}
