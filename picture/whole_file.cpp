// SPDX-License-Identifier: MIT
#include "picture/whole_file.h"

#include "base/exception.h"
#include "base/file_replacement.h"

// Every write through Device() goes into content_; the file at path_ is left alone until Commit.
WholeFile::WholeFile(std::string path) : path_(std::move(path)), buffer_(&content_) {
  buffer_.open(QIODevice::WriteOnly);
}

void WholeFile::Fail(const std::string& reason) const {
  throw Exception("cannot write " + path_ + ": " + reason);
}

void WholeFile::Commit() {
  buffer_.close();
  // The whole gathered content goes to WriteWholeFile in one call.
  WriteWholeFile(path_, content_.constData(), static_cast<std::size_t>(content_.size()));
}
