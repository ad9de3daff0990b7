// SPDX-License-Identifier: MIT
// korvane-maze: builds the mazes the window would build for the same sizes and commands, from
// the program's start state of the random source, prints their cell codes, and draws their
// pictures and puzzle books.
#include <fcntl.h>
#include <libintl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/built_in_designs.h"
#include "base/decimal_text.h"
#include "base/exception.h"
#include "base/message_dlg.h"
#include "base/shown_text.h"
#include "book/book_pdf.h"
#include "book/book_plan.h"
#include "book/gray_sheet.h"
#include "model/new_maze.h"
#include "model/quarn.h"
#include "model/size_policy.h"
#include "picture/offscreen_application.h"
#include "picture/output_file.h"
#include "picture/picture_files.h"
#include "picture/picture_size.h"
#include "picture/sheet_check.h"
#include "toolkit/bmp_reader.h"
#include "toolkit/graphics.h"
#include "toolkit/translated.h"
#include "tools/maze_options.h"
#include "tools/terminal_progress.h"
#include "tools/work_estimate.h"

namespace {

const char kProgramName[] = "korvane-maze";

// The one way a message reaches standard error: the program's own, the maze's size warnings and
// what Qt and fontconfig say, each line after the program's name. Names and titles come from
// the user: their control characters are shown by their codes, never sent to the terminal.
void Say(const std::string& message) {
  TerminalProgress::EraseShown();
  std::fprintf(stderr, "%s: %s\n", kProgramName, WithControlsShown(message).c_str());
}

// A file that cannot be written, as the writer says it: "cannot write PATH: REASON", the reason
// the system's (in the locale's words already) or one of the writer's own, translated here.
// The path is what comes before the last ": ", as no reason holds one.
std::string InUsersWordsCannotWrite(const std::string& message) {
  const std::string prefix = "cannot write ";
  const size_t split = message.rfind(": ");
  if (!message.starts_with(prefix) || split == std::string::npos || split < prefix.size()) {
    return message;
  }
  std::string path = message.substr(prefix.size(), split - prefix.size());
  std::string reason = message.substr(split + 2);
  static const char* const reasons[] = {
      TrNoop("main", "a file's name cannot end in /"),
      TrNoop("main", "not a regular file"),
      TrNoop("main", "it is immutable and cannot be replaced"),
      TrNoop("main", "it is append-only and cannot be replaced"),
      TrNoop("main", "its folder is append-only, so the files in it cannot be replaced"),
      TrNoop("main",
             "its folder is sticky, so only the file's owner or the folder's may "
             "replace it"),
      TrNoop("main", "it is mounted over another file and cannot be replaced"),
      TrNoop("main", "the current folder may not be written"),
  };
  const std::string folder = ": the folder ", refused = " may not be written";
  if (const size_t at = message.rfind(folder);
      message.ends_with(refused) && at != std::string::npos && at >= prefix.size()) {
    path = message.substr(prefix.size(), at - prefix.size());
    const size_t from = at + folder.size();
    reason = Filled(Tr("main", "the folder %1 may not be written"),
                    {message.substr(from, message.size() - refused.size() - from)});
  } else {
    for (const char* known : reasons) {
      if (reason == known) reason = Tr("main", known);
    }
  }
  return Filled(Tr("main", "cannot write %1: %2"), {path, reason});
}

// The window's own words are fixed Japanese; those that reach korvane-maze's messages (a design
// that cannot be used, memory running out) are said in the user's words like the rest. A
// broken or unsupported bitmap's details stay as the reader gives them.
std::string InUsersWords(const std::string& message) {
  struct Known {
    std::string window;  // the window's words, whole or as the start of the message
    const char* own;     // korvane-maze's
    bool whole;
  };
  static const Known known[] = {
      {EOutOfMemory().Message(), TrNoop("main", "out of memory"), true},
      {kTileSheetMessage, TrNoop("main", "a design is a .bmp file of 10 rows of 6 square tiles"),
       true},
      {"Windows ビットマップファイルではありません。", TrNoop("main", "not a Windows bitmap file"),
       true},
      {"ビットマップファイルが壊れています: ", TrNoop("main", "a broken bitmap file: %1"), false},
      {"このビットマップファイルには対応していません: ",
       TrNoop("main", "a kind of bitmap file not read: %1"), false},
  };
  for (const Known& k : known) {
    if (k.whole ? message == k.window : message.starts_with(k.window)) {
      return Filled(Tr("main", k.own), {message.substr(k.window.size())});
    }
  }
  return InUsersWordsCannotWrite(message);
}

// Descriptors 0 to 2 opened on /dev/null where they are closed, so that no file the program
// opens takes their number and gets its output or its messages. False when that fails.
bool MakeSureOfStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open, so the lowest free number is this one.
    if (open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd) return false;
  }
  return true;
}

