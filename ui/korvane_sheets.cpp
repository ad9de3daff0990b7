// SPDX-License-Identifier: MIT
// The main window's tile sheets: checking and adopting a sheet, from the program or a file.
#include "base/built_in_designs.h"
#include "picture/tile_sheet.h"
#include "toolkit/application.h"
#include "ui/korvane.h"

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
  design = path;
}

void TKorvane::UseBuiltInDesign(const char* name, TObject* sender) {
  LoadBuiltInSheet(name);
  MakeMaze(sender);
}

// The design commands, in the order of the designs table and of the Design menu.
void TKorvane::setBW(TObject* sender) { UseBuiltInDesign(kBuiltInDesigns[0].resource, sender); }

void TKorvane::setL(TObject* sender) { UseBuiltInDesign(kBuiltInDesigns[1].resource, sender); }

void TKorvane::setY(TObject* sender) { UseBuiltInDesign(kBuiltInDesigns[2].resource, sender); }

void TKorvane::setC(TObject* sender) { UseBuiltInDesign(kBuiltInDesigns[3].resource, sender); }

void TKorvane::setG(TObject* sender) { UseBuiltInDesign(kBuiltInDesigns[4].resource, sender); }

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
