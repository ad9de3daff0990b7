// SPDX-License-Identifier: MIT
// The main window's tile sheets: checking and adopting a sheet, from the program or a file.
#include "base/built_in_designs.h"
#include "picture/sheet_check.h"
#include "toolkit/application.h"
#include "ui/korvane.h"

// A null bitmap is ignored. Otherwise the sheet is handed to AdoptTileSheet with the window's
// tiles and tile size.
void TKorvane::UseTileSheet(TBitmap* bitmap) {
  if (bitmap) AdoptTileSheet(*bitmap, *tiles, tileSize);
}

void TKorvane::LoadBuiltInSheet(const std::string& name) {
  TBitmap sheet;
  sheet.LoadFromResourceName(name);
  UseTileSheet(&sheet);
  design = name;
}

void TKorvane::LoadSheetFile(const std::string& path) {
  TBitmap sheet;
  sheet.LoadFromFile(path);
  UseTileSheet(&sheet);
  // Set only after the sheet is adopted, so an exception from loading or adopting leaves design
  // naming the previous sheet.
  design = path;
}

// Exceptions here reach the caller, unlike in setOther.
void TKorvane::UseBuiltInDesign(const BuiltInDesign& design, TObject* sender) {
  LoadBuiltInSheet(design.resource);
  MakeMaze(sender);
}

// Cancelling the dialog changes nothing. If loading fails, MakeMaze is skipped and the Exception
// is shown, not passed on.
void TKorvane::setOther(TObject* sender) {
  if (!OpenBitDialog->Execute()) return;
  const std::string path = OpenBitDialog->FileName();
  try {
    LoadSheetFile(path);
    MakeMaze(sender);
  } catch (const Exception& e) {
    Application->ShowException(e);
  }
}
