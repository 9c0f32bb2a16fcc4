#pragma once
// The command line of the game: halfturn [--data DIR] [--size WxH].
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
  std::filesystem::path data;  // empty: the default data folder
  int width = 540;             // the game's portrait screen in pixels
  int height = 960;
};

struct ParsedOptions {
  std::optional<GameOptions> options;  // empty when the program should exit
  int exitCode = 0;                    // when it should: 0 after --help or --version
  std::string output;                  // what to print before exiting (help, version or error)
};

ParsedOptions parseGameOptions(const std::vector<std::string>& args);

// Reads "540x960"; false for anything else or a size outside 240..4096.
bool parseSize(const std::string& text, int& width, int& height);
