// SPDX-License-Identifier: MIT
// What 迷路プリント keeps from one start to the next, and the korvane-maze command it shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "print/command_line.h"
#include "print/print_settings.h"

// Saves settings with many fields changed, then loads them through a second QSettings on the same
// file and expects the whole struct back equal.
TEST(PrintSettingsStore, KeepsEverySettingOverAStart) {
  QTemporaryDir folder;
  PrintSettings settings;
  settings.columns = 17, settings.progression = true, settings.first = 41;
  settings.answersPerPage = PrintSettings::kNoAnswers, settings.paper.clear();
  settings.paperWidth = 100.5, settings.orientation = PrintSettings::kLandscape;
  settings.design = "/tmp/x y.bmp", settings.title = "めいろ 1", settings.nameLine = false;
  settings.kana = true, settings.twoSided = true, settings.gutter = 7.5, settings.margin = 0;
  settings.grayscale = true;
  {
    QSettings store(folder.filePath("print.ini"), QSettings::IniFormat);
    SavePrintSettings(store, settings);
  }
  QSettings store(folder.filePath("print.ini"), QSettings::IniFormat);
  EXPECT_EQ(LoadPrintSettings(store), settings);
}

// Whatever the file holds, loading must give the default settings as a whole, so none of the
// malformed, out-of-range or unknown keys below may change a field.
TEST(PrintSettingsStore, ADamagedOrForeignFileGivesTheDefaults) {
  const struct {
    const char* name;
    QByteArray contents;
  } cases[] = {
      {"empty", ""},
      {"not text", QByteArray("\0\xff\xfe[[[=\n\x01", 10)},
      {"values of other kinds",
       "[General]\ncolumns=abc\nrows=-3\nperPage=5\nanswersPerPage=7\nmargin=nan\n"
       "gutter=-1\norientation=9\nnameLine=maybe\nkana=1\ncount=0\nfirst=99999999999\npaperWidth="
       "1e9\n"},
      {"another program's", "[Window]\ngeometry=@ByteArray(\\x1\\x2)\nrecent=a, b\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    // The bytes are written directly rather than through QSettings, so the file holds exactly the
    // damaged contents, and it is closed before QSettings opens it.
    QFile file(folder.filePath("print.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.contents);
    file.close();
    QSettings store(file.fileName(), QSettings::IniFormat);
    EXPECT_EQ(LoadPrintSettings(store), PrintSettings());
  }
}

// Default settings give a count and per-page of 4, the name line and a 10 by 10 maze; a count and
// per-page of 1 with no name line leave only --book and the sizes.
TEST(KorvaneMazeCommand, SaysTheFormInTheOptionsOfKorvaneMaze) {
  const struct {
    const char* name;
    std::function<void(PrintSettings&)> change;
    const char* command;
  } cases[] = {
      {"the worksheet", [](auto&) {},
       "korvane-maze --count 4 --per-page 4 --name-line --book out.pdf 10 10"},
      {"one maze, nothing else", [](auto& s) { s.count = 1, s.perPage = 1, s.nameLine = false; },
       "korvane-maze --book out.pdf 10 10"},
      {"a progression and the next set",
       [](auto& s) { s.progression = true, s.first = 5, s.lastColumns = 20; },
       "korvane-maze --first 5 --count 4 --per-page 4 --name-line --book out.pdf 10 10 20 15"},
      {"every book option",
       [](auto& s) {
         // Changing every book option at once fixes the order the command writes them in; the
         // title's apostrophe becomes 'It'\''s 迷路', closing the quote, escaping the apostrophe and
         // reopening it, and a value with a space is also quoted.
         s.design = "GREENMAP", s.paper = "b5", s.orientation = PrintSettings::kPortrait;
         s.answersPerPage = 9, s.title = "It's 迷路", s.author = "A B", s.margin = 12.5;
         s.twoSided = true, s.gutter = 5, s.kana = true;
       },
       "korvane-maze --count 4 --design GREENMAP --paper b5 --orientation portrait --per-page 4 "
       "--answers-per-page 9 --title 'It'\\''s 迷路' --author 'A B' --margin 12.5 --two-sided "
       "--gutter 5 --name-line --kana --book out.pdf 10 10"},
      {"gray pictures", [](auto& s) { s.grayscale = true; },
       "korvane-maze --count 4 --grayscale --per-page 4 --name-line --book out.pdf 10 10"},
      {"no answers", [](auto& s) { s.answersPerPage = PrintSettings::kNoAnswers; },
       "korvane-maze --count 4 --per-page 4 --no-answers --name-line --book out.pdf 10 10"},
      {"own paper", [](auto& s) { s.paper.clear(), s.paperWidth = 100.5, s.paperHeight = 99; },
       "korvane-maze --count 4 --paper 100.5x99mm --per-page 4 --name-line --book out.pdf 10 10"},
      {"a design file with a space", [](auto& s) { s.design = "/tmp/my sheet.bmp"; },
       "korvane-maze --count 4 --design '/tmp/my sheet.bmp' --per-page 4 --name-line "
       "--book out.pdf 10 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrintSettings settings;
    c.change(settings);
    // The book's path comes from the second argument and goes after --book, before the sizes; with
    // a progression the last columns and rows follow, 20 15 in the third case.
    EXPECT_EQ(KorvaneMazeCommand(settings, "out.pdf").toStdString(), c.command);
  }
}
