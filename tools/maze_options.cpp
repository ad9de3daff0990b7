// SPDX-License-Identifier: MIT
#include "tools/maze_options.h"

#include <algorithm>
#include <charconv>

#include "model/size_policy.h"

const char kMazeHelp[] =
    "usage: korvane-maze [--count N] [--trace] [--solve] [--design NAME|FILE] [--picture FILE]\n"
    "                    COLUMNS ROWS\n"
    "       korvane-maze [--count N] [--design NAME|FILE] [--paper PAPER] [--per-page N]\n"
    "                    [--answers-per-page N] [--title TEXT] [--margin MM]\n"
    "                    --book FILE.pdf COLUMNS ROWS [TO_COLUMNS TO_ROWS]\n"
    "       korvane-maze --export-design NAME FILE\n"
    "       korvane-maze --help | --version\n"
    "\n"
    "Builds N mazes of COLUMNS x ROWS cells, the ones the korvane window builds for that size,\n"
    "and prints each as its cell codes, one line a row, mazes separated by an empty line.\n"
    "\n"
    "  --count N          build N mazes (default 1), each restarting the grid as New does\n"
    "  --trace            before each maze, print its steps and the random draws of each\n"
    "  --solve            mark the route from start to goal before printing\n"
    "  --design NAME|FILE the tile sheet: BLACKMAP, LINEMAP, YELLOMAP (default), CASLEMAP,\n"
    "                     GREENMAP, or a .bmp file of 6 x 10 square tiles\n"
    "  --picture FILE     write the last maze's picture as .png or .bmp\n"
    "  --book FILE.pdf    write a printable book instead: the N puzzles, then their answers\n"
    "  --paper PAPER      the book's paper: a4 (default), a5, b5, letter, 6x9in, 8.5x11in\n"
    "                     or WxHmm\n"
    "  --per-page N       puzzles a page: 1 (default), 2, 4 or 6\n"
    "  --answers-per-page N  answers a page: 1, 2, 4 or 6 (default 4, or 1 for large mazes\n"
    "                     one to a page)\n"
    "  --title TEXT       begin the book with a title page\n"
    "  --margin MM        the margins in millimetres (default 15)\n"
    "  TO_COLUMNS TO_ROWS with --book and --count N, sizes growing evenly to these\n"
    "  --export-design NAME FILE  write a built-in tile sheet as .bmp or .png\n"
    "  --help, -h         show this help\n"
    "  --version          show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when something cannot be read or written, 2 on a usage error.\n";

namespace {

// A whole decimal number in the range of int.
enum class Number { Valid, TooLarge, Invalid };
Number ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ptr != end) return Number::Invalid;
  if (ec == std::errc::result_out_of_range) return Number::TooLarge;
  return ec == std::errc() ? Number::Valid : Number::Invalid;
}

bool IsNumber(const std::string& text) {
  int ignored;
  return ParseInt(text, ignored) != Number::Invalid;
}

const std::string kTooLarge =
    "is too large: a maze has at most " + std::to_string(kMaxMazeCells) + " cells";

ParsedOptions Error(std::string message) { return {std::nullopt, std::move(message)}; }

}  // namespace

ParsedOptions ParseMazeOptions(const std::vector<std::string>& args) {
  // Asking for help or the version is answered whatever else the line holds.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      MazeOptions asked;
      asked.action = arg == "--version" ? MazeOptions::Action::Version : MazeOptions::Action::Help;
      return {asked, ""};
    }
  }
  MazeOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.size() < 2 || arg[0] != '-' || IsNumber(arg)) {
      positional.push_back(arg);
      continue;
    }
    // --name=value or --name value
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::optional<std::string> attached;
    if (equals != std::string::npos) attached = arg.substr(equals + 1);
    auto value = [&]() -> std::optional<std::string> {
      if (attached) return attached;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (name == "--help" || name == "-h" || name == "--version" || name == "--trace" ||
        name == "--solve") {
      if (attached) return Error(name + " takes no value");
      (name == "--trace" ? options.trace : options.solve) = true;
    } else if (IsBookOption(name)) {
      const std::optional<std::string> v = value();
      if (!v || v->empty()) return Error(name + " needs a value");
      const std::optional<std::string> error = ParseBookOption(name, *v, options.bookOptions);
      if (error) return Error(*error);
    } else if (name == "--count" || name == "--design" || name == "--picture" || name == "--book") {
      const std::optional<std::string> v = value();
      if (!v || v->empty()) return Error(name + " needs a value");
      if (name == "--count") {
        if (ParseInt(*v, options.count) != Number::Valid || options.count < 1) {
          return Error("--count needs a whole number of at least 1, not " + *v);
        }
      } else if (name == "--design") {
        options.design = *v;
      } else if (name == "--picture") {
        options.picture = *v;
      } else {
        options.book = *v;
      }
    } else if (name == "--export-design") {
      if (attached) return Error("--export-design needs NAME and FILE");
      if (i + 2 >= args.size()) return Error("--export-design needs NAME and FILE");
      options.action = MazeOptions::Action::ExportDesign;
      options.exportDesign = args[++i];
      options.exportFile = args[++i];
    } else {
      return Error("unknown option " + arg);
    }
  }

  if (options.action == MazeOptions::Action::ExportDesign) {
    if (!positional.empty()) return Error("--export-design takes no sizes");
    return {options, ""};
  }
  if (!options.book.empty()) {
    if (options.solve || options.trace || !options.picture.empty()) {
      return Error("--book cannot be combined with --solve, --trace or --picture");
    }
    if (const std::optional<std::string> error = CheckBookMargins(options.bookOptions)) {
      return Error(*error);
    }
  } else if (!options.bookOptions.firstGiven.empty()) {
    return Error(options.bookOptions.firstGiven + " is for --book");
  }
  // A book may grow from COLUMNS ROWS to TO_COLUMNS TO_ROWS.
  const bool progression = !options.book.empty() && positional.size() == 4;
  if (positional.size() != 2 && !progression) return Error("COLUMNS and ROWS are needed");
  MazeSize last;
  int* sizes[] = {&options.columns, &options.rows, &last.columns, &last.rows};
  for (size_t k = 0; k < positional.size(); ++k) {
    const Number number = ParseInt(positional[k], *sizes[k]);
    if (number == Number::TooLarge && positional[k][0] == '-') {
      *sizes[k] = 0;  // as small as any count below the smallest side
    } else if (number == Number::TooLarge) {
      return Error(positional[k] + " " + kTooLarge);
    }
    if (number == Number::Invalid) {
      return Error("COLUMNS and ROWS must be whole numbers, not " + positional[k]);
    }
  }
  if (progression) options.bookOptions.to = last;
  // The grid makes a smaller count the smallest side; the policy judges what will be built.
  const MazeSize largest =
      LargestBookMaze({options.columns, options.rows}, options.bookOptions.to, options.count);
  const int64_t columns = largest.columns;
  const int64_t rows = largest.rows;
  if (!MazeSizeAllowed(columns, rows)) {
    return Error(std::to_string(columns) + " x " + std::to_string(rows) + " cells " + kTooLarge);
  }
  return {options, ""};
}
