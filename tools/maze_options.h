#pragma once

#include <optional>
#include <string>
#include <vector>

// What korvane-maze was asked to do.
struct MazeOptions {
  int columns = 0;
  int rows = 0;
  int count = 1;
  bool trace = false;
  bool solve = false;
  std::string design = "YELLOMAP";  // a built-in sheet's name or a .bmp file
  std::string picture;              // where to write the last maze's picture, if anywhere
  std::string exportDesign;         // --export-design NAME FILE
  std::string exportFile;
};

// Parses the arguments after the program name; an error message on failure.
struct ParsedOptions {
  std::optional<MazeOptions> options;
  std::string error;
};
ParsedOptions ParseMazeOptions(const std::vector<std::string>& args);

extern const char kMazeUsage[];
