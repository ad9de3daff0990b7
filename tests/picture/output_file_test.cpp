// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/exception.h"
#include "picture/output_file.h"
#include "picture/whole_file.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder of the test's own.
std::string Folder(const std::string& name) {
  const fs::path folder = fs::path(testing::TempDir()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

std::string Content(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void Write(WholeFile& file, const std::string& text) {
  file.Device().write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace

TEST(CheckOutputFile, RefusesWithTheSystemsReason) {
  const std::string folder = Folder("check");
  fs::create_directory(folder + "/dir.png");
  std::ofstream(folder + "/file") << "x";
  std::ofstream(folder + "/old.PNG") << "x";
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
      {"/dev/null", "not a regular file"},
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
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"dir.png", "file", "old.PNG"}))
      << "checking leaves nothing behind";
}

TEST(WholeFile, ReplacesTheFileKeepingItsPermissions) {
  const std::string folder = Folder("whole");
  const std::string path = folder + "/out.txt";
  std::ofstream(path) << "old";
  chmod(path.c_str(), 0640);
  WholeFile file(path);
  Write(file, "new content");
  EXPECT_EQ(Content(path), "old") << "nothing is written before Commit";
  file.Commit();
  EXPECT_EQ(Content(path), "new content");
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.txt"});
}

TEST(WholeFile, WritesThroughASymbolicLink) {
  const std::string folder = Folder("link");
  std::ofstream(folder + "/real.txt") << "old";
  fs::create_symlink("real.txt", folder + "/link.txt");
  WholeFile file(folder + "/link.txt");
  Write(file, "new");
  file.Commit();
  EXPECT_TRUE(fs::is_symlink(folder + "/link.txt"));
  EXPECT_EQ(Content(folder + "/real.txt"), "new");
}

TEST(WholeFile, FailingCommitLeavesNothingAndNamesTheReason) {
  const std::string folder = Folder("vanished");
  const std::string path = folder + "/gone/out.txt";
  WholeFile file(path);
  Write(file, "content");
  try {
    file.Commit();
    ADD_FAILURE() << "committed into a missing folder";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "cannot write " + path + ": No such file or directory");
  }
  EXPECT_TRUE(Names(folder).empty());
}

TEST(WholeFile, DroppedWithoutCommitWritesNothing) {
  const std::string folder = Folder("dropped");
  {
    WholeFile file(folder + "/out.txt");
    Write(file, "content");
  }
  EXPECT_TRUE(Names(folder).empty());
}
