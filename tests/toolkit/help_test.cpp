// SPDX-License-Identifier: MIT
// The help engine: finding the help file by its bare name and showing it in the help window,
// or saying why it cannot.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <unistd.h>

#include "toolkit/help.h"
#include "window_test_support.h"

namespace {

// A help file next to the test program, named for this process (tests run in parallel).
class HelpTest : public ModalAnswers {
 protected:
  // The file name carries the process id, so parallel runs write different files: pid 4242 gives
  // "window_test_4242.hlp". The main form is shown because the help window is created as its
  // child.
  void SetUp() override {
    ModalAnswers::SetUp();
    name = "window_test_" + std::to_string(getpid()) + ".hlp";
    path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name));
    Write(path,
          "<html><head><title>迷路のヘルプ</title></head><body><h1>目次</h1>"
          "<p>F2 で新しい迷路</p></body></html>");
    // The help window belongs to the main form.
    MainTestForm()->Show();
  }
  void TearDown() override {
    // Deleting the help window lets every test start without one. Clearing the help file resets
    // application-wide state for the tests that follow.
    if (QMainWindow* help = HelpWindow()) delete help;
    QFile::remove(path);
    Application->SetHelpFile("");
    ModalAnswers::TearDown();
  }
  static void Write(const QString& file, const QByteArray& content) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
  }
  QMainWindow* HelpWindow() const {
    // The help window is found among the main window's children by the object name "korvane_help".
    // The result is nullptr until a help command has created it.
    return Application->MainForm()->Window()->findChild<QMainWindow*>("korvane_help");
  }
  // `Browser` and `History` dereference `HelpWindow()` without checking, so callers must have
  // opened the help window first.
  QTextBrowser* Browser() const { return HelpWindow()->findChild<QTextBrowser*>(); }
  QAction* History(const char* name) const { return HelpWindow()->findChild<QAction*>(name); }
  std::string name;
  QString path;
};

TEST_F(HelpTest, TheBareNameIsFoundNextToTheProgram) {
  const std::string expected = QFileInfo(path).absoluteFilePath().toStdString();
  // Only the file-name part of the argument is searched for, and any directory in front of it is
  // ignored. An unknown name and an empty name both give "".
  EXPECT_EQ(FindHelpFile(name), expected);
  EXPECT_EQ(FindHelpFile("/somewhere/else/" + name), expected) << "only the bare name counts";
  EXPECT_EQ(FindHelpFile("no_such_" + name), "");
  EXPECT_EQ(FindHelpFile(""), "");
}

// An installed tree (bin/ and share/korvane/) wherever it was moved: which copy of the file wins.
TEST(HelpSearch, BesideTheExecutableThenShareKorvaneRelativeToIt) {
  const std::string name = "search_" + std::to_string(getpid()) + ".hlp";
  // `Nowhere` leaves the folder empty. `File` creates an empty file with the help file's name.
  // `Folder` creates a directory with that name, which must not count as the help file.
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
    // Both "bin" and "share/korvane" are created in every case, so the cases differ only in what
    // stands at the name itself.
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
    // An empty `found` means no copy should win. Otherwise the expected path joins the tree, the
    // relative folder and the name, for example "share/korvane/search_4242.hlp".
    const std::string expected =
        *c.found ? QFileInfo(root.filePath(c.found + QString::fromStdString(name)))
                       .absoluteFilePath()
                       .toStdString()
                 : "";
    // The second argument names tree/bin as the executable's folder. "share/korvane" is therefore
    // looked up one level above it, beside "bin".
    EXPECT_EQ(FindHelpFile(name, root.filePath("bin").toStdString()), expected) << c.what;
  }
}

TEST_F(HelpTest, ThePresentFileIsShownInAWindowOfTheMainForm) {
  Application->SetHelpFile(name);
  // On success `HelpCommand` returns true and shows no box.
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  EXPECT_TRUE(boxes.empty());
  QMainWindow* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isWindow());
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle().toStdString(), "迷路のヘルプ");
  EXPECT_NE(Browser()->toPlainText().indexOf("F2 で新しい迷路"), -1);

  // Asked again, the same window shows the file again.
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  // After a second request there is still a single text browser, so the existing window was reused
  // rather than a new one created.
  EXPECT_EQ(Application->MainForm()->Window()->findChildren<QTextBrowser*>().size(), 1);
}

