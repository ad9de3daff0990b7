// SPDX-License-Identifier: MIT
// 迷路プリント's window offscreen: the fields reach the book's settings, 次のセット, refusals
// beside their fields with the actions disabled, and the preview against the saved PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <algorithm>
#include <cstdlib>

#include "print/age_grades.h"
#include "print/print_field.h"
#include "print/printed_book.h"
#include "tests/print/print_fixture.h"

namespace {

template <typename Field>
Field* FieldOf(PrintWindow& window, const char* name) {
  auto* field = window.findChild<Field*>(QString::fromLatin1(name));
  EXPECT_NE(field, nullptr) << name;
  return field;
}

struct FieldCase {
  const char* name;
  std::function<void(PrintWindow&)> change;
  std::function<bool(const PrintSettings&)> reached;
};

template <typename Box, typename Value>
std::function<void(PrintWindow&)> Set(const char* name, Value value) {
  return [name, value](PrintWindow& w) { FieldOf<Box>(w, name)->setValue(value); };
}

std::function<void(PrintWindow&)> Pick(const char* name, const QString& item) {
  return [name, item](PrintWindow& w) {
    QComboBox* box = FieldOf<QComboBox>(w, name);
    box->setCurrentIndex(box->findText(item));
  };
}

std::function<void(PrintWindow&)> Tick(const char* name) {
  return [name](PrintWindow& w) { FieldOf<QCheckBox>(w, name)->toggle(); };
}

std::function<void(PrintWindow&)> Type(const char* name, const QString& text) {
  return [name, text](PrintWindow& w) { FieldOf<QLineEdit>(w, name)->setText(text); };
}

}  // namespace

TEST_F(PrintWindowTest, EachFieldReachesTheBooksSettings) {
  const FieldCase cases[] = {
      {"columns", Set<QSpinBox>("columns", 12), [](auto& s) { return s.columns == 12; }},
      {"rows", Set<QSpinBox>("rows", 7), [](auto& s) { return s.rows == 7; }},
      {"progression", Tick("progression"), [](auto& s) { return s.progression; }},
      {"lastColumns", Set<QSpinBox>("lastColumns", 20),
       [](auto& s) { return s.lastColumns == 20; }},
      {"lastRows", Set<QSpinBox>("lastRows", 21), [](auto& s) { return s.lastRows == 21; }},
      {"count", Set<QSpinBox>("count", 9), [](auto& s) { return s.count == 9; }},
      {"first", Set<QSpinBox>("first", 31), [](auto& s) { return s.first == 31; }},
      {"perPage", Pick("perPage", "9"), [](auto& s) { return s.perPage == 9; }},
      {"answers", Pick("answersPerPage", "2"), [](auto& s) { return s.answersPerPage == 2; }},
      {"no answers", Pick("answersPerPage", "答えなし"),
       [](auto& s) { return s.answersPerPage == PrintSettings::kNoAnswers; }},
      {"paper", Pick("paper", "B5"), [](auto& s) { return s.paper == "b5"; }},
      {"own paper", Pick("paper", "その他（mm）"), [](auto& s) { return s.paper.isEmpty(); }},
      {"paperWidth", Set<QDoubleSpinBox>("paperWidth", 100.5),
       [](auto& s) { return s.paperWidth == 100.5; }},
      {"paperHeight", Set<QDoubleSpinBox>("paperHeight", 150.0),
       [](auto& s) { return s.paperHeight == 150; }},
      {"orientation", Pick("orientation", "横"),
       [](auto& s) { return s.orientation == PrintSettings::kLandscape; }},
      {"design", Pick("design", "大 城壁"), [](auto& s) { return s.design == "CASLEMAP"; }},
      {"design file",
       [](PrintWindow& w) {
         Pick("design", "その他")(w);
         Type("designFile", "/tmp/own.bmp")(w);
       },
       [](auto& s) { return s.design == "/tmp/own.bmp"; }},
      {"title", Type("title", "めいろ"), [](auto& s) { return s.title == "めいろ"; }},
      {"author", Type("author", "先生"), [](auto& s) { return s.author == "先生"; }},
      {"nameLine", Tick("nameLine"), [](auto& s) { return !s.nameLine; }},
      {"kana", Tick("kana"), [](auto& s) { return s.kana; }},
      {"twoSided", Tick("twoSided"), [](auto& s) { return s.twoSided; }},
      {"grayscale", Tick("grayscale"), [](auto& s) { return s.grayscale; }},
      {"gutter", Set<QDoubleSpinBox>("gutter", 8.0), [](auto& s) { return s.gutter == 8; }},
      {"margin", Set<QDoubleSpinBox>("margin", 10.0), [](auto& s) { return s.margin == 10; }},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    window.reset();
    store->clear();
    c.change(Window());
    EXPECT_TRUE(c.reached(Window().Settings()));
    // And it is kept for the next start.
    window.reset();
    EXPECT_TRUE(c.reached(Window().Settings()));
  }
}

