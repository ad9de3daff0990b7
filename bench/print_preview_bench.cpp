// SPDX-License-Identifier: MIT
// 迷路プリント's preview offscreen: from a change of a field to the page shown. A one-page
// worksheet (nine mazes on A4 with a name line) should follow within 100 ms; a book of 100 mazes
// is laid out off the GUI thread, and the time to its first page is what the teacher waits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "base/message_dlg.h"
#include "print/print_window.h"

namespace {

// Changes the first maze (another set each time, so nothing is reused) and waits for the page.
void PreviewAfterAChange(benchmark::State& state, PrintSettings settings) {
  QTemporaryDir folder;
  QSettings store(folder.filePath("print.ini"), QSettings::IniFormat);
  PrintWindow window(store);
  window.resize(1100, 760);
  window.show();
  for (auto _ : state) {
    settings.first += settings.count;
    QElapsedTimer clock;
    clock.start();
    window.SetSettings(settings);
    while (!window.PreviewReady()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}

void Worksheet(benchmark::State& state) {
  PrintSettings settings;
  settings.count = 9;
  settings.perPage = 9;
  PreviewAfterAChange(state, settings);
}
BENCHMARK(Worksheet)->UseManualTime()->Unit(benchmark::kMillisecond);

void HundredMazeBook(benchmark::State& state) {
  PrintSettings settings;
  settings.count = 100;
  settings.perPage = 4;
  settings.title = "めいろ 100";
  settings.progression = true;
  settings.columns = settings.rows = 10;
  settings.lastColumns = settings.lastRows = static_cast<int>(state.range(0));
  PreviewAfterAChange(state, settings);
}
BENCHMARK(HundredMazeBook)->Arg(30)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The book's last page, its answers: every maze of the book walked to, none kept but the page's.
void HundredMazeBookLastPage(benchmark::State& state) {
  QTemporaryDir folder;
  QSettings store(folder.filePath("print.ini"), QSettings::IniFormat);
  PrintWindow window(store);
  PrintSettings settings;
  settings.count = 100;
  settings.perPage = 4;
  settings.progression = true;
  settings.columns = settings.rows = 10;
  settings.lastColumns = settings.lastRows = static_cast<int>(state.range(0));
  window.SetSettings(settings);
  for (auto _ : state) benchmark::DoNotOptimize(window.PreviewPage(window.ShownPages(), 96));
}
BENCHMARK(HundredMazeBookLastPage)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  SetMessageDlgPresenter([](const MessageDlgRequest&) { return static_cast<int>(mrOk); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