TEST_F(HelpTest, TheHelpWindowOpensCentredOverTheMainWindowAndOnItsScreen) {
  QWidget* main = Application->MainForm()->Window();
  const QRect screen = main->screen()->availableGeometry();
  Application->SetHelpFile(name);
  // The main window is centred on the screen, and then shifted by (40, 20). After each move the
  // help window's centre must lie within 2 pixels of the main window's centre.
  for (int shift : {0, 40}) {
    QRect place = main->frameGeometry();
    place.moveCenter(screen.center() + QPoint(shift, shift / 2));
    main->move(place.topLeft());
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    const QPoint offset = HelpWindow()->frameGeometry().center() - main->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << "main window moved by " << shift;
    // Closed, it opens over the main window's new place next time.
    HelpWindow()->close();
  }
  // In a corner, the help window stays wholly on the screen.
  main->move(screen.topLeft());
  ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  EXPECT_TRUE(screen.contains(HelpWindow()->frameGeometry()));
}

TEST_F(HelpTest, EscAndCtrlWCloseTheHelpWindow) {
  for (auto [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers()},
                                std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
    Application->SetHelpFile(name);
    ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
    // The test waits for activation before sending keys. The keys go to the browser, where the
    // keyboard focus is inside the help window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(HelpWindow()));
    QTest::keyClick(Browser(), key, modifiers);
    // The failure message names the key combination, such as Esc or Ctrl+W.
    EXPECT_FALSE(HelpWindow()->isVisible())
        << QKeySequence(key | modifiers).toString().toStdString();
  }
  EXPECT_TRUE(Application->MainForm()->Visible()) << "the main window stays";
}

TEST_F(HelpTest, BackAndForwardFollowTheLinks) {
  const QString second = path + ".keys.html";
  // The main file is rewritten with one relative link to a second page. That page sits in the same
  // folder as the main file and is removed at the end of the test.
  Write(path,
        "<html><head><title>迷路のヘルプ</title></head><body>"
        "<a href=\"" +
            QFileInfo(second).fileName().toUtf8() + "\">キー</a></body></html>");
  Write(second, "<html><body><p>F3 でゆっくり作る</p></body></html>");
  Application->SetHelpFile(name);
  ASSERT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  QAction* back = History("back");
  QAction* forward = History("forward");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  EXPECT_EQ(back->text().toStdString(), "戻る");
  EXPECT_EQ(forward->text().toStdString(), "進む");
  // Both history actions start disabled, because nothing has been visited yet.
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());

  // Following the link, as a click does.
  Browser()->setSource(Browser()->source().resolved(QUrl(QFileInfo(second).fileName())));
  EXPECT_NE(Browser()->toPlainText().indexOf("F3 でゆっくり作る"), -1);
  EXPECT_TRUE(back->isEnabled());
  back->trigger();
  EXPECT_NE(Browser()->toPlainText().indexOf("キー"), -1);
  // After going back the first page is current again, so only "forward" is enabled.
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());
  forward->trigger();
  EXPECT_NE(Browser()->toPlainText().indexOf("F3 でゆっくり作る"), -1);
  QFile::remove(second);
}

TEST_F(HelpTest, AMissingFileGetsAnErrorBoxOfItsOwn) {
  Application->SetHelpFile("missing_" + name);
  EXPECT_FALSE(Application->HelpCommand(HELP_CONTENTS, 0));
  ASSERT_EQ(boxes.size(), 1u);
  // The message uses the name exactly as it was set, since no file was found to give a full path.
  EXPECT_EQ(boxes[0].text, "ヘルプファイル missing_" + name + " が見つかりません。");
  EXPECT_EQ(boxes[0].caption, "迷路");
  EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
}

