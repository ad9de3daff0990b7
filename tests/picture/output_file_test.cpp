// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/exception.h"
#include "picture/file_replacement_device.h"
#include "picture/output_file.h"
#include "tests/file_fixture.h"

namespace {

namespace fs = std::filesystem;

// The result of write() is ignored, so a write that fails only shows when Commit is called, which
// the too-large test depends on.
void Write(FileReplacementDevice& file, const std::string& text) {
  file.Device().write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace

// Each path is checked against the extensions .png and .bmp. An accepted path returns normally. A
// refused one throws an Exception reading "cannot write <path>: <reason>", where the reason is the
// system's error text or the module's own wording.
TEST(CheckOutputFile, RefusesWithTheSystemsReason) {
  const std::string folder = Folder("check");
  fs::create_directory(folder + "/dir.png");
  std::ofstream(folder + "/file") << "x";
  std::ofstream(folder + "/old.PNG") << "x";
  // A FIFO with an accepted extension, so that its refusal can only come from its file type and
  // not from its name.
  mkfifo((folder + "/fifo.png").c_str(), 0644);
  // Three links: one into a folder that does not exist, one to itself, and one to a directory.
  // Each is expected to be refused with the reason the system gives when it follows the link.
  fs::create_symlink("real/out.png", folder + "/into-missing.png");
  fs::create_symlink("loop.png", folder + "/loop.png");
  fs::create_symlink("dir.png", folder + "/to-dir.png");
  struct Case {
    std::string path;
    std::string reason;  // empty: accepted
  };
  const Case cases[] = {
      {folder + "/new.png", ""},
      {folder + "/old.PNG", ""},  // an existing file, the extension in any case
      {folder + "/new.bmp", ""},
      {"relative.png", ""},
      {folder + "/none/new.png", "No such file or directory"},
      {folder + "/file/new.png", "Not a directory"},
      {folder + "/dir.png", "Is a directory"},
      {folder + "/fifo.png", "not a regular file"},  // never a real device: nothing to harm
      {folder + "/into-missing.png", "No such file or directory"},
      {folder + "/loop.png", "Too many levels of symbolic links"},
      {folder + "/to-dir.png", "Is a directory"},
      {folder + "/new.gif", "the name must end in .png or .bmp"},
      {folder + "/new", "the name must end in .png or .bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      CheckOutputFile(c.path, {".png", ".bmp"});
      EXPECT_EQ(c.reason, "") << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "cannot write " + c.path + ": " + c.reason);
    }
  }
  // Afterwards the folder still holds exactly the seven entries made above, so checking creates
  // neither the accepted files nor any temporary file.
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{"dir.png", "fifo.png", "file", "into-missing.png", "loop.png",
                                      "old.PNG", "to-dir.png"}))
      << "checking leaves nothing behind";
}

// The device is opened on the link. After Commit the link is still a link and its target holds the
// new text, so the replacement lands in the file the link points to.
TEST(FileReplacementDevice, WritesThroughASymbolicLink) {
  const std::string folder = Folder("link");
  std::ofstream(folder + "/real.txt") << "old";
  fs::create_symlink("real.txt", folder + "/link.txt");
  FileReplacementDevice file(folder + "/link.txt");
  Write(file, "new");
  file.Commit();
  EXPECT_TRUE(fs::is_symlink(folder + "/link.txt"));
  EXPECT_EQ(Content(folder + "/real.txt"), "new");
}

// The folder is removed after writing but before Commit, so the failure comes only at Commit,
// carries the system's reason, and leaves no stray file.
TEST(FileReplacementDevice, FailingCommitLeavesNothingAndNamesTheReason) {
  const std::string folder = Folder("vanished");
  const std::string path = folder + "/gone/out.txt";
  fs::create_directory(folder + "/gone");
  FileReplacementDevice file(path);
  Write(file, "content");
  fs::remove(folder + "/gone");
  try {
    file.Commit();
    ADD_FAILURE() << "committed into a missing folder";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "cannot write " + path + ": No such file or directory");
  }
  EXPECT_TRUE(Names(folder).empty());
}

// While the limit object is in scope, the 100000-byte write fails. Commit must then throw "File
// too large" and leave the old content and the folder listing untouched.
TEST(FileReplacementDevice, AWriteThatFailedInQtsBufferFailsTheCommit) {
  const std::string folder = Folder("too-large");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old";
  std::string message;
  try {
    const FileSizeLimit limit;
    FileReplacementDevice file(path);
    Write(file, std::string(100000, 'x'));
    file.Commit();
  } catch (const Exception& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "cannot write " + path + ": File too large");
  EXPECT_EQ(Content(path), "old");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

// Destroying the device without calling Commit leaves the folder empty.
TEST(FileReplacementDevice, DroppedWithoutCommitWritesNothing) {
  const std::string folder = Folder("dropped");
  {
    FileReplacementDevice file(folder + "/out.txt");
    Write(file, "content");
  }
  EXPECT_TRUE(Names(folder).empty());
}
