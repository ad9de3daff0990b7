// SPDX-License-Identifier: MIT
// korvane-maze's command line: the table of options and operands, read by CLI11 for parsing and
// by MazeHelp for --help.
#include "tools/maze_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

#include "base/built_in_designs.h"
#include "base/file_name.h"
#include "model/size_policy.h"
#include "toolkit/translated.h"
#include "tools/work_estimate.h"
#include "tools/wrapped_text.h"

const std::vector<std::string> kPictureExtensions = {".png", ".bmp"};
const std::vector<std::string> kBookExtensions = {".pdf"};
const std::vector<std::string> kDesignExtensions = {".bmp", ".png"};

MazeOptions::MazeOptions() : design(kStartDesign.resource) {}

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

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "A", "A and B", "A, B and C", in the user's words.
std::string Listed(const std::vector<std::string>& items, const std::string& last) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? last : Tr("options", ", ")) + items[i];
  }
  return text;
}
std::string Listed(const std::vector<std::string>& items) {
  return Listed(items, Tr("options", " and "));
}

// A file's name is a usage error unless it ends in one of the extensions (in any case) after a
// name of its own: ".png" and "out/.PDF" name no file, "x.txt" no type the option writes.
std::string CheckFileName(const char* option, const std::string& path,
                          const std::vector<std::string>& extensions) {
  const std::string name = LowerAscii(path.substr(path.find_last_of('/') + 1));
  if (std::find(extensions.begin(), extensions.end(), name) != extensions.end()) {
    return Filled(Tr("options", "%1 %2 names no file: a name is needed before %3"),
                  {option, path, name});
  }
  // A name ending in / or /. is judged with the folders it names, when the file is checked.
  if (name.empty() || name == "." || name == "..") return "";
  for (const std::string& extension : extensions) {
    if (name.ends_with(extension)) return "";
  }
  return Filled(Tr("options", "%1 %2: the name must end in %3"),
                {option, path, Listed(extensions, Tr("options", " or "))});
}

// A whole number from 1 to the largest int for the option, or its usage error.
std::string TakeCount(const char* option, const std::string& text, int& value) {
  if (ParseInt(text, value) != Number::Valid || value < 1) {
    return Filled(Tr("options", "%1 needs a whole number from 1 to %2, not %3"),
                  {option, std::to_string(std::numeric_limits<int>::max()), text});
  }
  return "";
}

using Values = std::vector<std::string>;

// A row for one of the book's options: only with --book (or the option it needs), its value
// taken into the book's settings.
MazeOption BookRow(const BookOption& book) {
  return {.name = book.name,
          .values = book.values,
          .help = book.help,
          .take =
              [&book](MazeOptions& o, const char*, const Values& v) {
                return book.take(book, v.empty() ? "" : v[0], o.bookOptions.settings).value_or("");
              },
          .forOption = *book.needs ? book.needs : "--book",
          .usage = UsageLine::Book};
}

std::string DesignHelp() {
  std::vector<std::string> names;
  for (const BuiltInDesign& design : kBuiltInDesigns) {
    names.push_back(std::string(design.resource) +
                    (&design == &kStartDesign ? Tr("help", " (default)") : ""));
  }
  names.push_back(Tr("help", "or a .bmp file of 6 x 10 square tiles"));
  return Filled(Tr("help", "the tile sheet: %1"), {Listed(names, Tr("options", ", "))});
}