// What stands where the help file should be, and what the user is told; afterwards the window
// goes on and shows a good file.
TEST_F(HelpTest, AFileThatCannotBeShownGetsAClearMessageAndTheWindowGoesOn) {
  enum Kind { Folder, Bytes, Large, Unreadable };
  struct Case {
    const char* what;
    Kind kind;
    QByteArray bytes;
    const char* says;
  };
  const Case cases[] = {
      {"a folder", Folder, "", " はファイルではありません。"},
      {"binary garbage with NUL bytes", Bytes, QByteArray("<html>\0\x01\x02\0\xff", 11),
       " は HTML のテキストではありません。"},
      {"text that is not UTF-8", Bytes, "<html><title>\x96\xc0\x98\x48</title></html>",
       " は HTML のテキストではありません。"},
      {"a file of 9 MiB", Large, "", " は大きすぎます。"},
      {"a file without read permission", Unreadable, "<html></html>", " を読む権限がありません。"},
  };
  Application->SetHelpFile(name);
  for (const Case& c : cases) {
    // A process with effective uid 0 can read the file despite its permission bits, so this case
    // is skipped there.
    if (c.kind == Unreadable && geteuid() == 0) continue;  // root reads it all the same
    // Each case starts from a clean state. A folder is removed again at the end of its case,
    // because `QFile::remove` does not delete directories.
    QFile::remove(path);
    if (c.kind == Folder) {
      ASSERT_TRUE(QDir().mkpath(path));
    } else {
      Write(path, c.bytes);
      bool made = true;
      // The file is enlarged to 9 << 20 = 9,437,184 bytes.
      if (c.kind == Large) made = QFile(path).resize(qint64{9} << 20);
      // Only the owner-write permission remains, so opening the file for reading fails.
      if (c.kind == Unreadable) made = QFile(path).setPermissions(QFileDevice::WriteOwner);
      ASSERT_TRUE(made) << c.what;
    }
    // Boxes are cleared before each case, so the size check counts this case's box alone.
    boxes.clear();
    EXPECT_FALSE(Application->HelpCommand(HELP_CONTENTS, 0)) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    // Unlike the missing-file message, this message gives the full path of the file that was
    // found.
    EXPECT_EQ(boxes[0].text, "ヘルプファイル " + path.toStdString() + c.says) << c.what;
    EXPECT_EQ(boxes[0].caption, "迷路");
    EXPECT_EQ(boxes[0].kind, ModalBoxKind::Error);
    // Either the help window was never created, or it stays hidden after the failure.
    EXPECT_TRUE(HelpWindow() == nullptr || !HelpWindow()->isVisible()) << c.what;
    if (c.kind == Folder) QDir(path).removeRecursively();
  }
  QFile::remove(path);
  // After all the failures the same window must show a good file again.
  Write(path, "<html><head><title>迷路のヘルプ</title></head><body>目次</body></html>");
  boxes.clear();
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(HelpWindow()->isVisible());
  EXPECT_TRUE(Application->MainForm()->Visible());
}

TEST_F(HelpTest, OnlyTheContentsTopicIsOffered) {
  Application->SetHelpFile(name);
  // A command other than `HELP_CONTENTS` is refused with false and, unlike a bad file, without any
  // box.
  EXPECT_FALSE(Application->HelpCommand(1, 0));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(HelpTest, AReplacedEngineIsAskedInstead) {
  std::vector<std::tuple<std::string, int, int>> asked;
  // The replacement engine captures `asked` by reference. The previous engine is put back before
  // the asserts, so a failing check cannot leave the replacement installed after the test ends.
  HelpEngine previous = SetHelpEngine([&](const std::string& file, int command, int data) {
    asked.emplace_back(file, command, data);
    return true;
  });
  Application->SetHelpFile("korvane.hlp");
  // The name "korvane.hlp" need not exist on disk: the engine receives it exactly as it was set,
  // along with the command and its data.
  EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
  SetHelpEngine(previous);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_tuple(std::string("korvane.hlp"), HELP_CONTENTS, 0));
}

}  // namespace
