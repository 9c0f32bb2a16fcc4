// halfturn-tool check on turning puzzles that break their limits, in a resources folder of their
// own beside a room of every kit mechanism, which keeps them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

using check_folder::countLines;

TEST(TurningCheck, FaultsNameThePieceAndWhy) {
  std::filesystem::path dir = check_folder::make("turning-check");
  std::ofstream(dir / "Prefabs/rooms/STAGE_1.lua") << R"(
    local room = require "kit.room"
    local dials = require "kit.puzzles_dials"
    local carrier = require "kit.puzzles_carrier"
    local maze = require "kit.puzzles_maze"
    return room.room { stage = 1,
      back = { dials.clocks { wall = "right", along = 6, height = 4, answers = { 1, 2, 3 } },
               maze.orrery { wall = "right", along = -3, height = 5, gaps = { 0, 90, 270 } },
               dials.quarters { wall = "left", along = 6, height = 4, answers = { 2, 3, 4, 2 } },
               carrier.wheels { wall = "left", along = -3, height = 5,
                                start = { 2, 1, 3, 4, 5, 6, 7 } } },
      front = { dials.rose { wall = "right", along = 0, height = 9, answers = { 1, 2, 3 } } } })";
  // Written by hand, each fault once.
  std::ofstream(dir / "Prefabs/rooms/STAGE_8.lua") << R"(
    local function ref(path, component) return { ["$ref"] = path, component = component } end
    local function clock(name, more)
      local b = { type = "Puzzle_S5_Locker_Puzzle", Clock = ref(name .. "/Hand", "Transform"),
                  clearangle = 2, blue_clock = true }
      for k, v in pairs(more) do b[k] = v end
      return { name = name, components = { b }, children = { { name = "Hand" } } }
    end
    local function slot(name, kind, clear, trigger)
      local s = { type = kind, Clear_Obj = ref(clear, "Transform") }
      if kind ~= "Puzzle_S21_Locker_MiddlePos" then s.parent_obj = ref("Wheel", "Transform") end
      return { name = name, components = { s, { type = "BoxCollider", isTrigger = trigger } } }
    end
    return { name = "STAGE_8", children = {
      { name = "Front" }, { name = "Back" },
      { name = "Solved", components = { { type = "MyEventCtrl" } } },
      { name = "Clocks", components = { { type = "Puzzle_S5_Locker_Manager",
                                          myEvent_clear = ref("Solved", "MyEventCtrl") } } },
      clock("ClockA", { clearangle = 9 }), clock("ClockB", { blue_clock = false, clearangle = 3 }),
      { name = "Window", components = { { type = "Puzzle_S8_Locker_Manager",
          eventClear = ref("Solved", "MyEventCtrl"), Circles = ref("Rings", "Transform") } } },
      { name = "Rings", children = {
        { name = "Outer", children = { { name = "Ring", components = {
          { type = "Puzzle_S8_Locker_Puzzle", maxangle = 7, clearCount = 2 } } } } },
        { name = "Inner", children = { { name = "Ring", components = {
          { type = "Puzzle_S8_Locker_Puzzle", enabled = false, clearCount = 0 },
          { type = "BoxCollider" } } } } } } },
      { name = "Carrier", components = { { type = "Puzzle_S21_Locker_Manager",
          myEvent_clear = ref("Solved", "MyEventCtrl"), red_led = ref("Solved", "Transform"),
          red_line = ref("Solved", "Transform"), red_led_next = ref("Solved", "Transform"),
          Unlock_door = ref("Solved", "Transform") } } },
      { name = "Wheel" },
      { name = "Token", components = { { type = "SphereCollider" } } },
      { name = "Bare" },
      slot("Middle", "Puzzle_S21_Locker_MiddlePos", "Token", true),
      slot("Open", "Puzzle_S21_Locker_CheckPos", "Bare", true),
      slot("Solid", "Puzzle_S21_Locker_CheckPos", "Token", false),
    } })";

  check_folder::Result result = check_folder::run(dir);
  const std::string& out = result.out;

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_1"), 0) << out;
  EXPECT_EQ(countLines(out, "Prefabs/rooms/STAGE_8.lua"), 12) << out;
  // The clocks: a position past 8, an x-read position that reads twice, two clocks of three.
  EXPECT_EQ(countLines(out, "ClockA': field 'clearangle'"), 1) << out;
  EXPECT_EQ(countLines(out, "ClockB': field 'clearangle'"), 1) << out;
  EXPECT_EQ(countLines(out, "found 1 and 2"), 1) << out;
  // The rings: two of three, one armed from the start, untouchable, its turn no whole steps;
  // the other starting at its answer.
  EXPECT_EQ(countLines(out, "has 2"), 1) << out;
  EXPECT_EQ(countLines(out, "Outer/Ring"), 3) << out;
  EXPECT_EQ(countLines(out, "Inner/Ring': field 'clearCount'"), 1) << out;
  // The slots: one not a trigger, one whose object has no collider, one object in two, three
  // of seven.
  EXPECT_EQ(countLines(out, "Solid"), 2) << out;
  EXPECT_EQ(countLines(out, "Bare has no solid collider"), 1) << out;
  EXPECT_EQ(countLines(out, "and has 3 slots"), 1) << out;
}

}  // namespace