// The options of the mazes and what is made of them, up to --book.
std::vector<MazeOption> MazesRows() {
  return {
      {.name = "--first",
       .values = "K",
       .help = Tr("help",
                  "begin with the K-th maze (default 1): --first 11 --count 10 gives mazes 11 to "
                  "20 of --count 20"),
       .take = [](MazeOptions& o, const char* name,
                  const Values& v) { return TakeCount(name, v[0], o.first); }},
      {.name = "--count",
       .values = "N",
       .help = Tr("help", "build N mazes (default 1), each restarting the grid as New does"),
       .take = [](MazeOptions& o, const char* name,
                  const Values& v) { return TakeCount(name, v[0], o.count); }},
      {.name = "--trace",
       .help = Tr("help", "before each maze, print its steps and the random draws of each"),
       .take = [](MazeOptions& o, const char*,
                  const Values&) { return o.trace = true, std::string(); },
       .usage = UsageLine::Mazes},
      {.name = "--solve",
       .help = Tr("help", "mark the route from start to goal before printing"),
       .take = [](MazeOptions& o, const char*,
                  const Values&) { return o.solve = true, std::string(); },
       .usage = UsageLine::Mazes},
      {.name = "--design",
       .values = "NAME|FILE",
       .help = DesignHelp(),
       .take = [](MazeOptions& o, const char*,
                  const Values& v) { return o.design = v[0], std::string(); }},
      {.name = "--picture",
       .values = "FILE",
       .help = Tr("help", "write the last maze's picture as .png or .bmp"),
       .take =
           [](MazeOptions& o, const char* name, const Values& v) {
             o.picture = v[0];
             return CheckFileName(name, v[0], kPictureExtensions);
           },
       .usage = UsageLine::Mazes},
      {.name = "--book",
       .values = "FILE.pdf",
       .help = Tr("help",
                  "write a printable book instead: the N puzzles, then their answers; with "
                  "TO_COLUMNS TO_ROWS the sizes grow evenly to these"),
       .take =
           [](MazeOptions& o, const char* name, const Values& v) {
             o.book = v[0];
             return CheckFileName(name, v[0], kBookExtensions);
           },
       .excludes = {"--solve", "--trace", "--picture"},
       .usage = UsageLine::BookItself},
  };
}

// The actions other than building mazes.
std::vector<MazeOption> OtherActionRows() {
  return {
      {.name = "--export-design",
       .values = "NAME FILE",
       .help = Tr("help", "write a built-in tile sheet as .bmp or .png"),
       .take =
           [](MazeOptions& o, const char* name, const Values& v) {
             o.action = MazeOptions::Action::ExportDesign;
             o.exportDesign = v[0];
             o.exportFile = v[1];
             return CheckFileName(name, v[1], kDesignExtensions);
           },
       .excludes = {"--picture", "--book", "--first", "--count", "--solve", "--trace", "--design"},
       .takesSizes = false,
       .usage = UsageLine::Own},
      {.name = "--help",
       .alias = "-h",
       .help = Tr("help", "show this help"),
       .take = [](MazeOptions& o, const char*,
                  const Values&) { return o.action = MazeOptions::Action::Help, std::string(); },
       .answersAlone = true,
       .usage = UsageLine::Answer},
      {.name = "--version",
       .help = Tr("help", "show the version"),
       .take = [](MazeOptions& o, const char*,
                  const Values&) { return o.action = MazeOptions::Action::Version, std::string(); },
       .answersAlone = true,
       .usage = UsageLine::Answer},
  };
}

// Reads the pairs of sizes; a pair that goes with an option not given is not on the line.
std::string ParseSizes(MazeOptions& options, const std::vector<std::string>& operands,
                       const std::function<bool(const std::string&)>& given) {
  std::vector<MazeSizeOperands> pairs;
  for (const MazeSizeOperands& pair : MazeSizeOperandTable()) {
    if (!*pair.forOption || given(pair.forOption)) pairs.push_back(pair);
  }
  std::vector<std::string> names;
  for (const MazeSizeOperands& pair : pairs) {
    names.insert(names.end(), {pair.columnsName, pair.rowsName});
  }
  if (operands.size() > names.size()) {
    // A few are named; thousands would bury the message.
    constexpr size_t kNamed = 5;
    const size_t extra = operands.size() - names.size();
    const auto from = operands.begin() + static_cast<ptrdiff_t>(names.size());
    if (extra <= kNamed) {
      return Filled(Tr("options", "too many operands: %1 after %2"),
                    {Listed(std::vector<std::string>(from, operands.end())), Listed(names)});
    }
    return Filled(Tr("options", "too many operands: %1 after %2 (%3 and %4 more)"),
                  {std::to_string(extra), Listed(names),
                   Listed(std::vector<std::string>(from, from + kNamed), Tr("options", ", ")),
                   std::to_string(extra - kNamed)});
  }
  for (size_t k = 0; k < pairs.size(); ++k) {
    const MazeSizeOperands& pair = pairs[k];
    const size_t given = std::min<size_t>(operands.size() - std::min(operands.size(), 2 * k), 2);
    if (given == 0 && !pair.required) break;
    if (given < 2) {
      return Filled(Tr("options", "%1 and %2 are needed"), {pair.columnsName, pair.rowsName});
    }
    int* sizes[] = {&(options.*pair.columns), &(options.*pair.rows)};
    for (size_t i = 0; i < 2; ++i) {
      const std::string& text = operands[2 * k + i];
      const Number number = ParseInt(text, *sizes[i]);
      if (number == Number::TooLarge && text[0] == '-') {
        *sizes[i] = 0;  // as small as any count below the smallest side
      } else if (number == Number::TooLarge) {
        return Filled(Tr("options", "%1 is too large: a maze has at most %2 cells"),
                      {text, std::to_string(kMaxMazeCells)});
      } else if (number == Number::Invalid) {
        return Filled(Tr("options", "%1 and %2 must be whole numbers, not %3"),
                      {pair.columnsName, pair.rowsName, text});
      }
    }
    const int64_t columns = SideAsTaken(*sizes[0]);
    const int64_t rows = SideAsTaken(*sizes[1]);
    if (!MazeSizeAllowed(columns, rows)) {
      return Filled(Tr("options", "%1 x %2 cells is too large: a maze has at most %3 cells"),
                    {std::to_string(columns), std::to_string(rows), std::to_string(kMaxMazeCells)});
    }
  }
  return "";
}