// A Japanese teacher reads no English word: every label, button, choice, menu item, hint and
// tip is in Japanese but the names of things (mm, PDF, korvane-maze).
TEST_F(PrintWindowTest, EveryWordShownIsJapanese) {
  QStringList shown{Window().windowTitle()};
  for (const QLabel* label : Window().findChildren<QLabel*>()) shown << label->text();
  for (const QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
    shown << button->text() << button->toolTip();
  }
  for (const QComboBox* box : Window().findChildren<QComboBox*>()) {
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    shown << box->toolTip();
  }
  for (const QAbstractSpinBox* box : Window().findChildren<QAbstractSpinBox*>()) {
    shown << box->property("suffix").toString();
  }
  for (const QLineEdit* line : Window().findChildren<QLineEdit*>())
    shown << line->placeholderText();
  for (const QAction* action : Window().findChildren<QAction*>()) shown << action->text();
  for (const QAction* menu : Window().menuBar()->actions()) shown << menu->text();
  static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
  static const QRegularExpression names(QStringLiteral("\\b(mm|PDF|korvane-maze)\\b"));
  for (QString text : shown) {
    text.remove(names);
    EXPECT_FALSE(english.match(text).hasMatch()) << text.toStdString();
  }
}

TEST_F(PrintWindowTest, APaperKeptByAnUnknownNameIsTheOwnSize) {
  store->setValue("paper", "foolscap");
  store->setValue("paperWidth", 200);
  EXPECT_TRUE(Window().Settings().paper.isEmpty());
  EXPECT_TRUE(Window().Command().contains("--paper 200x297mm")) << Window().Command().toStdString();
}

TEST_F(PrintWindowTest, AnAgeFillsSizesProgressionMazesAPageAndKana) {
  QComboBox* age = FieldOf<QComboBox>(Window(), "age");
  age->setCurrentIndex(age->findText("小学1・2年"));
  emit age->activated(age->currentIndex());
  const PrintSettings& s = Window().Settings();
  EXPECT_EQ(s.columns, 12);
  EXPECT_TRUE(s.progression);
  EXPECT_EQ(s.lastRows, 18);
  EXPECT_EQ(s.perPage, 2);
  EXPECT_EQ(FieldOf<QSpinBox>(Window(), "columns")->value(), 12);
  // The lower grades read the book's words in hiragana; the upper ones in kanji.
  EXPECT_TRUE(s.kana);
  EXPECT_TRUE(FieldOf<QCheckBox>(Window(), "kana")->isChecked());
  EXPECT_TRUE(Window().Command().contains(" --kana ")) << Window().Command().toStdString();
  age->setCurrentIndex(age->findText("小学3・4年"));
  emit age->activated(age->currentIndex());
  EXPECT_FALSE(Window().Settings().kana);
  // Every field stays the teacher's to change.
  FieldOf<QSpinBox>(Window(), "columns")->setValue(13);
  EXPECT_EQ(Window().Settings().columns, 13);
}

TEST_F(PrintWindowTest, NextSetMovesTheFirstMazeOnByTheCount) {
  FieldOf<QSpinBox>(Window(), "count")->setValue(9);
  FieldOf<QPushButton>(Window(), "nextSet")->click();
  EXPECT_EQ(Window().Settings().first, 10);
  FieldOf<QPushButton>(Window(), "nextSet")->click();
  EXPECT_EQ(Window().Settings().first, 19);
  EXPECT_TRUE(Window().Command().contains("--first 19 --count 9"))
      << Window().Command().toStdString();
}

TEST_F(PrintWindowTest, ARefusedSettingIsShownBesideItsFieldAndStopsPrintingAndSaving) {
  QFile notASheet(folder.filePath("note.bmp"));
  ASSERT_TRUE(notASheet.open(QIODevice::WriteOnly));
  notASheet.write("not a bitmap");
  notASheet.close();
  struct Case {
    const char* name;
    std::function<void(PrintSettings&)> change;
    PrintField field;
    const char* words;  // what the message names
  } cases[] = {
      {"margins eat the paper", [](auto& s) { s.margin = 100; }, PrintField::Margin, "余白"},
      {"gutter too", [](auto& s) { s.margin = 60, s.gutter = 50; }, PrintField::Gutter, "とじしろ"},
      {"title too long", [](auto& s) { s.title = QString(10000, QChar(0x8FF7)); },
       PrintField::Title, "題名"},
      {"own paper of no width", [](auto& s) { s.paper.clear(), s.paperWidth = 0; },
       PrintField::Paper, "用紙"},
      {"too many cells", [](auto& s) { s.columns = s.rows = 2000; }, PrintField::Sizes, "マス"},
      {"not a tile sheet", [&](auto& s) { s.design = notASheet.fileName(); }, PrintField::Design,
       ""},
      {"a missing file", [&](auto& s) { s.design = folder.filePath("none.bmp"); },
       PrintField::Design, "none.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintSettings settings;
    c.change(settings);
    Window().SetSettings(settings);
    const QString message = Window().RefusalOf(c.field);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.words))) << message.toStdString();
    EXPECT_FALSE(Window().CanPrint());
    EXPECT_FALSE(Window().CanSave());
    // Put right, the book can be made again.
    Window().SetSettings(PrintSettings());
    EXPECT_TRUE(Window().RefusalOf(c.field).isEmpty());
    WaitForPreview();
    EXPECT_TRUE(Window().CanPrint());
    EXPECT_TRUE(Window().CanSave());
  }
}

