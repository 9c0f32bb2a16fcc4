#pragma once
// Runs halfturn-tool as a program, as developers and scripts run it, in a folder of the test's
// own that is made empty for each test and removed afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace tool_run {

struct Result {
  int status = -1;  // the exit status; -1 when the tool did not exit by itself
  std::string out, err;
};

inline std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Links each entry of folder `from` into `to` (made if need be) but those named in `own`, which
// the test makes itself: the game's resources with a part of the test's own in their place.
inline void mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::initializer_list<const char*> own) {
  std::filesystem::create_directories(to);
  for (auto& e : std::filesystem::directory_iterator(from)) {
    bool mine = false;
    for (const char* name : own)
      mine = mine || e.path().filename() == name;
    if (!mine) std::filesystem::create_symlink(e.path(), to / e.path().filename());
  }
}

// A test whose tool runs in a fresh folder named after it (and the process, so that tests run
// side by side do not meet).
class ToolFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("halfturn-tool-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the tool in the test's folder with `input` on its standard input.
  Result tool(const std::string& args, const std::string& input = "") {
    write(dir_ / "in.txt", input);
    std::string command = "cd '" + dir_.string() + "' && '" HALFTURN_TOOL "' " + args +
                          " < in.txt > out.txt 2> err.txt";
    int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(dir_ / "out.txt");
    r.err = read(dir_ / "err.txt");
    return r;
  }

  // resources/ in the test's folder: the game's resources with an empty Prefabs/rooms, for the
  // test's own rooms.
  std::filesystem::path resourcesWithoutRooms() {
    std::filesystem::path from = HALFTURN_SOURCE_RESOURCES, to = dir_ / "resources";
    mirror(from, to, {"Prefabs"});
    mirror(from / "Prefabs", to / "Prefabs", {"rooms"});
    std::filesystem::create_directories(to / "Prefabs" / "rooms");
    return to;
  }

  std::filesystem::path dir_;
};

}  // namespace tool_run
