// SPDX-License-Identifier: MIT
#include "base/decimal_text.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A German numeric locale made in a folder of the test's own (no system change needed), set for
// the test's length as Qt sets the user's locale at start; unset again after.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("korvane-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8";
    ::setenv("LOCPATH", folder_.c_str(), 1);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not taken";
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
    // Once over: the locale's files stay mapped, and a FUSE file system keeps a removed file that
    // is still in use under a new hidden name, which removing again and again would never end.
    const std::string remove = "rm -rf '" + folder_.string() + "' 2>/dev/null";
    [[maybe_unused]] const int removed = std::system(remove.c_str());
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

TEST_F(DecimalCommaLocale, NumbersKeepTheirPoint) {
  char printed[32];
  std::snprintf(printed, sizeof printed, "%.1f", 0.5);
  ASSERT_STREQ(printed, "0,5") << "the locale is not the one whose comma this test is about";
  struct Case {
    double value;
    int decimals;  // -1: the shortest form
    const char* text;
  };
  const Case cases[] = {
      {595.2755905511812, 3, "595.276"},  // an A4 page's width in points
      {841.8897637795277, 3, "841.890"},
      {0.966, 1, "1.0"},
      {12.5, -1, "12.5"},
      {15, -1, "15"},
      {5080, -1, "5080"},
      {-0.25, 2, "-0.25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.decimals < 0 ? DecimalText(c.value) : FixedDecimalText(c.value, c.decimals), c.text)
        << c.value;
  }
}