TEST_F(PrintWindowTest, PuzzlesAloneArePrintedAndSavedAsABookWithoutAnswers) {
  PrintSettings settings;
  settings.answersPerPage = PrintSettings::kNoAnswers;
  Window().SetSettings(settings);
  WaitForPreview();
  EXPECT_EQ(Window().ShownPages(), 1);
  EXPECT_TRUE(Window().CanPrint());
  EXPECT_TRUE(Window().CanSave());
  EXPECT_TRUE(Window().RefusalOf(PrintField::AnswersPerPage).isEmpty());
  EXPECT_TRUE(Window().Command().contains(" --no-answers ")) << Window().Command().toStdString();
}

// 白黒 draws the preview's pictures in grays; without it the design keeps its colours.
TEST_F(PrintWindowTest, GrayPicturesInThePreview) {
  for (const bool grayscale : {false, true}) {
    SCOPED_TRACE(grayscale);
    PrintSettings settings;
    settings.design = "GREENMAP";
    settings.grayscale = grayscale;
    Window().SetSettings(settings);
    WaitForPreview();
    const QImage page = Window().PreviewPage(1, 40).convertToFormat(QImage::Format_RGB32);
    bool coloured = false;
    for (int y = 0; y < page.height() && !coloured; ++y) {
      for (int x = 0; x < page.width() && !coloured; ++x) {
        const QRgb c = page.pixel(x, y);
        coloured = qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
      }
    }
    EXPECT_EQ(coloured, !grayscale);
  }
}

// The preview's pages are the saved PDF's pages: rendered by poppler at the same resolution,
// pixel for pixel in the mazes, which both draw from the same codes (the preview averaging each
// picture to its pixels, poppler placing it without smoothing).
TEST_F(PrintWindowTest, ThePreviewShowsThePagesThePdfHas) {
  // A title page, puzzles two a page, a blank page before the answers: each page painted
  // alone, its mazes walked to from the start.
  PrintSettings settings;
  settings.count = 6;
  settings.perPage = 2;
  settings.design = "BLACKMAP";
  settings.columns = settings.rows = 8;
  settings.title = "めいろ";
  settings.twoSided = true;
  Window().SetSettings(settings);
  WaitForPreview();
  const QString pdf = folder.filePath("book.pdf");
  Window().ChooseFile = [&](const QString&) { return pdf; };
  Window().ShowMessage = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
  Window().SavePdf();
  WaitFor([&] { return Window().CanSave() && Window().PreviewReady(); });
  ASSERT_TRUE(QFile::exists(pdf));
  const int dpi = 100;
  QProcess render;
  render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-aa", "no", "-aaVector", "no", pdf,
                            folder.filePath("page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0);
  ASSERT_GE(Window().ShownPages(), 7);
  int allBlack = 0;
  for (int page = 1; page <= Window().ShownPages(); ++page) {
    SCOPED_TRACE(page);
    const QImage preview = Window().PreviewPage(page, dpi).convertToFormat(QImage::Format_RGB32);
    const QImage printed = QImage(folder.filePath(QString("page-%1.png").arg(page)))
                               .convertToFormat(QImage::Format_RGB32);
    // poppler rounds the page's pixels up, the preview to the nearest: a pixel more at most.
    ASSERT_LE(std::abs(preview.width() - printed.width()), 1);
    ASSERT_LE(std::abs(preview.height() - printed.height()), 1);
    const int wide = std::min(preview.width(), printed.width());
    const int high = std::min(preview.height(), printed.height());
    // The mazes are black and white, drawn from the same codes: each black pixel of either has
    // a black pixel of the other beside it (the picture is scaled to a fraction of a pixel, and
    // the two round its edges apart by one pixel at most).
    const auto blackNear = [&](const QImage& image, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = std::clamp(x + dx, 0, wide - 1);
          const int ny = std::clamp(y + dy, 0, high - 1);
          if (qGray(image.pixel(nx, ny)) < 128) return true;
        }
      }
      return false;
    };
    int black = 0;
    int differ = 0;
    for (int y = 0; y < high; ++y) {
      for (int x = 0; x < wide; ++x) {
        for (const auto& [one, other] : {std::pair{&preview, &printed}, {&printed, &preview}}) {
          if (qGray(one->pixel(x, y)) >= 32) continue;
          ++black;
          differ += !blackNear(*other, x, y);
        }
      }
    }
    // The text is rasterised by Qt on one side and by poppler on the other: its smallest glyphs
    // may differ by a few pixels in a thousand; a maze out of place or another maze by thousands.
    EXPECT_LE(differ, black / 200);
    allBlack += black;
  }
  EXPECT_GT(allBlack, 50000);
}