// Qt's platform plugin and fontconfig's configuration and fonts hold a few files open at once
// (five at most here), the book's writer two more: a book is begun only with this many free
// descriptors, so that a low limit (ulimit -n) is named as such, not taken for a missing
// plugin or font.
constexpr int kBookDescriptors = 10;

// Whether `count` more descriptors can be opened now; errno says why not.
bool DescriptorsFree(int count) {
  std::vector<int> opened;
  while (static_cast<int>(opened.size()) < count) {
    const int fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) break;
    opened.push_back(fd);
  }
  const int error = errno;
  for (int fd : opened) close(fd);
  errno = error;
  return static_cast<int>(opened.size()) == count;
}

// Standard output, whose failures (a full disk, a closed pipe) end the run with their reason.
std::string OutputError(int error) {
  return Filled(Tr("main", "write error on standard output: %1"), {std::strerror(error)});
}

void Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF) throw Exception(OutputError(errno));
}

void FlushOutput() {
  if (std::fflush(stdout) != 0) throw Exception(OutputError(errno));
}

void PrintMaze(const quarn& maze) {
  std::string text;
  for (int32_t y = 0; y < maze.height; ++y) {
    for (int32_t x = 0; x < maze.width; ++x) {
      if (x) text += ' ';
      text += std::to_string(maze.Get(x, y));
    }
    text += '\n';
  }
  Print(text);
}

// Builds the next maze as New does; with a trace, prints the calls of Step and the draws of each.
void Build(quarn& maze, bool trace) {
  std::vector<uint64_t> draws;
  BuildNewMaze(maze, trace ? &draws : nullptr);
  if (trace) {
    std::string line = "steps: " + std::to_string(draws.size() + 1) + " draws:";
    for (uint64_t d : draws) line += " " + std::to_string(d);
    Print(line + "\n");
  }
}

// The sheet the window would use after choosing this design: a built-in sheet by name, or a
// bitmap file. The window ignores a sheet too small to use; here the user named it, so it is
// refused.
struct Sheet {
  TBitmap tiles;
  int tileSize = 0;
};

void LoadSheet(const std::string& design, Sheet& sheet) {
  TBitmap chosen;
  if (IsBuiltInSheet(design)) {
    chosen.LoadFromResourceName(design);
  } else if (std::error_code error; std::filesystem::symlink_status(design, error).type() !=
                                    std::filesystem::file_type::not_found) {
    // A dangling link too, for the reader to name the reason; it names the file, what is found
    // inside does not.
    const std::vector<uint8_t> bytes = ReadBitmapFileBytes(design);
    try {
      chosen.LoadFromMemory(bytes.data(), bytes.size());
    } catch (const EOutOfMemory&) {
      throw;
    } catch (const Exception& e) {
      throw Exception(design + ": " + InUsersWords(e.Message()));
    }
  } else {
    throw Exception(Filled(Tr("main", "no design %1: choose one of %2, or a .bmp file"),
                           {design, BuiltInDesignNames()}));
  }
  if (!AdoptTileSheet(chosen, sheet.tiles, sheet.tileSize)) {
    throw Exception(Filled(Tr("main",
                              "%1 is too small to be a design: %2 pixels high, and a design is at "
                              "least 20 (ten tiles of 2 pixels)"),
                           {design, std::to_string(chosen.Height())}));
  }
}

int ExportDesign(const MazeOptions& options) {
  if (!IsBuiltInSheet(options.exportDesign)) {
    throw Exception(Filled(Tr("main", "no built-in design %1 (there are %2)"),
                           {options.exportDesign, BuiltInDesignNames()}));
  }
  CheckOutputFile(options.exportFile, kDesignExtensions);
  Sheet sheet;
  LoadSheet(options.exportDesign, sheet);
  PictureSheet(sheet.tiles, sheet.tileSize).WriteSheet(options.exportFile);
  return 0;
}

