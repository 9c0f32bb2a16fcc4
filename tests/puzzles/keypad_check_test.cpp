// halfturn-tool check on keypads that break their limits, in a resources folder of their own
// beside one built by the kit, which keeps them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int countLines(const std::string& text, const std::string& part) {
  int n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    n += line.find(part) != std::string::npos;
  return n;
}

TEST(KeypadCheck, FaultsNameTheLockOrKeyAndWhy) {
  fs::path dir =
      fs::temp_directory_path() / ("halfturn-keypad-check-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(HALFTURN_SOURCE_RESOURCES) / "kit", dir / "kit", fs::copy_options::recursive);
  fs::create_directories(dir / "Prefabs/rooms");
  std::ofstream(dir / "Prefabs/rooms/STAGE_0.lua") << R"(
    local room = require "kit.room"
    local keypad = require("kit.puzzles_keypad").keypad
    return room.room { stage = 0, back = { keypad { kind = 0, wall = "right", along = 2 } } })";
  // Written by hand: a five-key code, a key of another stage's lock, two keys typing 4.
  std::ofstream(dir / "Prefabs/rooms/STAGE_6.lua") << R"(
    local function ref(path, component) return { ["$ref"] = path, component = component } end
    local function key(name, stage)
      return { name = name, components = { { type = "Puzzle_S" .. (stage or 6) .. "_Locker_Button",
                                             manager = ref("Lock", "Puzzle_S6_Locker_Manager") } } }
    end
    return { name = "STAGE_6", children = {
      { name = "Front" }, { name = "Back" },
      { name = "Display", components = { { type = "SegmentDisplay" } } },
      { name = "Led", components = { { type = "MeshColor" } } },
      { name = "Solved", components = { { type = "MyEventCtrl" } } },
      { name = "Lock", components = { { type = "Puzzle_S6_Locker_Manager",
        tmp_input = ref("Display", "SegmentDisplay"), sp_led = ref("Led", "MeshColor"),
        myEvent_clear = ref("Solved", "MyEventCtrl"), answerStr = "41729" } } },
      key("4"), key("1"), key("7", 0), key("2"), key("9"), key("4"),
    } })";

  std::string command = "'" HALFTURN_TOOL "' check --resources '" + dir.string() + "' > '" +
                        (dir / "out.txt").string() + "' 2>&1";
  int raw = std::system(command.c_str());
  std::string out = read(dir / "out.txt");
  fs::remove_all(dir);

  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_0"), 0) << out;
  EXPECT_EQ(countLines(out, "Prefabs/rooms/STAGE_6.lua"), 3) << out;
  EXPECT_EQ(countLines(out, "answerStr"), 1) << out;
  EXPECT_EQ(countLines(out, "Puzzle_S0_Locker_Button"), 1) << out;
  EXPECT_EQ(countLines(out, "types '4'"), 1) << out;
}

}  // namespace
