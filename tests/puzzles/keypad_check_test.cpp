// halfturn-tool check on keypads that break their limits, in a resources folder of their own
// beside one built by the kit, which keeps them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;
using check_folder::countLines;

TEST(KeypadCheck, FaultsNameTheLockOrKeyAndWhy) {
  fs::path dir = check_folder::make("keypad-check");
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

  check_folder::Result result = check_folder::run(dir);
  const std::string& out = result.out;

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_0"), 0) << out;
  EXPECT_EQ(countLines(out, "Prefabs/rooms/STAGE_6.lua"), 3) << out;
  EXPECT_EQ(countLines(out, "answerStr"), 1) << out;
  EXPECT_EQ(countLines(out, "Puzzle_S0_Locker_Button"), 1) << out;
  EXPECT_EQ(countLines(out, "types '4'"), 1) << out;
}

}  // namespace
