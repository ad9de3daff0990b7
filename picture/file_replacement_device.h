// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <cstdint>
#include <exception>
#include <string>

#include "base/file_replacement.h"

// A file replaced whole or not at all, written through a Qt device: what Qt's writers write goes
// into the FileReplacement's temporary file (small writes gathered into larger ones), and Commit
// puts it in place. Qt's writers do not always look at a failed write, so the device keeps the
// first failure for Check and Commit to throw.
class FileReplacementDevice {
 public:
  // Throws Exception("cannot write PATH: REASON"), as FileReplacement does.
  explicit FileReplacementDevice(std::string path);
  QIODevice& Device() { return sink_; }
  // Passes on what is gathered; throws the first failure of any write so far.
  void Check();
  // Checks, then puts the file in place. Throws Exception("cannot write PATH: REASON").
  void Commit();
  // Up to size bytes of what is written so far, from offset (fewer at its end), after a Check.
  // Throws Exception("cannot write PATH: REASON") when they cannot be read.
  std::string ReadBack(uint64_t offset, size_t size);
  // Bytes written so far, after a Check.
  uint64_t Written() const { return written_; }
  // Gives up: throws Exception("cannot write PATH: REASON").
  [[noreturn]] void Fail(const std::string& reason) const { replacement_.Fail(reason); }

 private:
  class Sink final : public QIODevice {
   public:
    Sink(FileReplacement& file, uint64_t& written);
    void Check();

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

   private:
    // Runs a write unless one failed before; nothing may cross Qt's writers, so a failure is
    // kept for Check.
    template <typename Write>
    void Keeping(Write write);
    void Pass();

    FileReplacement& file_;
    uint64_t& written_;  // bytes passed to the file
    std::string pending_;
    std::exception_ptr failure_;
  };

  FileReplacement replacement_;
  uint64_t written_ = 0;
  Sink sink_{replacement_, written_};
};