int RefuseUsage(const std::string& message);

// The book korvane-maze was asked for, planned, or what keeps it from being made; nothing
// without --book.
using PlannedBook = std::variant<std::monostate, BookPlan, BookRefusal>;

// Writes the planned book: a book whose font is missing is refused here, after the checks of
// its design and its file, as a file that cannot be written.
void WriteBook(const MazeOptions& options, const PlannedBook& book, const PictureSheet& pictures) {
  if (const BookRefusal* refusal = std::get_if<BookRefusal>(&book)) {
    throw Exception(
        Filled(Tr("main", "cannot write %1: %2"), {options.book, InOptionNames(*refusal)}));
  }
  const BookPlan& plan = std::get<BookPlan>(book);
  for (const BookWarning& warning : plan.Warnings()) {
    MessageDlg(InOptionNames(warning), mtCustom, mbOK, 0);
  }
  const std::atomic<bool> never{false};
  BookDrawing drawing = DrawingOf(options.design);
  drawing.tileSize = pictures.TileSize();
  TerminalProgress progress(Tr("progress", "writing the book"), BookSeconds(plan.request, drawing));
  progress.Show(0, 1);  // before the skip, which reports nothing
  const std::unique_ptr<PictureSheet> gray =
      plan.request.settings.grayscale ? GraySheet(pictures) : nullptr;
  WriteBookPdf(
      options.book, plan, gray ? *gray : pictures,
      [&](int built, int all) { progress.Show(built, all); }, never);
}

int BuildMazes(const MazeOptions& options, const PlannedBook& book) {
  // Everything that can be refused is refused before the first step: the design, where the
  // files go, and the size of their pictures.
  Sheet sheet;
  LoadSheet(options.design, sheet);
  if (!options.picture.empty()) CheckOutputFile(options.picture, kPictureExtensions);
  if (!options.book.empty()) CheckOutputFile(options.book, kBookExtensions);
  std::unique_ptr<PictureSheet> pictures;
  if (!options.picture.empty() || !options.book.empty()) {
    // A progression's largest maze; otherwise the one size, as the grid takes it.
    const MazeSize largest = LargestBookMaze(BookRequestOf(options));
    // Too large for the design's pictures is a usage error of the book's sizes or design.
    if (const std::optional<BookRefusal> refusal = CheckBookPictures(largest, sheet.tileSize);
        refusal && !options.book.empty()) {
      return RefuseUsage(InOptionNames(*refusal, options.design));
    }
    const int64_t columns = largest.columns;
    const int64_t rows = largest.rows;
    const int64_t n = sheet.tileSize;
    if (!PictureSizeAllowed(columns, rows, n)) {
      throw Exception(
          Filled(Tr("main", "a picture of %1 x %2 pixels is too large: at most %3 pixels"),
                 {std::to_string(columns * n), std::to_string(rows * n),
                  std::to_string(kMaxPicturePixels)}));
    }
    pictures = std::make_unique<PictureSheet>(sheet.tiles, sheet.tileSize);
  }
  if (!options.book.empty()) {
    WriteBook(options, book, *pictures);
    return 0;
  }

  quarn maze(options.columns, options.rows);
  // The codes on a terminal are their own sign of life; elsewhere the progress is shown.
  const bool codesShown = isatty(STDOUT_FILENO);
  const BookRequest request = BookRequestOf(options);
  TerminalProgress progress(Tr("progress", "building the mazes"),
                            codesShown ? SkipSeconds(request, 1) : MazesSeconds(request));
  const int64_t all = int64_t{options.first} - 1 + options.count;
  // The mazes before the first are built unseen, so that the random source stands where it would.
  for (int i = 1; i < options.first; ++i) {
    progress.Show(i - 1, all);
    BuildNewMaze(maze);
  }
  if (codesShown) progress.Erase();
  for (int i = 0; i < options.count; ++i) {
    if (!codesShown) progress.Show(int64_t{options.first} - 1 + i, all);
    if (i > 0) Print("\n");
    Build(maze, options.trace);
    if (options.solve) maze.Solve();
    PrintMaze(maze);
  }
  if (!codesShown) progress.Show(all, all);
  // The codes reached standard output before the picture is put in place: a run that fails
  // writes nothing.
  FlushOutput();
  if (!options.picture.empty()) pictures->WritePicture(maze, options.picture);
  return 0;
}