// What PDFに保存 writes is what the command the window shows writes: the same bytes but the
// time of making and the file's identifiers, with answers and without.
TEST_F(PrintWindowTest, TheSavedPdfIsTheBookTheShownCommandMakes) {
  PrintSettings withAnswers;
  withAnswers.title = "さんすう めいろ";
  withAnswers.author = "先生";
  withAnswers.progression = true;
  withAnswers.count = 6;
  withAnswers.twoSided = true;
  withAnswers.kana = true;
  PrintSettings puzzlesAlone = withAnswers;
  puzzlesAlone.answersPerPage = PrintSettings::kNoAnswers;
  for (const PrintSettings& settings : {withAnswers, puzzlesAlone}) {
    SCOPED_TRACE(settings.answersPerPage);
    Window().SetSettings(settings);
    const QString saved = folder.filePath("saved.pdf");
    Window().ChooseFile = [&](const QString&) { return saved; };
    Window().ShowMessage = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
    Window().SavePdf();
    WaitFor([&] { return Window().CanSave() && Window().PreviewReady(); });
    QString command = Window().Command();
    ASSERT_TRUE(command.startsWith("korvane-maze ")) << command.toStdString();
    ASSERT_TRUE(command.contains(" --book " + saved + " ")) << command.toStdString();
    const QString made = folder.filePath("made.pdf");
    command.replace(0, 12, KORVANE_MAZE).replace(" --book " + saved + " ", " --book " + made + " ");
    QProcess shell;
    shell.start("sh", {"-c", command});
    ASSERT_TRUE(shell.waitForFinished(120000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const auto withoutTime = [](const QString& path) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      QByteArray bytes = file.readAll();
      // The time is in the first information and again in the update that adds the author, and
      // the file's /ID is made from what it holds, the time too: two makings a second apart
      // differ there.
      for (qsizetype at = 0; (at = bytes.indexOf("/CreationDate (D:", at)) >= 0; at += 32) {
        bytes.replace(at, 32, QByteArray(32, '-'));
      }
      for (qsizetype at = 0; (at = bytes.indexOf("/ID [<", at)) >= 0; at += 6) {
        const qsizetype end = bytes.indexOf(']', at);
        if (end < 0) break;
        bytes.replace(at, end - at, QByteArray(end - at, '-'));
      }
      return bytes;
    };
    const QByteArray fromWindow = withoutTime(saved);
    EXPECT_GT(fromWindow.size(), 1000);
    EXPECT_TRUE(fromWindow == withoutTime(made));
  }
}

TEST_F(PrintWindowTest, APdfThatCannotBeWrittenIsSaidAndTheWindowGoesOn) {
  const QString path = folder.filePath("no such folder/book.pdf");
  Window().ChooseFile = [&](const QString&) { return path; };
  QStringList messages;
  Window().ShowMessage = [&](const QString& message) { messages << message; };
  Window().SavePdf();
  WaitFor([&] { return !messages.isEmpty() && Window().CanSave(); });
  EXPECT_TRUE(messages.first().startsWith("PDFを保存できませんでした。"))
      << messages.first().toStdString();
  EXPECT_TRUE(messages.first().contains("no such folder")) << messages.first().toStdString();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(Window().Command().contains("no such folder"));
}

// Each age's mazes print on the default A4 worksheet, with cells a child's pencil can follow.
TEST(AgeGrades, PrintOnAWorksheetWithCellsForAPencil) {
  for (const AgeGrade& grade : AgeGrades()) {
    SCOPED_TRACE(grade.Label().toStdString());
    PrintSettings settings = WithAgeGrade(PrintSettings(), grade);
    settings.count = 12;
    const PrintedBook::Planned planned = PrintedBook::Plan(settings);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const PrintedBook>>(planned));
    const auto& book = std::get<std::shared_ptr<const PrintedBook>>(planned);
    EXPECT_GE(book->PuzzleCell(), 3) << "cells of " << book->PuzzleCell() << " mm";
  }
}
