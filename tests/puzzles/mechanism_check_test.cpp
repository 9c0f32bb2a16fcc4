// halfturn-tool check on window rows, turning pieces and light buttons that break their limits,
// written by hand in a resources folder of their own, beside ones the kit builds, which keep them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;

// A hand-written room: the halves, an event controller "Solved", and the objects given.
std::string handRoom(int stage, const std::string& objects) {
  return R"(
    local function ref(path, component) return { ["$ref"] = path, component = component } end
    local function node(name, children, components)
      return { name = name, children = children, components = components }
    end
    local function tiles(n, bare)
      local out = {}
      for i = 1, n do
        out[i] = node("T" .. i, i ~= bare and { node("Face") } or nil)
      end
      return out
    end
    return { name = "STAGE_)" +
         std::to_string(stage) + R"(", children = {
      node("Front"), node("Back"),
      node("Solved", nil, { { type = "MyEventCtrl" } }),
      )" +
         objects +
         R"(
    } })";
}

TEST(MechanismCheck, FaultsNameThePieceAndTheLimit) {
  fs::path dir = check_folder::make("rows-check");
  auto write = [&](int stage, const std::string& text) {
    std::ofstream(dir / ("Prefabs/rooms/STAGE_" + std::to_string(stage) + ".lua")) << text;
  };
  // Kept: what the kit builds.
  write(25, R"(
    local room = require "kit.room"
    local rows = require "kit.puzzles_rows"
    local rotary = require "kit.puzzles_rotary"
    local props = require "kit.puzzles_props"
    local r = { "1", "2", "3", "4", "5", "6", "7" }
    local l = { "1", "2", "3", "4", "5", "6", "7", "8" }
    return room.room { stage = 25, back = {
      rows.tileRows { stage = 25, wall = "right", along = 3, height = 8, rows = { r, r, r },
                      targets = { { 1, 3, 1 }, { 2, 3, 1 }, { 3, 3, 1 } } },
      rows.tileLines { wall = "left", along = 0, height = 8, lines = { l, l, l, l } },
      rotary.wheels { wall = "right", along = -4, height = 4, answer = { 1, 2, 3, 4 } },
      rotary.diceRows { wall = "left", along = 5, height = 4, back = { 1, 6 }, front = { 2 } },
      rotary.blocks { wall = "left", along = -5, height = 4, answer = { 0, 3 } },
      props.lightButton { wall = "right", along = 5, height = 12, leds = 4, count = 4 },
    } })");
  // Broken: a row of six and a tile with nothing to show, a button of no row.
  write(13, handRoom(13, R"(
      node("Rows", { node("R1", tiles(6)), node("R2", tiles(7, 4)), node("R3", tiles(7)) },
           { { type = "Puzzle_S13_Locker_Manager2", f_Floorobj = ref("Rows/R1", "Transform"),
               s_Floorobj = ref("Rows/R2", "Transform"), t_Floorobj = ref("Rows/R3", "Transform") },
             { type = "Puzzle_S13_SlideManager" } }),
      node("Button", nil, { { type = "Puzzle_S13_Locker_Puzzle2",
                              slider = ref("Rows/R1", "Transform") } }),)"));
  // Four knobs where five are counted, one with an answer off its ring.
  write(24, handRoom(24, R"(
      node("Lock", nil, { { type = "Puzzle_S24_Locker_Manager",
                            myEvent_clear = ref("Solved", "MyEventCtrl") } }),
      node("K1", { node("G", nil, { { type = "Puzzle_S24_Locker_Puzzle", clear_num = 6 } }) }),
      node("K2", { node("G", nil, { { type = "Puzzle_S24_Locker_Puzzle", clear_num = 2 } }) }),
      node("K3", { node("G", nil, { { type = "Puzzle_S24_Locker_Puzzle", clear_num = 2 } }) }),
      node("K4", { node("G", nil, { { type = "Puzzle_S24_Locker_Puzzle", clear_num = 2 } }) }),)"));
  // Three answers for two dice, one without its die, one answer off the faces.
  write(19, handRoom(19, R"(
      node("Dice", { node("D1", { node("Housing"), node("Wheel") },
                          { { type = "Puzzle_S19_Locker_Puzzle" } }),
                     node("D2", { node("Housing"), node("Wheel") }) }),
      node("Lock", nil, { { type = "Puzzle_S19_Locker_Manager",
                            dic_obj = ref("Dice", "Transform"), dic_num_clear = { 1, 2, 6 },
                            myEvent_clear = ref("Solved", "MyEventCtrl") } }),)"));
  // Four lamps lit of three.
  write(32, handRoom(32, R"(
      node("Leds", { node("L1"), node("L2"), node("L3") }),
      node("Button", nil, { { type = "TurnOn_Light", led_obj = ref("Leds", "Transform"),
                              count = 4 } }),)"));

  check_folder::Result result = check_folder::run(dir);
  const std::string& text = result.out;
  auto lines = [&](const std::string& part) { return check_folder::countLines(text, part); };

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << text;
  EXPECT_EQ(lines("STAGE_25"), 0) << text;
  EXPECT_EQ(lines("STAGE_13"), 3) << text;
  EXPECT_EQ(lines("holds 6 tiles"), 1) << text;
  EXPECT_EQ(lines("R2/T4"), 1) << text;
  EXPECT_EQ(lines("names no row"), 1) << text;
  EXPECT_EQ(lines("STAGE_24"), 2) << text;
  EXPECT_EQ(lines("solved by 5 pieces, and the room has 4"), 1) << text;
  EXPECT_EQ(lines("K1/G") + lines("6 lies outside the ring 1..5"), 2) << text;
  EXPECT_EQ(lines("STAGE_19"), 3) << text;
  EXPECT_EQ(lines("3 answers for the 2 dice"), 1) << text;
  EXPECT_EQ(lines("Dice/D2"), 1) << text;
  EXPECT_EQ(lines("answer 3 is 6"), 1) << text;
  EXPECT_EQ(lines("STAGE_32"), 1) << text;
  EXPECT_EQ(lines("lights 4 lamps"), 1) << text;
}

}  // namespace