int Run(const MazeOptions& options, const PlannedBook& book) {
  switch (options.action) {
    case MazeOptions::Action::Help:
      Print(MazeHelp());
      return 0;
    case MazeOptions::Action::Version:
      Print(std::string(kProgramName) + " " KORVANE_VERSION "\n");
      return 0;
    case MazeOptions::Action::ExportDesign:
      return ExportDesign(options);
    case MazeOptions::Action::Mazes:
      break;
  }
  return BuildMazes(options, book);
}

// Whether the run means to write to standard output: the help, the version and the codes.
bool WritesStandardOutput(const MazeOptions& options) {
  return options.action != MazeOptions::Action::ExportDesign &&
         (options.action != MazeOptions::Action::Mazes || options.book.empty());
}

// A usage error: its message with the pointer to --help, and the status 2.
int RefuseUsage(const std::string& message) {
  Say(message + Tr("main", " (korvane-maze --help shows the usage)"));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard output closed is a write error where the run means to write there; it is opened on
  // /dev/null below only for what nothing is written to.
  const bool outputClosed = fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF;
  if (!MakeSureOfStandardDescriptors()) return 1;
  // The system's reasons (strerror) in the user's language too, as the program's own words, in
  // UTF-8 like the rest whatever the locale's character set.
  std::setlocale(LC_MESSAGES, "");
  UseCatalogue(kProgramName);
  bind_textdomain_codeset("libc", "UTF-8");
  // Qt's messages are the program's to handle (Say): the variables that would turn a warning
  // into an abort without a word are not for it.
  unsetenv("QT_FATAL_WARNINGS");
  unsetenv("QT_FATAL_CRITICALS");
  // A file-size limit (ulimit -f) then fails the write with its reason instead of ending the run
  // without a word, and the old file is kept.
  std::signal(SIGXFSZ, SIG_IGN);
  RouteQtMessages(Say);
  SetMessageDlgPresenter([](const MessageDlgRequest& request) {
    Say(request.text);
    return static_cast<int>(mrOk);
  });
  // Fonts need Qt's Gui application: made for a book only, as codes and pictures start faster
  // without it. It outlives everything Run makes.
  std::unique_ptr<OffscreenApplication> application;
  try {
    // Reading the options loads the catalogue of their words, which may run out of memory too.
    const ParsedOptions parsed = ParseMazeOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) return RefuseUsage(parsed.error);
    if (outputClosed && WritesStandardOutput(*parsed.options)) {
      Say(OutputError(EBADF));
      return 1;
    }
    const MazeOptions& options = *parsed.options;
    PlannedBook book;
    if (!options.book.empty()) {
      if (!DescriptorsFree(kBookDescriptors)) {
        const std::string reason = std::strerror(errno);  // before the catalogue is read
        throw Exception(Filled(Tr("main", "cannot write %1: %2"), {options.book, reason}));
      }
      application = std::make_unique<OffscreenApplication>(kProgramName, Say);
      // Text that cannot be printed whole is the options' fault, refused before any work.
      std::variant<BookPlan, BookRefusal> planned = PlanBook(BookRequestOf(options));
      if (const BookPlan* plan = std::get_if<BookPlan>(&planned)) {
        book.emplace<BookPlan>(*plan);
      } else {
        book.emplace<BookRefusal>(std::get<BookRefusal>(planned));
      }
      const BookRefusal* refusal = std::get_if<BookRefusal>(&book);
      if (refusal && refusal->rule != BookRule::FontMissing) {
        return RefuseUsage(InOptionNames(*refusal));
      }
    }
    const int status = Run(options, book);
    FlushOutput();
    return status;
  } catch (const Exception& e) {
    Say(InUsersWords(e.Message()));
  } catch (const std::bad_alloc&) {
    Say(InUsersWords(EOutOfMemory().Message()));
  }
  return 1;
}
