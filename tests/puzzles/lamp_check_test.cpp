// halfturn-tool check on symbol locks, lights-out grids and lamp boards that break their limits:
// each built by the kit and then spoiled by hand, in a resources folder of their own beside
// unspoiled ones, which pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;
using check_folder::countLines;

// Finds a child by its path and takes one out of a list of children, to spoil a kit's object.
const char* kSpoil = R"(
  local function find(o, path)
    for name in path:gmatch("[^/]+") do
      local found
      for _, c in ipairs(o.children or {}) do
        if c.name == name then found = c end
      end
      o = assert(found, path)
    end
    return o
  end
  local function drop(o, name)
    for i, c in ipairs(o.children) do
      if c.name == name then return table.remove(o.children, i) end
    end
    error(name)
  end
)";

std::string room(int stage, const std::string& body) {
  return std::string("local room = require \"kit.room\"\n") + kSpoil + body +
         "\nreturn room.room { stage = " + std::to_string(stage) + ", back = { m } }\n";
}

TEST(LampCheck, SpoiledLocksGridsAndBoardsAreNamedWithWhy) {
  fs::path dir = check_folder::make("lamp-check");
  check_folder::addPuzzleImages(dir);
  auto write = [&](int stage, const std::string& body) {
    std::ofstream(dir / ("Prefabs/rooms/STAGE_" + std::to_string(stage) + ".lua"))
        << room(stage, body);
  };
  const char* ring =
      R"(symbols = { "sun", "moon", "star" }, wall = "right", along = 0, height = 8)";
  // As the kit builds them: no faults.
  write(25, std::string("local m = require('kit.puzzles_selector').selector { kind = 25, ") + ring +
                R"(, answer = { "sun", "moon", "star", "sun", "moon", "star" } })");
  write(5, R"(local m = require('kit.puzzles_switches').lampBoard { wall = "left", lamps = 12,
              wiring = { { 1, 2, 3 }, { 4, 5, 6, 7, 8, 9 }, { 9, 10 } } })");
  // Three selectors where four count, and an answer no symbol has.
  write(22, std::string("local m = require('kit.puzzles_selector').selector { kind = 22, ") + ring +
                R"(, answer = { "sun", "moon", "star", "sun" } }
                drop(m, "Sel4")
                find(m, "Sel1").components[1].clear_count = 7)");
  // A heart among the diamonds; a set lock whose lists differ in length, one answer shown by
  // no selector, and a selector with no entry.
  write(16, std::string("local m = require('kit.puzzles_selector').selector { kind = 16, ") + ring +
                R"(, answer = { hearts = { "sun", "sun", "sun", "sun" },
                                 diamonds = { "moon", "moon", "moon", "moon" } } }
                find(m, "Diamonds/Sel2").components[1].isHeart = true)");
  write(21, std::string("local m = require('kit.puzzles_selector').selector { kind = 21, ") + ring +
                R"(, answer = { "sun", "moon", "star" } }
                local lock = find(m, "Lock").components[1]
                lock.ClearInfo = { 0, 0 }
                lock.ClearCheck = { 0, 1, 9 })");
  // A pair of keys that flip each other, one on: never both; and no reset button.
  write(18, R"(local m = require('kit.puzzles_lightsout').lightsOut { kind = 18, wall = "right",
                 start = { "x.x", "...", "x.x" } }
                local buttons = find(m, "Slot/Grid/Buttons")
                for _, b in ipairs({ "B13", "B21", "B22", "B23", "B31", "B32", "B33" }) do
                  drop(buttons, b)
                end
                drop(m, "Reset"))");
  // A green key without its lamp face.
  write(30, R"(local m = require('kit.puzzles_lightsout').lightsOut { kind = 30 }
                drop(find(m, "Buttons/B22"), "Face"))");
  // A wire with no pulse, and wiring that never leaves nine lit.
  write(10, R"(local m = require('kit.puzzles_switches').lampBoard { wall = "left", lamps = 12,
                 wiring = { { 1 }, { 2, 3, 4, 5, 6, 7, 8, 9, 10 }, { 10, 11 } } }
                find(m, "Wires/S1").children = {}
                local s2 = find(m, "S2").components[1]
                s2.ConLight = { s2.ConLight[1], s2.ConLight[2], s2.ConLight[3] })");

  check_folder::Result result = check_folder::run(dir);
  const std::string& text = result.out;

  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.status, 1) << text;
  EXPECT_EQ(countLines(text, "STAGE_25", ""), 0) << text;
  EXPECT_EQ(countLines(text, "STAGE_5.", ""), 0) << text;
  struct Fault {
    const char *file, *part;
  } faults[] = {
      {"STAGE_22", "selectors match, and it has 3"},
      {"STAGE_22", "clear_count"},
      {"STAGE_16", "isHeart"},
      {"STAGE_21", "holds 2 to 3"},
      {"STAGE_21", "9 is shown by none"},
      {"STAGE_21", "has no entry 2"},
      {"STAGE_18", "no presses turn every key on"},
      {"STAGE_18", "a reset button"},
      {"STAGE_30", "first child"},
      {"STAGE_10", "no pulse"},
      {"STAGE_10", "exactly 9 lamps lit"},
  };
  for (const Fault& f : faults)
    EXPECT_EQ(countLines(text, f.file, f.part), 1) << f.file << ": " << f.part << "\n" << text;
}

}  // namespace
