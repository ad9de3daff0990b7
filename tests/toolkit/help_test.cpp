// The help engine: finding the help file by its bare name and showing it, or saying it is
// missing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <unistd.h>

#include "toolkit/help.h"
#include "window_test_support.h"

namespace {

// A help file next to the test program, named for this process (tests run in parallel).
class HelpTest : public ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    name = "window_test_" + std::to_string(getpid()) + ".hlp";
    path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<html><head><title>迷路のヘルプ</title></head><body><h1>目次</h1>"
        "<p>F2 で新しい迷路</p></body></html>");
    file.close();
    // The help window belongs to the main form.
    MainTestForm();
  }
  void TearDown() override {
    QFile::remove(path);
    Application->SetHelpFile("");
    ModalTest::TearDown();
  }
  QTextBrowser* HelpWindow() const {
    return Application->MainForm()->Window()->findChild<QTextBrowser*>();
  }
  std::string name;
  QString path;
};

TEST_F(HelpTest, TheBareNameIsFoundNextToTheProgram) {
  const std::string expected = QFileInfo(path).absoluteFilePath().toStdString();
  EXPECT_EQ(FindHelpFile(name), expected);
  EXPECT_EQ(FindHelpFile("/somewhere/else/" + name), expected) << "only the bare name counts";
  EXPECT_EQ(FindHelpFile("no_such_" + name), "");
  EXPECT_EQ(FindHelpFile(""), "");
}

// An installed tree (bin/ and share/korvane/) wherever it was moved: which copy of the file wins.
TEST(HelpSearch, BesideTheExecutableThenShareKorvaneRelativeToIt) {
  const std::string name = "search_" + std::to_string(getpid()) + ".hlp";
  enum Place { Nowhere, File, Folder };
  struct Case {
    const char* what;
    Place bin, share;
    const char* found;  // relative to the tree; empty for none
  };
  const Case cases[] = {
      {"both: the one beside the executable", File, File, "bin/"},
      {"only in share/korvane", Nowhere, File, "share/korvane/"},
      {"a folder of that name beside the executable", Folder, File, "share/korvane/"},
      {"neither", Nowhere, Nowhere, ""},
      {"only a folder", Nowhere, Folder, ""},
  };
  for (const Case& c : cases) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    QDir root(tree.path());
    for (auto [place, folder] : {std::pair{c.bin, "bin"}, std::pair{c.share, "share/korvane"}}) {
      ASSERT_TRUE(root.mkpath(folder));
      const QString path = root.filePath(QString(folder) + "/" + QString::fromStdString(name));
      if (place == Folder) {
        ASSERT_TRUE(root.mkpath(path));
      } else if (place == File) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
    const std::string expected =
        *c.found ? QFileInfo(root.filePath(c.found + QString::fromStdString(name)))
                       .absoluteFilePath()
                       .toStdString()
                 : "";
    EXPECT_EQ(FindHelpFile(name, root.filePath("bin").toStdString()), expected) << c.what;
  }
}

TEST_F(HelpTest, ThePresentFileIsShownInAWindowOfTheMainForm) {
  Application->SetHelpFile(name);
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  EXPECT_TRUE(boxes.empty());
  QTextBrowser* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isWindow());
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle().toStdString(), "迷路のヘルプ");
  EXPECT_NE(help->toPlainText().indexOf("F2 で新しい迷路"), -1);

  // Asked again, the same window shows the file again.
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  EXPECT_EQ(Application->MainForm()->Window()->findChildren<QTextBrowser*>().size(), 1);
}

TEST_F(HelpTest, AMissingFileGetsAnErrorBoxOfItsOwn) {
  Application->SetHelpFile("missing_" + name);
  EXPECT_FALSE(Application->HelpCommand(HELP_CONTENTS, 0));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ヘルプファイル missing_" + name + " が見つかりません。");
  EXPECT_EQ(boxes[0].caption, "迷路");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
}

TEST_F(HelpTest, OnlyTheContentsTopicIsOffered) {
  Application->SetHelpFile(name);
  EXPECT_FALSE(Application->HelpCommand(1, 0));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpTest, AReplacedEngineIsAskedInstead) {
  std::vector<std::tuple<std::string, int, int>> asked;
  HelpEngine previous = SetHelpEngine([&](const std::string& file, int command, int data) {
    asked.emplace_back(file, command, data);
    return true;
  });
  Application->SetHelpFile("korvane.hlp");
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  SetHelpEngine(previous);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_tuple(std::string("korvane.hlp"), HELP_CONTENTS, 0));
}

}  // namespace