// What CLI11 reads otherwise: "--count=" as "--count" taking the next argument for its value
// (an empty value is an error, as "--count ''" is); "--trace=false" as a flag given (a flag
// takes no value, whatever it is); "---count" as an operand (it is an unknown option).
// Arguments are walked as CLI11 takes them, so that "--title --count=" stays a title.
std::string WordError(const std::vector<std::string>& args, const std::vector<MazeOption>& table) {
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const std::string& arg = args[i];
    if (arg.starts_with("---")) return Filled(Tr("options", "unknown option %1"), {arg});
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const MazeOption& r) { return name == r.name; });
    if (row == table.end()) continue;
    const size_t values = Words(row->values).size();
    if (equals == std::string::npos) {
      i += values;
    } else if (values == 0) {
      return Filled(Tr("options", "%1 takes no value"), {name});
    } else if (equals + 1 == arg.size()) {
      return Filled(Tr("options", "%1 needs a value"), {name});
    } else {
      i += values - 1;
    }
  }
  return "";
}

// Work nobody would wait for is refused before it begins, with its estimate: a skip to --first
// of more than about a minute, a book of more than an hour.
std::string TooLong(const MazeOptions& options) {
  if (options.action != MazeOptions::Action::Mazes) return "";
  const BookRequest request = BookRequestOf(options);
  // A book builds them again for its answers.
  const int passes = options.book.empty() || request.settings.noAnswers ? 1 : 2;
  if (const int largest = LargestFirst(request, passes); options.first > largest) {
    const MazeSize size = BookMazeSize(request, 0);
    return Filled(Tr("options",
                     "--first %1 would first build the %2 mazes before it, %3: at %4 x %5 cells "
                     "--first goes up to %6%7"),
                  {std::to_string(options.first), std::to_string(options.first - 1),
                   DurationText(SkipSeconds(request, passes)), std::to_string(size.columns),
                   std::to_string(size.rows), std::to_string(largest),
                   passes == 2 ? Tr("options", " in a book") : ""});
  }
  if (const double seconds =
          options.book.empty() ? 0 : BookSeconds(request, DrawingOf(options.design));
      seconds > kLongestWorkSeconds) {
    return Filled(Tr("options",
                     "a book of %1 mazes would take %2, and at most an hour's work is begun: a "
                     "smaller --count, or the book in parts with --first"),
                  {std::to_string(options.count), DurationText(seconds)});
  }
  return "";
}

ParsedOptions Error(std::string message) { return {std::nullopt, std::move(message)}; }

// An option as the usage lines show it: "--count N".
std::string Usage(const MazeOption& row) {
  return std::string(row.name) + (*row.values ? std::string(" ") + row.values : "");
}

// The sizes that end a usage line: the pairs that go with no option, or with `option` too.
std::string SizesFor(const std::string& option) {
  std::string sizes;
  for (const MazeSizeOperands& pair : MazeSizeOperandTable()) {
    if (*pair.forOption && pair.forOption != option) continue;
    const std::string names = std::string(pair.columnsName) + " " + pair.rowsName;
    sizes += (sizes.empty() ? "" : " ") + (pair.required ? names : "[" + names + "]");
  }
  return sizes;
}

