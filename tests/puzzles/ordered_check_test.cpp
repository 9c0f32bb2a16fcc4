// halfturn-tool check on dials, press panels, button rows, figures and watchers that break their
// limits, in a resources folder of their own beside a room of the same mechanisms built by the
// kit, which keeps every limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "check_folder.h"

namespace {

namespace fs = std::filesystem;
using check_folder::countLines;

// Written by hand, each breaking a limit: what the kit would refuse to build.
const char* kBroken = R"(
  local function ref(path, component) return { ["$ref"] = path, component = component } end
  local function text(t) return { type = "TextMesh", text = t } end
  local function dial(name, shown, num, answer)
    return { name = name, components = { { type = "Puzzle_S13_Locker_Puzzle",
      _count = ref(name .. "/L", "TextMesh"), passwordNum = num, clearNum = answer } },
      children = { { name = "L", components = { text(shown) } } } }
  end
  local function wheel(name, num)
    return { name = name, components = { { type = "Puzzle_S27_Locker_Button", myNum = num,
      manager = ref("Wheels", "Puzzle_S27_Locker_Manager_"),
      tmp_num = ref(name .. "/L", "TextMesh") } },
      children = { { name = "L", components = { text(tostring(num)) } } } }
  end
  local button = function(name, kind)
    return { name = name, components = { { type = "Puzzle_S" .. kind .. "_Locker_Puzzle" } } }
  end
  return { name = "STAGE_13", children = {
    { name = "Front" }, { name = "Back" },
    { name = "Solved", components = { { type = "MyEventCtrl" } } },
    { name = "Lid" }, { name = "Led", components = { { type = "MeshRenderer" } } },
    { name = "Lock", components = { { type = "Puzzle_S13_Locker_Manager",
      rock = ref("Lid", "Transform") } } },
    dial("D1", "3", 3, 12), dial("D2", "4", 4, 4), dial("D3", "7", 5, 1),
    { name = "Wheels", components = { { type = "Puzzle_S27_Locker_Manager_",
      myEvent_clear = ref("Solved", "MyEventCtrl"), answerNums = { 1, 12, 3, 4, 5 },
      buttons = { ref("W1", "Puzzle_S27_Locker_Button"),
                  ref("W2", "Puzzle_S27_Locker_Button") } } } },
    wheel("W1", 1), wheel("W2", 3),
    button("P1", 28), button("P2", 12),
    { name = "Panel", components = { { type = "Puzzle_S28_Locker_Manager", sp_led = ref("Led"),
      myEvent_clear = ref("Solved", "MyEventCtrl"), ClearCheck = { ref("P1"), ref("P2") } } } },
    { name = "Panel32", components = { { type = "Puzzle_S32_Locker_Manager", sp_led = ref("Led"),
      myEvent_clear = ref("Solved", "MyEventCtrl"), ClearCheck = { ref("P1") } } } },
    { name = "Row", components = { { type = "Puzzle_S21_Locker_Manager2",
      myEvent_clear = ref("Solved", "MyEventCtrl"), red_led = ref("Led", "Transform") } },
      children = { { name = "Plate" }, { name = "B1", components = {
        { type = "Puzzle_S21_Locker_Puzzle2", moveX = 0.1 } } } } },
    { name = "Figure", components = { { type = "Puzzle_S11_Locker_Manager",
      Figure = ref("Figure", "Transform"), red_led = ref("Led", "Transform"),
      eventClear = ref("Solved", "MyEventCtrl") } },
      children = { { name = "F1", position = { 0, 2, 0 }, components = {
        { type = "Puzzle_S11_Locker_Puzzle",
          manager = ref("Figure", "Puzzle_S11_Locker_Manager") } } } } },
    { name = "Watch", components = { { type = "Puzzle_S29_FrameLocker",
      myEvent_clear = ref("Solved", "MyEventCtrl"), obj_frame = { ref("Lid"), ref("Led") } } } },
  } })";

