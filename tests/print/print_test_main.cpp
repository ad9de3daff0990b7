// SPDX-License-Identifier: MIT
// The main of 迷路プリント's window tests: a Qt Widgets application, offscreen unless a platform
// is chosen, with the settings kept in a folder of the test's own, in a Japanese teacher's
// locale (ja_JP.UTF-8, made in a folder of the test's own where the system lacks it) and with
// the program's catalogues, so the window speaks as it does to the teacher.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QStandardPaths>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/message_dlg.h"
#include "print/catalogues.h"

namespace {

void UseJapaneseLocale(const std::filesystem::path& folder) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) ::unsetenv(name);
  ::setenv("LANG", "ja_JP.UTF-8", 1);
  if (std::setlocale(LC_ALL, "ja_JP.UTF-8")) return;
  std::filesystem::create_directories(folder);
  const std::string make =
      "localedef -i ja_JP -f UTF-8 '" + (folder / "ja_JP.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) == 0) ::setenv("LOCPATH", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path locales = std::filesystem::temp_directory_path() /
                                        ("korvane-print-locale-" + std::to_string(::getpid()));
  UseJapaneseLocale(locales);
  QStandardPaths::setTestModeEnabled(true);
  int result = 0;
  {
    QApplication application(argc, argv);
    InstallCatalogues(application);
    SetMessageDlgPresenter([](const MessageDlgRequest&) { return static_cast<int>(mrOk); });
    result = RUN_ALL_TESTS();
  }
  std::filesystem::remove_all(locales);
  return result;
}