// The usage lines at the top of --help, from the table: the mazes as codes and pictures, the
// book, each action of its own, the answers. Each line is wrapped at 88 columns, between the
// parts of its items, under the first after the program's name.
std::string UsageLines() {
  const std::string program = "korvane-maze ";
  std::vector<std::vector<std::string>> lines(2);  // the mazes' and the book's
  std::string answers;
  std::string book;  // the option that closes the book's line, with its sizes
  for (const MazeOption& row : MazeOptionTable()) {
    switch (row.usage) {
      case UsageLine::MazesAndBook:
        lines[0].push_back("[" + Usage(row) + "]");
        lines[1].push_back("[" + Usage(row) + "]");
        break;
      case UsageLine::Mazes:
        lines[0].push_back("[" + Usage(row) + "]");
        break;
      case UsageLine::Book:
        lines[1].push_back("[" + Usage(row) + "]");
        break;
      case UsageLine::BookItself:
        book = Usage(row) + " " + SizesFor(row.name);
        break;
      case UsageLine::Own:
        lines.push_back({Usage(row)});
        break;
      case UsageLine::Answer:
        answers += (answers.empty() ? "" : " | ") + Usage(row);
        break;
    }
  }
  lines[0].push_back(SizesFor(""));
  lines[1].push_back(book);
  lines.push_back({answers});
  constexpr size_t kWidth = 88;
  const std::string first = Tr("help", "usage: ") + program;
  // Columns, not bytes: "usage: " may be in wide characters.
  const std::string indent(TextWidth(first), ' ');
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = i == 0 ? first : std::string(indent.size() - program.size(), ' ') + program;
    bool empty = true;
    for (const std::string& item : lines[i]) {
      if (!empty && TextWidth(line) + 1 + item.size() > kWidth) {
        text += line + "\n";
        line = indent;
        empty = true;
      }
      line += (empty ? "" : " ") + item;
      empty = false;
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace

const std::vector<MazeOption>& MazeOptionTable() {
  static const std::vector<MazeOption> table = [] {
    std::vector<MazeOption> rows = MazesRows();
    // The book's own options follow --book.
    for (const BookOption& book : BookOptionTable()) rows.push_back(BookRow(book));
    for (MazeOption& row : OtherActionRows()) rows.push_back(std::move(row));
    return rows;
  }();
  return table;
}

const std::vector<MazeSizeOperands>& MazeSizeOperandTable() {
  static const std::vector<MazeSizeOperands> table = {
      {"COLUMNS", "ROWS", &MazeOptions::columns, &MazeOptions::rows, true},
      {"TO_COLUMNS", "TO_ROWS", &MazeOptions::toColumns, &MazeOptions::toRows, false, "--book"},
  };
  return table;
}

ParsedOptions ParseMazeOptions(const std::vector<std::string>& args) {
  const std::vector<MazeOption>& table = MazeOptionTable();
  CLI::App app;
  app.set_help_flag();  // --help is a row of the table
  app.allow_extras();   // unknown options are reported below, in our words
  std::vector<std::string> operands;
  app.add_option("operands", operands);
  std::vector<CLI::Option*> parsed;
  const MazeOption* answer = nullptr;  // a --help or --version seen, which wins
  for (const MazeOption& row : table) {
    const std::string names = *row.alias ? std::string(row.alias) + "," + row.name : row.name;
    CLI::Option* option;
    if (row.answersAlone) {
      option = app.add_flag_callback(names, [&answer, &row] { answer = answer ? answer : &row; })
                   ->trigger_on_parse();
    } else if (*row.values == '\0') {
      option = app.add_flag(names);
    } else {
      // All values of one occurrence are needed: CLI11 throws ArgumentMismatch when any is missing.
      option = app.add_option(names)->type_size(static_cast<int>(Words(row.values).size()));
    }
    parsed.push_back(option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
  }

  const std::string wordError = WordError(args, table);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 reads from the back
  std::string missingValue;
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& e) {
    // A value missing at the end of the line: CLI11 names the option first.
    for (const MazeOption& row : table) {
      if (std::string(e.what()).rfind(std::string(row.name) + ":", 0) == 0) {
        const std::vector<std::string> names = Words(row.values);
        missingValue = names.size() == 1
                           ? Filled(Tr("options", "%1 needs a value"), {row.name})
                           : Filled(Tr("options", "%1 needs %2"), {row.name, Listed(names)});
      }
    }
    if (missingValue.empty()) missingValue = e.what();
  } catch (const CLI::ParseError& e) {
    return Error(e.what());
  }

  MazeOptions options;
  if (answer) {
    answer->take(options, answer->name, {});
    return {options, ""};
  }
  if (!wordError.empty()) return Error(wordError);
  if (!missingValue.empty()) return Error(missingValue);
  // CLI11 keeps the "--" that ends the options among the arguments it did not take.
  for (const std::string& unknown : app.remaining()) {
    if (unknown != "--") return Error(Filled(Tr("options", "unknown option %1"), {unknown}));
  }

  // The rules (forOption, excludes) are checked here, not as CLI11's needs and excludes: those are
  // judged before any value, make each exclusion mutual and name whichever option CLI11 met first.
  auto given = [&](const std::string& name) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].name == name) return parsed[i]->count() > 0;
    }
    return false;
  };
  bool sizesTaken = true;
  for (size_t i = 0; i < table.size(); ++i) {
    const MazeOption& row = table[i];
    if (parsed[i]->count() == 0) continue;
    const std::vector<std::string>& results = parsed[i]->results();
    const size_t n = Words(row.values).size();
    if (n == 0) {
      // CLI11 gives a flag's value "true" unless one was written after "=".
      for (const std::string& result : results) {
        if (result != "true") return Error(Filled(Tr("options", "%1 takes no value"), {row.name}));
      }
    }
    const std::vector<std::string> values(results.end() - static_cast<ptrdiff_t>(n), results.end());
    for (const std::string& value : values) {
      if (value.empty()) return Error(Filled(Tr("options", "%1 needs a value"), {row.name}));
    }
    if (std::string error = row.take(options, row.name, values); !error.empty())
      return Error(error);
    if (*row.forOption && !given(row.forOption)) {
      return Error(Filled(Tr("options", "%1 is for %2"), {row.name, row.forOption}));
    }
    for (const std::string& other : row.excludes) {
      if (given(other)) {
        return Error(Filled(Tr("options", "%1 cannot be combined with %2"), {row.name, other}));
      }
    }
    if (!row.takesSizes) {
      if (!operands.empty()) return Error(Filled(Tr("options", "%1 takes no sizes"), {row.name}));
      sizesTaken = false;
    }
  }
  if (sizesTaken) {
    if (std::string error = ParseSizes(options, operands, given); !error.empty()) {
      return Error(error);
    }
  }
  if (options.first > std::numeric_limits<int>::max() - (options.count - 1)) {
    return Error(Filled(Tr("options", "--first %1 and --count %2 go past maze %3"),
                        {std::to_string(options.first), std::to_string(options.count),
                         std::to_string(std::numeric_limits<int>::max())}));
  }
  if (!options.book.empty() && operands.size() == 4) {
    options.bookOptions.to = MazeSize{options.toColumns, options.toRows};
  }
  if (std::string error = TooLong(options); !error.empty()) return Error(error);
  if (!options.book.empty()) {
    if (std::optional<BookRefusal> refusal = CheckBookRequest(BookRequestOf(options))) {
      return Error(InOptionNames(*refusal));
    }
  }
  return {options, ""};
}

