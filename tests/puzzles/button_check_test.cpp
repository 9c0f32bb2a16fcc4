// halfturn-tool check on pair, door and colour-button puzzles and a neighbour-move board that
// break their limits, in a resources folder of their own beside rooms built by the kit, which
// keep them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;
using check_folder::countLines;

// Every mechanism of the kit, with `breakIt` applied to the room's tree before it is returned.
std::string room(int stage, const std::string& breakIt) {
  return R"(
    local room = require "kit.room"
    local B = require "kit.puzzles_buttons"
    local board = require("kit.puzzles_neighbour").board
    local Room
    local function find(node, path)
      for name in path:gmatch("[^/]+") do
        local found
        for _, c in ipairs(node.children or {}) do
          if c.name == name then found = c end
        end
        node = assert(found, name)
      end
      return node
    end
    local function part(path, kind)
      for _, c in ipairs(find(Room, path).components) do
        if c.type == kind then return c end
      end
    end
    Room = room.room { stage = )" +
         std::to_string(stage) + R"(, back = {
      B.pairs { wall = "right", along = 4, height = 6,
                shapes = { "circle", "circle", "square", "square", "x", "x", "triangle",
                           "triangle" } },
      B.colours { wall = "right", along = -4, height = 6, count = 4, columns = 2, green = { 1 },
                  yellow = { 2 } },
      B.doors { wall = "left", along = 4, height = 12, columns = 2,
                doors = { { must = "open" }, { must = "closed" }, {}, {} } },
      B.switch { wall = "left", along = -4, height = 12, green = { 1 }, yellow = { 2 } },
      board { wall = "left", along = 0, height = 5, rows = 2, columns = 4,
              pieces = { { from = { 1, 1 }, to = { 2, 4 } }, { from = { 1, 2 }, to = { 2, 3 } },
                         { from = { 1, 3 }, to = { 2, 2 } }, { from = { 2, 1 }, to = { 1, 4 } },
                         { from = { 2, 2 }, to = { 1, 3 } }, { from = { 2, 3 }, to = { 1, 2 } } } },
    } }
    )" + breakIt +
         R"(
    return Room)";
}

TEST(ButtonPuzzleCheck, FaultsNameThePieceAndWhy) {
  fs::path dir = check_folder::make("button-check");
  check_folder::addPuzzleImages(dir);
  std::ofstream(dir / "Prefabs/rooms/STAGE_29.lua") << room(29, "");
  // A tile with two shapes (so only three pairs remain), a door that must be open and shut, a
  // lamp group emptied, two pieces going home to one slot and a scan with no step.
  std::ofstream(dir / "Prefabs/rooms/STAGE_31.lua") << room(31, R"(
    part("Back/Pairs/Tiles/Tile8/Front", "Puzzle_S23_Locker_Puzzle").isCircle = true
    local doors = part("Back/Cabinet/Lock", "Puzzle_S31_Locker_Manager")
    doors.close_Info[#doors.close_Info + 1] = doors.open_Info[1]
    find(Room, "Back/CentreSwitch/Lamps/Yellow").children = {}
    part("Back/Board/Piece2", "Puzzle_S29_Locker_Puzzle").transform_obj =
      part("Back/Board/Piece1", "Puzzle_S29_Locker_Puzzle").transform_obj
    part("Back/Board/Piece3", "Puzzle_S29_Locker_Puzzle").raySpread = 0
  )");

  check_folder::Result result = check_folder::run(dir);
  const std::string& out = result.out;

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_29"), 0) << out;
  EXPECT_EQ(countLines(out, "Prefabs/rooms/STAGE_31.lua"), 6) << out;
  EXPECT_EQ(countLines(out, "Tile8/Front"), 1) << out;
  EXPECT_EQ(countLines(out, "make 3 pairs"), 1) << out;
  EXPECT_EQ(countLines(out, "open and closed at once"), 1) << out;
  EXPECT_EQ(countLines(out, "Lamps/Yellow"), 0) << out;  // the fault is the switch's
  EXPECT_EQ(countLines(out, "a group with no lamp"), 1) << out;
  EXPECT_EQ(countLines(out, "Piece2"), 1) << out;
  EXPECT_EQ(countLines(out, "Piece3"), 1) << out;
}

}  // namespace
