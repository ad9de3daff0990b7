// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <exception>
#include <string>

#include "base/file_replacement.h"

// A file replaced whole or not at all, written through a Qt device: what Qt's writers write
// goes straight into the FileReplacement's temporary file, and Commit puts it in place.
class FileReplacementDevice {
 public:
  // Throws Exception("cannot write PATH: REASON"), as FileReplacement does.
  explicit FileReplacementDevice(std::string path);
  QIODevice& Device() { return sink_; }
  // Throws Exception("cannot write PATH: REASON") when anything written did not reach the file,
  // though the writer may not have looked.
  void Commit();
  // Gives up: throws Exception("cannot write PATH: REASON").
  [[noreturn]] void Fail(const std::string& reason) const { replacement_.Fail(reason); }

 private:
  // Writes into the replacement and keeps the first failure for Commit.
  class Sink final : public QIODevice {
   public:
    explicit Sink(FileReplacement& file);
    std::exception_ptr failure;  // the first, thrown again by Commit

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

   private:
    FileReplacement& file_;
  };

  FileReplacement replacement_;
  Sink sink_{replacement_};
};
