// The entry: the application with its title and main window, and the last guard for exceptions
// raised outside the event loop's own handling. The exit code is always 0.
#include "base/exception.h"
#include "toolkit/application.h"
#include "ui/korvane.h"

int main() {
  try {
    Application->Initialize();
    Application->SetTitle("迷路");
    Application->CreateForm(Korvane);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
