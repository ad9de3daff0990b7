#include "tools/maze_options.h"

#include <charconv>
#include <limits>

const char kMazeUsage[] =
    "usage: korvane-maze [--count N] [--trace] [--solve] [--design NAME|FILE] [--picture FILE] "
    "COLUMNS ROWS\n"
    "       korvane-maze --export-design NAME FILE\n";

namespace {

// A whole decimal number in the range of int, nothing else.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

ParsedOptions ParseMazeOptions(const std::vector<std::string>& args) {
  MazeOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--solve") {
      options.solve = true;
    } else if (arg == "--count" || arg == "--design" || arg == "--picture") {
      const std::string* v = value();
      if (!v) return {std::nullopt, arg + " needs a value"};
      if (arg == "--count") {
        auto n = ParseInt(*v);
        if (!n || *n < 1) return {std::nullopt, "--count needs a number of at least 1"};
        options.count = *n;
      } else if (arg == "--design") {
        options.design = *v;
      } else {
        options.picture = *v;
      }
    } else if (arg == "--export-design") {
      const std::string* name = value();
      const std::string* file = value();
      if (!name || !file) return {std::nullopt, "--export-design needs NAME and FILE"};
      options.exportDesign = *name;
      options.exportFile = *file;
    } else if (arg.size() > 1 && arg[0] == '-' && !ParseInt(arg)) {
      return {std::nullopt, "unknown option " + arg};
    } else {
      positional.push_back(arg);
    }
  }
  if (!options.exportDesign.empty()) {
    if (!positional.empty()) return {std::nullopt, "--export-design takes no sizes"};
    return {options, ""};
  }
  if (positional.size() != 2) return {std::nullopt, "COLUMNS and ROWS are needed"};
  auto columns = ParseInt(positional[0]);
  auto rows = ParseInt(positional[1]);
  if (!columns || !rows) return {std::nullopt, "COLUMNS and ROWS must be whole numbers"};
  options.columns = *columns;
  options.rows = *rows;
  return {options, ""};
}
