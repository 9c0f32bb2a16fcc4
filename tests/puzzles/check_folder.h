#pragma once
// A resources folder of a check test's own: the source's kit copied in beside the rooms the test
// writes, `halfturn-tool check` run on it, and what the tool printed, counted by lines.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace check_folder {

namespace fs = std::filesystem;

// A fresh folder for `name` and this process, holding the kit and an empty Prefabs/rooms.
inline fs::path make(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("halfturn-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Prefabs/rooms");
  fs::copy(fs::path(HALFTURN_SOURCE_RESOURCES) / "kit", dir / "kit", fs::copy_options::recursive);
  return dir;
}

// The source's Image/Puzzles beside the kit, for rooms whose labels are pictures.
inline void addPuzzleImages(const fs::path& dir) {
  fs::create_directories(dir / "Image");
  fs::copy(fs::path(HALFTURN_SOURCE_RESOURCES) / "Image/Puzzles", dir / "Image/Puzzles",
           fs::copy_options::recursive);
}

struct Result {
  bool exited = false;  // it ended by exiting, not by a signal
  int status = -1;      // its exit status when it did
  std::string out;      // all it printed
};

// Runs the check on the folder, reads what it printed, and removes the folder.
inline Result run(const fs::path& dir) {
  fs::path out = dir / "out.txt";
  std::string command =
      "'" HALFTURN_TOOL "' check --resources '" + dir.string() + "' > '" + out.string() + "' 2>&1";
  int raw = std::system(command.c_str());
  Result result;
  result.exited = WIFEXITED(raw);
  if (result.exited) result.status = WEXITSTATUS(raw);
  std::stringstream s;
  s << std::ifstream(out).rdbuf();
  result.out = s.str();
  fs::remove_all(dir);
  return result;
}

// The lines of `text` that hold `a`, and `b` too when it is given.
inline int countLines(const std::string& text, const std::string& a, const std::string& b = "") {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    n += line.find(a) != std::string::npos && line.find(b) != std::string::npos;
  return n;
}

}  // namespace check_folder
