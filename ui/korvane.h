// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/built_in_designs.h"
#include "model/quarn.h"
#include "model/walk.h"
#include "model/walk_records.h"
#include "toolkit/busy_cursor.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/timer.h"
#include "ui/board_cells.h"

// The main window: the maze on Board, fitted to the window, the current tile sheet, and the
// commands of the menu. Built from the window description TKORVANE.
class TKorvane : public TForm {
 public:
  explicit TKorvane(TComponent* owner);
  ~TKorvane() override;

  // Components from the window description.
  TImage* Board;
  TStatusBar* StatusBar1;
  TMainMenu* MainMenu1;
  TTimer* Timer1;
  TOpenPictureDialog* OpenBitDialog;

  // Commands and events.
  void MakeMaze(TObject* sender);
  void ReMakeMaze(TObject* sender);
  void MakeSlow(TObject* sender);
  void MakeSlow2(TObject* sender);
  void MakeAnswer(TObject* sender);
  void Copy(TObject* sender);
  void Exit(TObject* sender);
  void Help(TObject* sender);
  // The design commands, one for each row of the designs table (base/built_in_designs.def),
  // named by its handler column: setBW chooses BLACKMAP, and so on.
#define BUILT_IN_DESIGN(resource, edge, menu, handler, ...) \
  void handler(TObject* sender) { UseBuiltInDesign(BuiltInDesignOf(#resource), sender); }
#include "base/built_in_designs.def"
#undef BUILT_IN_DESIGN
  void setOther(TObject* sender);

  // Tile sheets.
  void UseTileSheet(TBitmap* bitmap);
  void LoadBuiltInSheet(const std::string& name);
  void LoadSheetFile(const std::string& path);

  // Drawing.
  void ShowMaze();

  // Walking the maze (korvane_walk.cpp): a walking key (walk_keys.h) steps, with Shift it runs
  // along the corridor, Esc and Home go back to the start, a drag from the walker's cell walks
  // with the pointer and a click walks to a cell straight ahead; the walk is drawn over the
  // board on the screen only (walk_painter.h), and the status bar shows the steps and the time.
  void WalkKey(TObject* sender, uint16_t& key, TShiftState shift);
  void WalkMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void WalkMouseMove(TObject* sender, TShiftState shift, int x, int y);
  void WalkMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void WalkClockTick(TObject* sender);
  // The window was left or minimised: the clock waits until it is active again or the next move.
  void WalkPause(TObject* sender);
  void WalkResume(TObject* sender);
  // Back to the start of the same maze: no trail, the walker on the start, an empty status bar.
  void RestartWalk();
  // Ends the walk of this maze: the next one is of another maze.
  void ClearWalk();
  const MazeWalk& Walk() const { return walk; }
  TTimer* WalkClock() const { return walkClock.get(); }
  // Milliseconds of a steady clock, for the walk's time; tests set their own.
  void SetWalkTime(std::function<int64_t()> now) { walkTime = std::move(now); }

  // What the window holds, for tests.
  const quarn* Maze() const { return maze.get(); }
  const TBitmap* Tiles() const { return tiles.get(); }
  int TileSize() const { return tileSize; }

  // A maze of at least this many cells takes long enough to build (from about 50 ms) that the
  // commands that build or draw it show the busy cursor meanwhile.
  static constexpr int64_t kLargeMazeCells = int64_t{1} << 17;
  static constexpr bool IsLargeMaze(int64_t columns, int64_t rows) {
    return columns * rows >= kLargeMazeCells;
  }

 private:
  static TEventTable Handlers(TKorvane* self);
  // A design command: adopts the built-in sheet, then fits the maze to it.
  void UseBuiltInDesign(const BuiltInDesign& design, TObject* sender);
  // True when the current maze is a large one; there is a maze.
  bool MazeIsLarge() const { return IsLargeMaze(maze->width, maze->height); }

  std::unique_ptr<TBitmap> tiles;
  int tileSize = 0;
  std::string design;  // the sheet in use: a built-in sheet's name, or the file's path
  std::unique_ptr<quarn> maze;

  // The walk.
  void SetUpWalk();
  bool CanWalk() const;
  void Walked();
  void ShowWalkStatus();
  BoardCells Cells() const;  // there is a maze
  MazeWalk walk;
  WalkRecords walkRecords;
  std::optional<WalkRecords::AtGoal> walkBests;  // from this try's arrival at the goal
  std::unique_ptr<TTimer> walkClock;  // refreshes the time in the status bar while walking
  std::function<int64_t()> walkTime;
  bool dragging = false;
  std::optional<MazeWalk::Cell> clicked;  // a press away from the walker, until it moves off
};

extern TKorvane* Korvane;
