// halfturn-tool check on swap boards and sliding-key locks that break their limits: kit-built,
// then spoilt in the template, in a resources folder of their own beside a room of sound ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;
using check_folder::countLines;

// The kit's mechanisms, and `find`, which reaches an object of a built tree by its names.
const char* kHead = R"(
  local room = require "kit.room"
  local swaps = require "kit.puzzles_swaps"
  local sliding = require "kit.puzzles_sliding"
  local function find(o, path)
    for name in path:gmatch("[^/]+") do
      local next
      for _, c in ipairs(o.children or {}) do
        if c.name == name then next = c end
      end
      o = assert(next, path)
    end
    return o
  end
  local function lock()
    return sliding.lock { wall = "left", along = -4, height = 8, cols = 3, rows = 3, exit = 2,
      keys = { { main = true, up = true, col = 2, row = 1, length = 2 },
               { col = 1, row = 3, length = 2 }, { up = true, col = 3, row = 1, length = 2 } } }
  end
  local function frames()
    return swaps.frames { wall = "left", along = 5, height = 9, pictures = { "moon", "flower" },
                          answer = { "flower", "moon" } }
  end
  local function box()
    return swaps.box { position = { 0, 0, -5 }, moons = { 2, 1 }, suns = { 4, 3 } }
  end
)";

TEST(BoardCheck, FaultsNameTheBoardOrPieceAndWhy) {
  fs::path dir = check_folder::make("board-check");
  auto room = [&](int stage, const std::string& body) {
    std::ofstream(dir / ("Prefabs/rooms/STAGE_" + std::to_string(stage) + ".lua")) << kHead << body;
  };
  room(1, R"(
    return room.room { stage = 1, back = { lock(), frames(), box() }, shared = {
      swaps.tiles { position = { 0, 0, 0 }, numbers = { 1, 2, 3, 3, 1, 2, 2, 3, 1 } } } })");
  // A key pushed the wrong way, one along x, no exit.
  room(9, R"(
    local l = lock()
    find(l, "Keys/Key2").components[1].move_power = 0.01
    find(l, "Keys/Key3").components[1].key_move = 0
    find(l, "Exit").tag = nil
    return room.room { stage = 9, back = { l } })");
  // An answer one frame short; a moon tile among the suns.
  room(29, R"(
    local f, b = frames(), box()
    table.remove(find(f, "Gallery").components[1].frame_clear)
    find(b, "Lid/Suns/Sun3/Piece").components[1].sun_block = false
    return room.room { stage = 29, back = { f, b } })");
  // Nine tiles that no order makes sixes of, and eight.
  room(34, R"(
    local eight = swaps.tiles { name = "Eight", position = { 0, 0, 4 },
                                numbers = { 1, 2, 3, 3, 1, 2, 2, 3, 1 } }
    table.remove(find(eight, "Tiles").children)
    return room.room { stage = 34, shared = {
      swaps.tiles { position = { 0, 0, 0 }, numbers = { 1, 1, 1, 1, 1, 1, 1, 1, 1 } }, eight } })");

  check_folder::Result result = check_folder::run(dir);
  const std::string& out = result.out;

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_1.lua"), 0) << out;
  EXPECT_EQ(countLines(out, "STAGE_9.lua"), 3) << out;
  EXPECT_EQ(countLines(out, "Keys/Key2", "move_power"), 1) << out;
  EXPECT_EQ(countLines(out, "Keys/Key3", "along x"), 1) << out;
  EXPECT_EQ(countLines(out, "no exit"), 1) << out;
  EXPECT_EQ(countLines(out, "STAGE_29.lua"), 2) << out;
  EXPECT_EQ(countLines(out, "frame_clear", "names 1 pieces of 2"), 1) << out;
  EXPECT_EQ(countLines(out, "Sun3", "not a sun tile"), 1) << out;
  EXPECT_EQ(countLines(out, "SunList_clear", "not one of"), 0) << out;
  EXPECT_EQ(countLines(out, "STAGE_34.lua"), 2) << out;
  EXPECT_EQ(countLines(out, "TileBoard", "no order"), 1) << out;
  EXPECT_EQ(countLines(out, "Eight", "holds 8"), 1) << out;
}

}  // namespace
