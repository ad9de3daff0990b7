// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>

#include "base/termination_cleanup.h"

// A file replaced whole or not at all. Its new content is written, as it is made (nothing need
// be gathered in memory first), into an unnamed temporary file in the target's folder; Commit
// flushes it to the disk and puts it in the file's place. Until Commit succeeds the old file
// stays as it was, and a replacement dropped without Commit, or ended by a signal, leaves
// nothing behind. Where the folder cannot hold unnamed files, the temporary file is a hidden
// one beside the target, removed when the replacement is dropped or a termination signal that
// the program leaves at its default action ends the process.
//
// Where it is written: through a symbolic link (a dangling one included) the file it names is
// written, never the link; a loop is refused, and so is a link anywhere in the path that another
// user planted in a shared folder (ResolveFilePlace). A new file gets the permissions open(2)
// would give it there: from the mask, or from the folder's default ACL. An existing file keeps
// its permissions and ACL, and its owner, group and extended attributes where the system
// permits; other hard links to it keep the old content. Refused before anything is written, with
// the system's reason where it gives one: a folder that is missing or cannot be written (named as
// the cause), a directory, a path ending in /, anything but a regular file, a file that may not
// be written, another user's file in a sticky folder (which only its owner or the folder's may
// replace), an append-only or immutable file, a file in an append-only folder, and a file
// mounted over another (which cannot be replaced). Commit judges
// the target again just before the new file takes its place, so that what became of it during
// the work (a pipe made there, say) is refused too, the old one untouched.
class FileReplacement {
 public:
  // Makes the temporary file. Throws Exception("cannot write PATH: REASON").
  explicit FileReplacement(std::string path);
  ~FileReplacement();  // never throws
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The temporary file's descriptor, open for writing (and reading, for a writer that reads back
  // what it wrote), for writers that take one (Qt's QFile). It stays owned by the replacement; a
  // writer must not close it.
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
  void Open();
  // The target's own status (a link not followed); false when there is none.
  bool TargetStatus(struct stat& target) const;
  // Throws unless the existing target may be replaced: a regular file that may be written and
  // whose attributes, and its folder's, allow replacing.
  void CheckReplaceable(const struct stat& target) const;
  // Throws when another file is mounted over the target (a rename cannot replace it).
  void CheckNotMountedOver(const struct stat& target) const;
  // Throws the reason the temporary file could not be made (errno `error`), naming the folder
  // where it is the folder that refuses.
  [[noreturn]] void FailToMake(int error) const;
  void KeepMetadataOf(const std::string& target, const struct stat& status);
  // Gives the temporary file a free hidden name beside the target; false when none was free.
  bool LinkUnderTemporaryName();
  void PutInPlace();
  void Release() noexcept;

  std::string path_;        // as the caller named it, for messages
  std::string folderPath_;  // the target's folder, where the path really leads
  std::string name_;        // the target's name in its folder
  std::string temporary_;   // the temporary file's name in the folder, empty while it has none
  std::unique_ptr<RemovedOnTermination> cleanup_;  // for a named temporary file
  int folder_ = -1;                                // the target's folder
  int fd_ = -1;
  mode_t keptMode_ = 0;  // the replaced file's permissions
  bool committed_ = false;
};

// Writes a whole file through a FileReplacement.
void WriteWholeFile(const std::string& path, const void* data, std::size_t size);