// The same mechanisms from the kit.
const char* kBuilt = R"(
  local room = require "kit.room"
  local dial = require "kit.puzzles_dial"
  local seq = require "kit.puzzles_sequence"
  local watch = require "kit.puzzles_watch"
  return room.room { stage = 21, back = {
    { name = "Lid" },
    { name = "Sorter", children = { { name = "C" }, { name = "T" }, { name = "S" } } },
    dial.dials { kind = 18, wall = "right", along = 2, height = 8, answer = "1234",
                 opens = "Back/Lid" },
    dial.wheels { wall = "left", along = 2, height = 8, answer = "3371" },
    seq.panel { kind = 32, wall = "right", along = -4, height = 8, symbols = { "1", "2", "3" },
                answer = { "3", "1", "1", "2" } },
    seq.row { wall = "left", along = -4, height = 8, symbols = { "A", "B", "C" },
              answer = { "B", "C", "A" } },
  }, shared = {
    seq.figures { pieces = { "king", "pawn", "rook" }, answer = { 2, 3, 1 } },
    watch.shapes { circle = "Back/Sorter/C", triangle = "Back/Sorter/T",
                   square = "Back/Sorter/S" },
    watch.frames { frames = { "Back/Lid", "Back/Sorter", "Back/Sorter/C", "Back/Sorter/T" } },
  } })";

// Both rooms go through a single run of the tool, so one report has to show two things: each
// planted fault is named, and the room from the kit draws no complaint. The rooms are told apart
// by their names in the report.
TEST(OrderedCheck, FaultsNameThePieceAndWhy) {
  fs::path dir = check_folder::make("ordered-check");
  // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
  // before the tool starts. This room keeps the limits the other breaks: four digits for four
  // wheels, for instance, and four watched frames.
  std::ofstream(dir / "Prefabs/rooms/STAGE_21.lua") << kBuilt;
  // Its faults are small and separate so that each can be matched alone. D1 has the answer 12, D2
  // shows 4 and is answered by 4, and D3 has the number 5 under a label reading 7. The wheels ask
  // for five digits, one of them 12, with only two wheels to show them.
  std::ofstream(dir / "Prefabs/rooms/STAGE_13.lua") << kBroken;

  // Both files must be written by now, since the tool reads the folder during this call.
  check_folder::Result result = check_folder::run(dir);
  const std::string& out = result.out;

  // The status below means something only if the process ended by itself, so a crash stops the
  // test here.
  ASSERT_TRUE(result.exited);
  // The status covers the whole folder: one broken room is enough for 1, even with a good room
  // beside it.
  EXPECT_EQ(result.status, 1) << out;
  // Guards against false alarms: a limit drawn too tightly would name the kit's room here.
  EXPECT_EQ(countLines(out, "STAGE_21"), 0) << out;
  // A piece of a message and the number of report lines that must hold it. A piece is kept short,
  // but must be particular enough not to match another fault's line.
  struct Fault {
    const char* text;
    // An exact count, so a fault reported twice fails just as a missing one does.
    int lines;
  };
  // The names at the side tell which object in the broken room causes the line. P2, for example,
  // is built as kind 12 but listed in a stage 28 panel, and that panel lists two buttons, which
  // gives its answer of 2 presses. A new fault in that room needs a row here, and must not add
  // lines that match the rows already present.
  const Fault faults[] = {
      {"it has 3 dials", 1},                  // four make a lock
      {"an answer outside 0..9", 1},          // D1
      {"starts on its answer", 1},            // D2
      {"its label shows '7', not 5", 1},      // D3
      {"12 is no wheel's digit", 1},          //
      {"more answer digits than wheels", 1},  //
      {"an attempt of no presses", 1},        // stage 32 left without CheckClear
      {"the answer has 2 presses", 1},        // stage 28 judged at its default 5
      {"'STAGE_13/P2' is no Puzzle_S28", 1},  //
      {"every child of the row", 1},          // Plate
      {"goes 0.15 along world +x", 1},        // B1
      {"world height 2.5", 1},                // F1
      {"needs a box collider", 1},            //
      {"it watches 2 frames, not 4", 1},      //
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows every row that fails, each with
  // the full report.
  for (const Fault& f : faults)
    EXPECT_EQ(countLines(out, f.text), f.lines) << f.text << "\n" << out;
}

}  // namespace
