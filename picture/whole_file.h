// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <string>

// A file written whole or not at all. Its content is gathered in memory; Commit writes it to a
// temporary file beside the file, flushes that to the disk and renames it over the file. A
// failure at any point removes the temporary file, leaves an existing file as it was, and
// reports the system's reason.
class WholeFile {
 public:
  explicit WholeFile(std::string path);
  QIODevice& Device() { return buffer_; }
  // Throws Exception("cannot write PATH: REASON").
  void Commit();
  // Gives up: throws Exception("cannot write PATH: REASON").
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  std::string path_;
  QByteArray content_;
  QBuffer buffer_;
};
