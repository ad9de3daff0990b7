// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// A file replaced whole or not at all. Its new content is written into a temporary file beside
// it, as it is made (nothing need be gathered in memory first); Commit flushes it to the disk and
// puts it in the file's place. Through a symbolic link the file it names is replaced; an existing
// file keeps its permissions. Until Commit succeeds the old file stays as it was, and a
// replacement dropped without Commit removes its temporary file.
class FileReplacement {
 public:
  // Makes the temporary file. Throws Exception("cannot write PATH: REASON").
  explicit FileReplacement(std::string path);
  ~FileReplacement();  // never throws
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The temporary file's descriptor, open for writing, for writers that take one (Qt's QFile).
  // It stays owned by the replacement; a writer must not close it.
  int Descriptor() const { return fd_; }
  // Appends bytes. Throws Exception("cannot write PATH: REASON").
  void Write(const void* data, std::size_t size);
  // Flushes the content to the disk and puts the file in place. Throws Exception as above,
  // leaving the old file as it was.
  void Commit();
  // Gives up: throws Exception("cannot write PATH: REASON"); the destructor removes the file.
  [[noreturn]] void Fail(const std::string& reason) const;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;       // as the caller named it, for messages
  std::string target_;     // where the file really is
  std::string temporary_;  // the temporary file beside it
  int fd_ = -1;
  bool committed_ = false;
};

// Writes a whole file through a FileReplacement.
void WriteWholeFile(const std::string& path, const void* data, std::size_t size);
