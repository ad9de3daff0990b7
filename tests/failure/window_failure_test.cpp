// SPDX-License-Identifier: MIT
// Out of memory in the window's commands: every allocation of one command fails in turn. The
// command reports through the exception display, what it was replacing stays (the board's
// picture, the tile sheet, the clipboard, an unmarked maze), and the same command works once
// memory is back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "allocation_failure.h"
#include "base/exception.h"
#include "picture/maze_picture.h"
#include "tests/model/maze_checks.h"
#include "tests/ui/window_fixture.h"
#include "toolkit/graphics.h"

namespace {

const std::string kOutOfMemory = EOutOfMemory().Message();

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Allocations of at least this size are the pixels of pictures and sheets and the chunks of the
// work stack; the sweep over them reaches the allocations inside Qt that the sweep over every
// operator new cannot (Qt takes pixels with malloc).
constexpr std::size_t kLargeAllocation = 4096;

class WindowOutOfMemory : public WindowTest {
 protected:
  void TearDown() override {
    DisarmAllocations();
    WindowTest::TearDown();
  }

  QImage Board() const { return window->Board->Picture()->ToImage().copy(); }

  QImage MazePicture() const {
    TBitmap tiles;
    tiles.Assign(window->Tiles());
    return Rgb32(MakeMazePicture(Maze(), tiles, window->TileSize())->ToImage());
  }

  // The board shows the current maze, centred.
  void ExpectBoardShowsTheMaze() const {
    const QImage picture = MazePicture();
    const QImage board = Rgb32(Board());
    EXPECT_EQ(
        board.copy((board.width() - picture.width()) / 2, (board.height() - picture.height()) / 2,
                   picture.width(), picture.height()),
        picture);
  }

  // A whole maze that fits the board, on the board.
  void ExpectWholeMazeShown() const {
    ASSERT_NE(window->Maze(), nullptr);
    EXPECT_EQ(Maze().state, StateDone);
    EXPECT_EQ(Maze().width, window->Board->Width() / window->TileSize());
    EXPECT_EQ(Maze().height, window->Board->Height() / window->TileSize());
    ExpectWellFormed(Maze(), Maze().Get(0, 0) > 23);
    ExpectPerfect(Maze());
    ExpectBoardShowsTheMaze();
  }

  void Click(const std::string& item) { window->MainMenu1->Find(item)->Click(); }
};

struct Command {
  const char* item;
  const char* name;
  // False when the command still has work after it has drawn (Make slowly starts the timer):
  // a failure there leaves the board showing the maze as it now stands.
  bool drawsLast;
  // Brings the window to where the command starts from, before each run.
  std::function<void()> prepare;
  // What the command has done when it worked.
  std::function<void()> worked;
};

}  // namespace

TEST_F(WindowOutOfMemory, EveryCommandReportsKeepsWhatItReplacesAndWorksAgain) {
  Open();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvane-failure";
  std::filesystem::create_directories(dir);
  const std::string sheetPath = (dir / "sheet30.bmp").string();
  {
    TBitmap sheet;
    sheet.LoadFromResourceName("CASLEMAP");
    sheet.SaveToFile(sheetPath);
  }
  chosenFile = sheetPath;
  auto fresh = [this] {
    Choose("N11");
    Choose("N1");
  };
  auto whole = [this] { ExpectWholeMazeShown(); };
  const Command commands[] = {
      {"N1", "New", true, fresh, whole},
      {"A1", "Answer", true, fresh,
       [this] {
         ExpectWholeMazeShown();
         EXPECT_GE(Maze().Get(0, 0), 48) << "the route is marked";
       }},
      {"S1", "Make slowly", false, fresh,
       [this] {
         window->Timer1->SetEnabled(false);
         EXPECT_EQ(Maze().state, StateGrow);
         ExpectBoardShowsTheMaze();
       }},
      {"C1", "Copy", true,
       [&] {
         fresh();
         QGuiApplication::clipboard()->setText("before");
       },
       [this] { EXPECT_EQ(Rgb32(QGuiApplication::clipboard()->image()), MazePicture()); }},
      {"N01", "a built-in design", true, fresh,
       [this] {
         EXPECT_EQ(window->TileSize(), 10);
         ExpectWholeMazeShown();
       }},
      {"O1", "a design from a file", true, fresh,
       [this] {
         EXPECT_EQ(window->TileSize(), 30);
         ExpectWholeMazeShown();
       }},
  };
  for (const Command& command : commands) {
    for (std::size_t minimum : {std::size_t{0}, kLargeAllocation}) {
      if (minimum != 0 && !MallocCanFail()) continue;
      SCOPED_TRACE(testing::Message() << command.name << (minimum ? ", large allocations" : ""));
      QImage board;
      QImage tiles;
      int tileSize = 0;
      AllocationSweep sweep;
      sweep.prepare = [&] {
        command.prepare();
        board = Board();
        tiles = window->Tiles()->ToImage().copy();
        tileSize = window->TileSize();
        boxes.clear();
      };
      sweep.command = [&] { Click(command.item); };
      sweep.afterwards = [&](bool failed) {
        Application->ProcessMessages();
        if (!failed) {
          EXPECT_TRUE(boxes.empty());
          command.worked();
          return;
        }
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{kOutOfMemory});
        if (command.drawsLast || Board() == board) {
          EXPECT_EQ(Board(), board) << "the board keeps its picture";
        } else {
          ExpectBoardShowsTheMaze();
        }
        if (window->TileSize() == tileSize) {
          EXPECT_EQ(window->Tiles()->ToImage(), tiles) << "the sheet stays";
        } else {
          EXPECT_EQ(window->Tiles()->Height(), 10 * window->TileSize()) << "the new sheet, whole";
        }
        if (std::string(command.item) == "C1") {
          EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "clipboard unchanged";
        }
        Click("N1");  // the next New builds a whole maze that fits
        Application->ProcessMessages();
        ExpectWholeMazeShown();
        command.prepare();
        Click(command.item);
        Application->ProcessMessages();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kOutOfMemory}) << "no new box";
        command.worked();
      };
      sweep.minimumBytes = minimum;
      const int64_t allocations = SweepAllocations(sweep);
      EXPECT_GT(allocations, 0);
      RecordProperty(std::string(command.item) + (minimum ? "_large" : "_all"),
                     static_cast<int>(allocations));
    }
  }
  std::filesystem::remove_all(dir);
}

TEST_F(WindowOutOfMemory, NoExceptionLeavesACommandWhenMemoryIsGoneForGood) {
  Open();
  for (const char* item : {"N1", "A1", "C1", "N01"}) {
    SCOPED_TRACE(item);
    bool escaped = false;
    AllocationSweep sweep;
    sweep.prepare = [&] {
      Choose("N11");
      Choose("N1");
      escaped = false;
    };
    sweep.command = [&] {
      try {
        Click(item);
      } catch (...) {
        escaped = true;
      }
    };
    sweep.afterwards = [&](bool) {
      Application->ProcessMessages();
      EXPECT_FALSE(escaped) << "an exception left the handler guard";
      Choose(item);
      ExpectBoardShowsTheMaze();
    };
    sweep.persistent = true;
    SweepAllocations(sweep);
  }
}
