// SPDX-License-Identifier: MIT
// The main window: construction, fitting the maze to the window, and the maze commands.
#include "ui/korvane.h"

#include "base/built_in_designs.h"
#include "model/new_maze.h"
#include "model/size_policy.h"
#include "toolkit/application.h"
#include "toolkit/help.h"

TKorvane* Korvane = nullptr;

TEventTable TKorvane::Handlers(TKorvane* self) {
  auto bind = [self](void (TKorvane::*method)(TObject*)) {
    return [self, method](TObject* sender) { (self->*method)(sender); };
  };
  return {
      {"MakeMaze", bind(&TKorvane::MakeMaze)},
      {"ReMakeMaze", bind(&TKorvane::ReMakeMaze)},
      {"MakeSlow", bind(&TKorvane::MakeSlow)},
      {"MakeSlow2", bind(&TKorvane::MakeSlow2)},
      {"MakeAnswer", bind(&TKorvane::MakeAnswer)},
      {"Copy", bind(&TKorvane::Copy)},
      {"Exit", bind(&TKorvane::Exit)},
      {"Help", bind(&TKorvane::Help)},
#define BUILT_IN_DESIGN(resource, edge, menu, handler, ...) {#handler, bind(&TKorvane::handler)},
#include "base/built_in_designs.def"
#undef BUILT_IN_DESIGN
      {"setOther", bind(&TKorvane::setOther)},
  };
}

TKorvane::TKorvane(TComponent* owner)
    : TForm(owner, "TKORVANE", Handlers(this)),
      Board(Component<TImage>("Board")),
      StatusBar1(Component<TStatusBar>("StatusBar1")),
      MainMenu1(Component<TMainMenu>("MainMenu1")),
      Timer1(Component<TTimer>("Timer1")),
      OpenBitDialog(Component<TOpenPictureDialog>("OpenBitDialog")) {
  Board->SetPicture(std::make_unique<TBitmap>());
  tiles = std::make_unique<TBitmap>();
  LoadBuiltInSheet(kStartDesign.resource);
  SetUpWalk();
}

TKorvane::~TKorvane() = default;

void TKorvane::MakeMaze(TObject*) {
  if (tileSize < 2) return;
  // The board's size in picture pixels: on a scaled screen each is a block of device pixels.
  const int columns = Board->PictureWidth() / tileSize;
  const int rows = Board->PictureHeight() / tileSize;
  const TBusyCursor busy(IsLargeMaze(columns, rows));
  if (maze && maze->width == columns && maze->height == rows) {
    ShowMaze();
    return;
  }
  if (!MazeSizeAllowed(columns, rows)) {
    throw Exception("ウィンドウが大きすぎて迷路を作れません。");
  }
  ClearWalk();
  // No maze while the new one is made: a timer tick during a size warning finds none.
  maze.reset();
  maze = std::make_unique<quarn>(columns, rows);
  BuildNewMaze(*maze);
  ShowMaze();
}

void TKorvane::ReMakeMaze(TObject* sender) {
  // Without a maze (its grid could not be had) New makes one that fits the window.
  if (!maze) {
    MakeMaze(sender);
    return;
  }
  const TBusyCursor busy(MazeIsLarge());
  ClearWalk();
  BuildNewMaze(*maze);
  ShowMaze();
}

void TKorvane::MakeSlow(TObject*) {
  if (!maze) return;
  const TBusyCursor busy(MazeIsLarge());
  ClearWalk();
  maze->state = StateReset;
  maze->Step();
  ShowMaze();
  Timer1->SetEnabled(true);
}

void TKorvane::MakeSlow2(TObject*) {
  if (!maze) return;
  const TBusyCursor busy(MazeIsLarge());
  if (!maze->Step()) Timer1->SetEnabled(false);
  ShowMaze();
}

void TKorvane::MakeAnswer(TObject*) {
  if (!maze || maze->state != StateDone) return;
  const TBusyCursor busy(MazeIsLarge());
  maze->Solve();
  ShowMaze();
}

void TKorvane::Exit(TObject*) { Close(); }

void TKorvane::Help(TObject*) {
  Application->SetHelpFile("korvane.hlp");
  Application->HelpCommand(HELP_CONTENTS, 0);
}
