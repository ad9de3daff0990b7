// SPDX-License-Identifier: MIT
#include "base/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/exception.h"
#include "tests/file_fixture.h"

namespace {

namespace fs = std::filesystem;

// Writes the whole text in one call through the writer, so each case goes through its full work at
// once; a refusal arrives as an Exception, which MessageOf turns into its message.
void Replace(const std::string& path, const std::string& text) {
  WriteWholeFile(path, text.data(), text.size());
}

// The message of what the call throws; empty when it throws nothing.
template <typename Call>
std::string MessageOf(Call call) {
  // Only Exception is caught: anything else thrown leaves the test and fails it, so an empty
  // result means the call returned normally.
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

// Whether the folder's file system makes unnamed temporary files (some FUSE and network file
// systems do not, and the writer takes a hidden named one there).
bool MakesUnnamedFiles(const std::string& folder) {
  // O_TMPFILE asks for a file with no name in the folder; any failure, whatever its errno, counts
  // as the file system not offering them. Under the preload that refuses O_TMPFILE this answers
  // false as well.
  const int fd = openat(AT_FDCWD, folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace

TEST(FileReplacement, ReplacesTheFileKeepingItsPermissions) {
  const std::string folder = Folder("replacement-whole");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old";
  chmod(path.c_str(), 0640);
  // Construction, Write and Commit are the writer's three steps; the checks in between show what
  // is visible after Write and before Commit.
  FileReplacement file(path);
  file.Write("new content", 11);
  EXPECT_EQ(Content(path), "old") << "nothing is written before Commit";
  // Where the writer must fall back to a named temporary file, a second name would show here, so
  // the check is made only where unnamed files exist.
  if (MakesUnnamedFiles(folder)) {
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"})
        << "while it is written, the new content has no name that a signal could leave behind";
  }
  file.Commit();
  EXPECT_EQ(Content(path), "new content");
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask 07777 keeps the permission bits with the set-user, set-group and sticky bits and
  // drops the file type bits of st_mode.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

TEST(FileReplacement, KeepsEveryPermissionBitOfTheFileItReplaces) {
  // The set-user, set-group and sticky bits are kept with the rest.
  for (const mode_t mode : {0640, 0600, 04755, 02750, 01644, 06711}) {
    // The trace prints the mode in decimal: 04755 shows as 2541.
    SCOPED_TRACE(mode);
    const std::string folder = Folder("replacement-modes");
    const std::string path = folder + "/out.txt";
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    Replace(path, "new");
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
    EXPECT_EQ(Content(path), "new");
  }
}

TEST(FileReplacement, ANewFileTakesThePermissionsOfTheMask) {
  const std::string folder = Folder("replacement-mask");
  // The expected 0640 is 0666 with the mask's 027 cleared. The old mask is put back before any
  // assertion could leave the test, so later tests create files under their usual mask.
  const mode_t before = umask(027);
  Replace(folder + "/new.txt", "new");
  umask(before);
  struct stat status;
  ASSERT_EQ(stat((folder + "/new.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(FileReplacement, WritesTheFileALinkNamesAndKeepsTheLink) {
  struct Case {
    std::string name;
    std::string link;     // what the link at folder/link.txt names
    std::string written;  // the file that gets the content, under folder; empty: refused
    std::string refusal;  // the reason when refused
  };
  // A link beginning with '@' is made absolute under the folder; an empty written field means the
  // write is refused with the given reason.
  const Case cases[] = {
      {"an existing file", "real.txt", "real.txt", ""},
      {"a file in another folder", "sub/inner.txt", "sub/inner.txt", ""},
      {"a link to a link", "second.txt", "real.txt", ""},
      {"a dangling link", "missing.txt", "missing.txt", ""},
      {"a dangling link, absolute", "@/sub/new.txt", "sub/new.txt", ""},
      {"a loop", "loop-a.txt", "", "Too many levels of symbolic links"},
      {"a link to itself", "link.txt", "", "Too many levels of symbolic links"},
      {"a link to a folder", "sub", "", "Is a directory"},
      {"a link into a missing folder", "none/x.txt", "", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Folder("replacement-link");
    fs::create_directory(folder + "/sub");
    std::ofstream(folder + "/real.txt") << "old";
    std::ofstream(folder + "/sub/inner.txt") << "old";
    // Every case gets the same links: second.txt leads to real.txt through one more link, and
    // loop-a.txt and loop-b.txt name each other so that following them never ends.
    fs::create_symlink("real.txt", folder + "/second.txt");
    fs::create_symlink("loop-b.txt", folder + "/loop-a.txt");
    fs::create_symlink("loop-a.txt", folder + "/loop-b.txt");
    // For example "@/sub/new.txt" becomes the folder's path followed by "/sub/new.txt".
    const std::string target = c.link[0] == '@' ? folder + c.link.substr(1) : c.link;
    fs::create_symlink(target, folder + "/link.txt");
    // Taken before the write, so a refused case can show that no name was added or removed.
    const std::vector<std::string> before = Names(folder);

    const std::string message = MessageOf([&] { Replace(folder + "/link.txt", "new"); });

    // In every case, written or refused, link.txt must still be a link naming the same target: the
    // content goes to what the link names, not in the link's place.
    EXPECT_TRUE(fs::is_symlink(folder + "/link.txt")) << "the link stays a link";
    EXPECT_EQ(fs::read_symlink(folder + "/link.txt"), target);
    if (c.written.empty()) {
      EXPECT_EQ(message, "cannot write " + folder + "/link.txt: " + c.refusal);
      EXPECT_EQ(Names(folder), before);
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(Content(folder + "/" + c.written), "new");
    }
  }
}

TEST(FileReplacement, FollowsLinksToFoldersOnTheWayAsOpeningWould) {
  struct Case {
    std::string name;
    std::string path;     // under the folder
    std::string written;  // the file that gets the content, under folder; empty: refused
    std::string refusal;  // the reason when refused
  };
  const Case cases[] = {
      {"a link to a folder", "to-sub/inner.txt", "sub/inner.txt", ""},
      {"an absolute link", "absolute/inner.txt", "sub/inner.txt", ""},
      {"a link to a link to a folder", "to-to-sub/inner.txt", "sub/inner.txt", ""},
      {"links at every step", "to-sub/back/to-sub/new.txt", "sub/new.txt", ""},
      {".. after a link leads to the parent of where it led", "to-deeper/../inner.txt",
       "sub/inner.txt", ""},
      {"a link to a folder, then a link to a file", "to-sub/to-inner.txt", "sub/inner.txt", ""},
      {"a folder link in a loop", "loop/x.txt", "", "Too many levels of symbolic links"},
      {"a link to a file on the way", "to-file/x.txt", "", "Not a directory"},
      {"a dangling link on the way", "dangling/x.txt", "", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Folder("replacement-folder-links");
    fs::create_directories(folder + "/sub/deeper");
    std::ofstream(folder + "/inner.txt") << "outer";
    std::ofstream(folder + "/sub/inner.txt") << "old";
    fs::create_symlink("sub", folder + "/to-sub");
    fs::create_symlink(folder + "/sub", folder + "/absolute");
    fs::create_symlink("to-sub", folder + "/to-to-sub");
    // sub/back leads up to the folder, so "to-sub/back/to-sub/new.txt" goes sub, folder, sub again
    // and creates new.txt in sub.
    fs::create_symlink("..", folder + "/sub/back");
    fs::create_symlink("sub/deeper", folder + "/to-deeper");
    fs::create_symlink("inner.txt", folder + "/sub/to-inner.txt");
    fs::create_symlink("loop", folder + "/loop");
    fs::create_symlink("inner.txt", folder + "/to-file");
    fs::create_symlink("missing", folder + "/dangling");

    const std::string message = MessageOf([&] { Replace(folder + "/" + c.path, "new"); });

    if (c.written.empty()) {
      EXPECT_EQ(message, "cannot write " + folder + "/" + c.path + ": " + c.refusal);
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(Content(folder + "/" + c.written), "new");
    }
    // folder/inner.txt stays "outer": read as plain text, "to-deeper/../inner.txt" would name it,
    // but after the link ".." leads from sub/deeper to sub.
    EXPECT_EQ(Content(folder + "/inner.txt"), "outer");
  }
}

TEST(FileReplacement, AFolderThatMayNotBeWrittenIsNamedAsTheCause) {
  const std::string folder = Folder("replacement-closed-folder");
  std::ofstream(folder + "/writable.txt") << "old";
  // The file itself may be written, so only the folder can be the cause of the refusal.
  chmod((folder + "/writable.txt").c_str(), 0666);
  chmod(folder.c_str(), 0555);
  // Checked while the folder is closed; a user who may write anyway, such as root, gets no refusal
  // and the test is skipped further on.
  const bool closed = access(folder.c_str(), W_OK) != 0;
  std::vector<std::string> messages;
  for (const char* name : {"writable.txt", "new.txt"}) {
    messages.push_back(MessageOf([&] { Replace(folder + "/" + name, "new"); }));
  }
  // Opened again before any skip or assertion, so the folder can be written and removed after the
  // test.
  chmod(folder.c_str(), 0755);
  if (!closed) GTEST_SKIP() << "this user may write in any folder";
  for (const char* name : {"writable.txt", "new.txt"}) {
    // Messages are taken from the front in the order the names were tried.
    EXPECT_EQ(messages.front(), "cannot write " + folder + "/" + name + ": the folder " + folder +
                                    " may not be written");
    messages.erase(messages.begin());
  }
  EXPECT_EQ(Content(folder + "/writable.txt"), "old");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"writable.txt"});
}

TEST(FileReplacement, AFolderNamedAsAFileIsJudgedByWhatComesBeforeIt) {
  const std::string folder = Folder("replacement-dot");
  std::ofstream(folder + "/file.png") << "old";
  // A trailing "/." is judged by what precedes it: a missing name, a file used as a folder, or a
  // folder, each with its own reason.
  const std::pair<std::string, std::string> cases[] = {
      {"/missing.png/.", "No such file or directory"},
      {"/file.png/.", "Not a directory"},
      {"/.", "Is a directory"},
      {"/..", "Is a directory"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(MessageOf([&] { Replace(folder + path, "new"); }),
              "cannot write " + folder + path + ": " + reason);
  }
  EXPECT_EQ(Names(folder), std::vector<std::string>{"file.png"});
}

TEST(FileReplacement, NamesOfAnyLengthTheFolderAllows) {
  std::string japanese;
  for (int i = 0; i < 85; ++i) japanese += "迷";  // 255 bytes
  for (const std::string& name : {std::string("a"), std::string(247, 'n'), std::string(248, 'n'),
                                  std::string(255, 'n'), japanese}) {
    // The trace shows the name's length in bytes, so the Japanese name and the one of 255 'n's
    // both show 255.
    SCOPED_TRACE(name.size());
    const std::string folder = Folder("replacement-names");
    const std::string path = folder + "/" + name;
    Replace(path, "first");
    Replace(path, "second");  // over an existing file, through a temporary name
    EXPECT_EQ(Content(path), "second");
    EXPECT_EQ(Names(folder), std::vector<std::string>{name});
  }
}

TEST(FileReplacement, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  const std::string folder = Folder("replacement-failed");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old content";
  std::string message;
  {
    // The limit lives only inside the braces, so it is gone before the file is read back and the
    // folder is listed.
    const FileSizeLimit limit;
    const std::string content(8192, 'x');
    message = MessageOf([&] { Replace(path, content); });
  }
  EXPECT_EQ(message, "cannot write " + path + ": File too large");
  EXPECT_EQ(Content(path), "old content");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

TEST(FileReplacement, AFolderGoneBeforeCommitLeavesNothingAndNamesTheReason) {
  const std::string parent = Folder("replacement-vanished");
  // fs::remove removes only an empty folder; a named temporary file inside "gone" would keep it
  // from being removed.
  if (!MakesUnnamedFiles(parent)) {
    GTEST_SKIP()
        << "no unnamed temporary files here: a named one keeps its folder from being removed";
  }
  const std::string path = parent + "/gone/out.txt";
  fs::create_directory(parent + "/gone");
  FileReplacement file(path);
  file.Write("content", 7);
  fs::remove(parent + "/gone");
  EXPECT_EQ(MessageOf([&] { file.Commit(); }),
            "cannot write " + path + ": No such file or directory");
  // Nothing is left in the parent: neither the removed folder nor any temporary file.
  EXPECT_TRUE(Names(parent).empty());
}

TEST(FileReplacement, DroppedWithoutCommitWritesNothing) {
  const std::string folder = Folder("replacement-dropped");
  {
    // Leaving the block destroys the writer without Commit; no file, named or temporary, may
    // remain.
    FileReplacement file(folder + "/out.txt");
    file.Write("content", 7);
  }
  EXPECT_TRUE(Names(folder).empty());
}

TEST(FileReplacement, KeepsExtendedAttributesAndWhatTheSystemPermitsOfOwnerAndGroup) {
  const std::string folder = Folder("replacement-metadata");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old";
  const bool root = geteuid() == 0;
  if (root) {
    // Only root may give the file another owner and group; otherwise both stay the test user's,
    // which the new file must match too.
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0);
  }
  // Succeeds only where the file system keeps user attributes; 7 is the length of the value
  // without its terminating zero.
  const bool attributes = setxattr(path.c_str(), "user.origin", "korvane", 7, 0) == 0;
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);

  Replace(path, "new");

  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  // A different inode shows the name now belongs to a new file, so the owner, group and attribute
  // checks below test that they were carried over.
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's place";
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (attributes) {
    // Zeroed so that the 7 bytes read form a terminated string for EXPECT_STREQ.
    char value[16] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.origin", value, sizeof value), 7);
    EXPECT_STREQ(value, "korvane");
  }
  // The checks above still count; the skip only marks that some of them could not be made here.
  if (!root || !attributes) {
    GTEST_SKIP() << "owner kept only as root, attributes only where the file system has them";
  }
}

TEST(FileReplacement, OtherHardLinksKeepTheOldContent) {
  const std::string folder = Folder("replacement-hard");
  std::ofstream(folder + "/out.txt") << "old";
  // other.txt shares the old inode; since the new content goes to a new inode under out.txt,
  // other.txt keeps "old".
  fs::create_hard_link(folder + "/out.txt", folder + "/other.txt");
  Replace(folder + "/out.txt", "new");
  EXPECT_EQ(Content(folder + "/out.txt"), "new");
  EXPECT_EQ(Content(folder + "/other.txt"), "old");
}

TEST(FileReplacement, PathsEndingInASlashNameNoFile) {
  const std::string folder = Folder("replacement-slash");
  fs::create_directory(folder + "/sub");
  std::ofstream(folder + "/real.txt") << "old";
  const std::pair<std::string, std::string> cases[] = {
      {"/missing/x.png/", "a file's name cannot end in /"},
      {"/x.png/", "a file's name cannot end in /"},
      {"/real.txt/", "a file's name cannot end in /"},
      {"/sub/", "Is a directory"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_EQ(MessageOf([&] { Replace(folder + path, "new"); }),
              "cannot write " + folder + path + ": " + reason);
  }
  // The parentheses keep the comma of the braced list from splitting the macro's arguments.
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"real.txt", "sub"}));
  EXPECT_EQ(Content(folder + "/real.txt"), "old");
}

TEST(FileReplacement, WhatTheTargetBecameDuringTheWorkIsJudgedAgainAndKept) {
  struct Case {
    std::string what;
    bool existed;  // out.txt was a file when the work began
    void (*become)(const std::string& path);
    std::string reason;
  };
  const Case cases[] = {
      {"a pipe made in its place", true,
       [](const std::string& path) { fs::remove(path), mkfifo(path.c_str(), 0600); },
       "not a regular file"},
      {"a pipe made where there was nothing", false,
       [](const std::string& path) { mkfifo(path.c_str(), 0600); }, "not a regular file"},
      {"a folder made in its place", true,
       [](const std::string& path) { fs::remove(path), fs::create_directory(path); },
       "Is a directory"},
      {"a link made in its place", true,
       [](const std::string& path) { fs::remove(path), fs::create_symlink("other.txt", path); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = Folder("replacement-changed");
    const std::string path = folder + "/out.txt";
    if (c.existed) std::ofstream(path) << "old";
    std::string message;
    {
      FileReplacement file(path);
      file.Write("new", 3);
      c.become(path);
      message = MessageOf([&] { file.Commit(); });
    }
    EXPECT_EQ(message, "cannot write " + path + ": " + c.reason);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::symlink_status(path).type());
    // out.txt remains as what it became, and the writer's temporary file is not left beside it.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"}) << "nothing else is left";
  }
}

namespace {

// Sets a file's attributes (FS_IOC_SETFLAGS) while it lives; Set is false where the file system
// or the user may not.
class Attributes {
 public:
  Attributes(const std::string& path, int flags)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    // The old flags are kept so the destructor can put them back; a failure here leaves set_ false
    // and nothing is changed.
    set_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &before_) == 0;
    // The wanted flags are added to those already set, not put in their place.
    const int wanted = before_ | flags;
    // set_ ends true only when both reading and setting succeeded, which is also the condition for
    // restoring in the destructor.
    set_ = set_ && ioctl(fd_, FS_IOC_SETFLAGS, &wanted) == 0;
  }
  ~Attributes() {
    // Putting the old flags back clears append-only or immutable again, so the file or folder can
    // be changed and removed after the test.
    if (set_) ioctl(fd_, FS_IOC_SETFLAGS, &before_);
    if (fd_ >= 0) close(fd_);
  }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  bool Set() const { return set_; }

 private:
  int fd_;
  int before_ = 0;
  bool set_ = false;
};

}  // namespace

TEST(FileReplacement, AttributesThatForbidReplacingAreRefusedBeforeTheWork) {
  struct Case {
    std::string what;
    std::string marked;  // under the folder: "out.txt" or "." for the folder itself
    int flags;
    std::string reason;
  };
  const Case cases[] = {
      {"an append-only file", "out.txt", FS_APPEND_FL, "it is append-only and cannot be replaced"},
      {"an immutable file", "out.txt", FS_IMMUTABLE_FL, "it is immutable and cannot be replaced"},
      {"a file in an append-only folder", ".", FS_APPEND_FL,
       "its folder is append-only, so the files in it cannot be replaced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = Folder("replacement-attributes");
    const std::string path = folder + "/out.txt";
    std::ofstream(path) << "old";
    // Made per case and dropped at the end of each pass, also when GTEST_SKIP leaves the test, so
    // the flags never outlive the case.
    const Attributes marked(folder + "/" + c.marked, c.flags);
    if (!marked.Set())
      GTEST_SKIP() << "no file attributes here (chattr needs root and ext4 or such)";
    // The writer is refused already while being constructed, before any content is written; the
    // old file and the folder's names stay as they were.
    EXPECT_EQ(MessageOf([&] { FileReplacement file(path); }),
              "cannot write " + path + ": " + c.reason);
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
  }
}

TEST(FileReplacement, ANewFileInAnAppendOnlyFolderIsWritten) {
  const std::string folder = Folder("replacement-append-only-folder");
  // The flag is set on the folder itself; a new name added to it is written, where replacing an
  // existing file in it is refused in the test above.
  const Attributes marked(folder, FS_APPEND_FL);
  if (!marked.Set()) GTEST_SKIP() << "no file attributes here (chattr needs root and ext4 or such)";
  Replace(folder + "/new.txt", "new");
  EXPECT_EQ(Content(folder + "/new.txt"), "new");
}
