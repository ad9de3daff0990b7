// SPDX-License-Identifier: MIT
#include "base/file_replacement.h"

#include <gtest/gtest.h>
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

void Replace(const std::string& path, const std::string& text) {
  WriteWholeFile(path, text.data(), text.size());
}

// The message of what the call throws; empty when it throws nothing.
template <typename Call>
std::string MessageOf(Call call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

TEST(FileReplacement, ReplacesTheFileKeepingItsPermissions) {
  const std::string folder = Folder("replacement-whole");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old";
  chmod(path.c_str(), 0640);
  FileReplacement file(path);
  file.Write("new content", 11);
  EXPECT_EQ(Content(path), "old") << "nothing is written before Commit";
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"})
      << "while it is written, the new content has no name that a signal could leave behind";
  file.Commit();
  EXPECT_EQ(Content(path), "new content");
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

TEST(FileReplacement, ANewFileTakesThePermissionsOfTheMask) {
  const std::string folder = Folder("replacement-mask");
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
    fs::create_symlink("real.txt", folder + "/second.txt");
    fs::create_symlink("loop-b.txt", folder + "/loop-a.txt");
    fs::create_symlink("loop-a.txt", folder + "/loop-b.txt");
    const std::string target = c.link[0] == '@' ? folder + c.link.substr(1) : c.link;
    fs::create_symlink(target, folder + "/link.txt");
    const std::vector<std::string> before = Names(folder);

    const std::string message = MessageOf([&] { Replace(folder + "/link.txt", "new"); });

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

TEST(FileReplacement, NamesOfAnyLengthTheFolderAllows) {
  std::string japanese;
  for (int i = 0; i < 85; ++i) japanese += "迷";  // 255 bytes
  for (const std::string& name : {std::string("a"), std::string(247, 'n'), std::string(248, 'n'),
                                  std::string(255, 'n'), japanese}) {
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
  const std::string path = parent + "/gone/out.txt";
  fs::create_directory(parent + "/gone");
  FileReplacement file(path);
  file.Write("content", 7);
  fs::remove(parent + "/gone");
  EXPECT_EQ(MessageOf([&] { file.Commit(); }),
            "cannot write " + path + ": No such file or directory");
  EXPECT_TRUE(Names(parent).empty());
}

TEST(FileReplacement, DroppedWithoutCommitWritesNothing) {
  const std::string folder = Folder("replacement-dropped");
  {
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
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0);
  }
  const bool attributes = setxattr(path.c_str(), "user.origin", "korvane", 7, 0) == 0;
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);

  Replace(path, "new");

  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's place";
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (attributes) {
    char value[16] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.origin", value, sizeof value), 7);
    EXPECT_STREQ(value, "korvane");
  }
  if (!root || !attributes) {
    GTEST_SKIP() << "owner kept only as root, attributes only where the file system has them";
  }
}

TEST(FileReplacement, OtherHardLinksKeepTheOldContent) {
  const std::string folder = Folder("replacement-hard");
  std::ofstream(folder + "/out.txt") << "old";
  fs::create_hard_link(folder + "/out.txt", folder + "/other.txt");
  Replace(folder + "/out.txt", "new");
  EXPECT_EQ(Content(folder + "/out.txt"), "new");
  EXPECT_EQ(Content(folder + "/other.txt"), "old");
}
