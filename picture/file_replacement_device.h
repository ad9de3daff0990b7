// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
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
  // Gives up: throws Exception("cannot write PATH: REASON").
  [[noreturn]] void Fail(const std::string& reason) const { replacement_.Fail(reason); }

 private:
  class Sink final : public QIODevice {
   public:
    explicit Sink(FileReplacement& file);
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
    std::string pending_;
    std::exception_ptr failure_;
  };

  FileReplacement replacement_;
  Sink sink_{replacement_};
};
