// The main window's tile sheets: checking and adopting a sheet, from the program or a file.
#include "ui/korvane.h"
#include "ui/tile_sheet.h"

void TKorvane::UseTileSheet(TBitmap* bitmap) {
  if (!bitmap) return;
  const int n = TileSheetEdge(bitmap->Width(), bitmap->Height());
  if (n == 0) return;  // too small to use: ignored without a message
  tiles->Assign(bitmap);
  tileSize = n;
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

void TKorvane::setBW(TObject* sender) {
  LoadBuiltInSheet("BLACKMAP");
  MakeMaze(sender);
}

void TKorvane::setL(TObject* sender) {
  LoadBuiltInSheet("LINEMAP");
  MakeMaze(sender);
}

void TKorvane::setY(TObject* sender) {
  LoadBuiltInSheet("YELLOMAP");
  MakeMaze(sender);
}

void TKorvane::setC(TObject* sender) {
  LoadBuiltInSheet("CASLEMAP");
  MakeMaze(sender);
}

void TKorvane::setG(TObject* sender) {
  LoadBuiltInSheet("GREENMAP");
  MakeMaze(sender);
}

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