BookRequest BookRequestOf(const MazeOptions& options) {
  return {.settings = options.bookOptions.settings,
          .firstSize = {options.columns, options.rows},
          .lastSize = options.bookOptions.to,
          .first = options.first,
          .count = options.count};
}

std::string MazeHelp() {
  std::string help =
      UsageLines() + "\n" +
      Tr("help",
         "Builds N mazes of COLUMNS x ROWS cells, the ones the korvane window builds for that\n"
         "size, and prints each as its cell codes, one line a row, mazes separated by an empty\n"
         "line.\n") +
      "\n";
  // Each option with its values, then its help from column 21 on, wrapped at 88 like the text
  // above (which CLI11's formatter does not wrap); after an option too long for the column, from
  // the next line.
  constexpr size_t kColumn = 21, kWidth = 88;
  for (const MazeOption& row : MazeOptionTable()) {
    std::string line = std::string("  ") + row.name +
                       (*row.alias ? std::string(", ") + row.alias : "") +
                       (*row.values ? std::string(" ") + row.values : "");
    line += line.size() + 2 <= kColumn ? std::string(kColumn - line.size(), ' ')
                                       : "\n" + std::string(kColumn, ' ');
    line += Wrapped(row.help, kColumn, kWidth);
    help += line + "\n";
  }
  return help + "  --                 " +
         Tr("help", "end of the options: what follows are operands") + "\n\n" +
         Tr("help",
            "Exit status: 0 on success, 1 when something cannot be read or written, 2 on a\n"
            "usage error.\n");
}
