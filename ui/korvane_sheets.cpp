// SPDX-License-Identifier: MIT
// The main window's tile sheets: checking and adopting a sheet, from the program or a file.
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
}

void TKorvane::LoadSheetFile(const std::string& path) {
  TBitmap sheet;
  sheet.LoadFromFile(path);
  UseTileSheet(&sheet);
}

void TKorvane::UseBuiltInDesign(const char* name, TObject* sender) {
  LoadBuiltInSheet(name);
  MakeMaze(sender);
}

void TKorvane::setBW(TObject* sender) { UseBuiltInDesign("BLACKMAP", sender); }

void TKorvane::setL(TObject* sender) { UseBuiltInDesign("LINEMAP", sender); }

void TKorvane::setY(TObject* sender) { UseBuiltInDesign("YELLOMAP", sender); }

void TKorvane::setC(TObject* sender) { UseBuiltInDesign("CASLEMAP", sender); }

void TKorvane::setG(TObject* sender) { UseBuiltInDesign("GREENMAP", sender); }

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
