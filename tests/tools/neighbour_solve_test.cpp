// halfturn-tool solve on the neighbour-move board: its sockets answer no touch themselves (the
// board reads the pointer), yet a walkthrough taps them as a player does, plainly and roughly.
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// Two rows of five; every token but the first at home, the first one free socket from its own.
const char* kRoom = R"(
  local room = require "kit.room"
  local events = require "kit.events"
  local board = require("kit.puzzles_neighbour").board
  return room.room { stage = 29, back = {
    board { wall = "left", along = 1, height = 7, rows = 2, columns = 5,
            pieces = { { from = { 1, 1 }, to = { 1, 2 } }, { from = { 1, 3 }, to = { 1, 3 } },
                       { from = { 2, 1 }, to = { 2, 1 } }, { from = { 2, 2 }, to = { 2, 2 } },
                       { from = { 2, 3 }, to = { 2, 3 } }, { from = { 2, 4 }, to = { 2, 4 } } },
            solved = { events.zoom_out(), events.clear() } },
  } }
)";

class NeighbourSolveTest : public tool_run::ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    tool_run::write(resourcesWithoutRooms() / "Prefabs" / "rooms" / "STAGE_29.lua", kRoom);
  }
  void walk(const std::string& steps) {
    tool_run::write(dir_ / "walkthroughs" / "STAGE_29.lua",
                    "return { stage = 29, steps = {\n" + steps + "\n} }\n");
  }
  tool_run::Result solve(const std::string& args) {
    return tool("solve 29 --resources resources --walkthroughs walkthroughs " + args);
  }
};

TEST_F(NeighbourSolveTest, ATokenCarriedToATappedSocketSolvesTheBoard) {
  walk(R"({ zoom = "Back/Board" }, { tap = "Back/Board/Piece1" },
          { tap = "Back/Board/Slots/S1_2" })");
  for (const char* args : {"", "--size 720x960 --rough 3"}) {
    tool_run::Result r = solve(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find("stage 29: cleared in "), std::string::npos) << args << "\n" << r.out;
  }
}

}  // namespace
