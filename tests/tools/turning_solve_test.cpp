// halfturn-tool solve over a room of the kit's turning puzzles (tests/tools/data/turning): the
// runner's holds counted in frames, its taps at a point of their target, and its drags round a
// ring.
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

class TurningSolveTest : public tool_run::ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    fs::path to = resourcesWithoutRooms();
    fs::path data = fs::canonical(fs::path(HALFTURN_SOURCE_RESOURCES) / ".." / "tests" / "tools" /
                                  "data" / "turning");
    fs::create_symlink(data / "room.lua", to / "Prefabs" / "rooms" / "STAGE_1.lua");
    fs::create_symlink(data / "walkthroughs", dir_ / "walkthroughs");
  }
  tool_run::Result solve(const std::string& args) {
    return tool("solve 1 --resources resources --walkthroughs walkthroughs " + args);
  }
};

TEST_F(TurningSolveTest, TheOrreryAndTheRoseWindowAreSolvedByTheFinger) {
  tool_run::Result r = solve("--steps");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("stage 1: cleared in 14 touches"), std::string::npos) << r.out;
  // The rings were circled, and the holds lasted their frames.
  EXPECT_NE(r.out.find("drag Front/Rose/Circles/Ring3/Glass around -270 degrees"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("hold Back/Orrery/TurnLeft 97 frames"), std::string::npos) << r.out;
}

// Each new member is read with the others and its faults name the step.
TEST_F(TurningSolveTest, FaultsOfTheNewMembersNameTheirStep) {
  tool_run::write(dir_ / "bad" / "STAGE_1.lua", R"(return { steps = {
    { tap = "Back/Orrery", at = { 0, 1 } },
    { drag = "Front/Rose", around = 0 },
    { drag = "Front/Rose", around = 90, by = { 0.1, 0 } },
    { hold = "Back/Orrery", frames = 1.5 },
    { hold = "Back/Orrery", frames = 10, seconds = 1 },
    { look = "Back/Orrery", frames = 10 },
  } })");
  tool_run::Result r = tool("solve 1 --resources resources --walkthroughs bad");
  EXPECT_EQ(r.status, 1);
  std::string all = r.out + r.err;
  for (const char* line :
       {"step 1: 'at' should be { x, y, z }", "step 2: 'around' should be the degrees",
        "step 3: a drag round the object (around = degrees) has no",
        "step 4: 'frames' should be a whole", "step 5: a hold lasts either seconds or frames",
        "step 6: a look step has no 'frames'"})
    EXPECT_NE(all.find(line), std::string::npos) << line << "\n" << all;
}

}  // namespace
