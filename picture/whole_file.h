// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <string>

// A file written whole or not at all, through a Qt device: its content is gathered in memory
// and Commit writes it with WriteWholeFile.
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
