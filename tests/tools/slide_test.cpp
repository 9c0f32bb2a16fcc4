// halfturn-tool solve sliding keys: a lock of the kit as stage 9's room, over the game's other
// resources, and a walkthrough of slides that watch each key onto its cell.
#include "../puzzles/sliding_lock_room.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// The helper puts `lock` before both names, so slide("Key3", "Cells/C1_3") yields slide =
// "Back/SlidingLock/Keys/Key3", to = "Back/SlidingLock/Cells/C1_3". Order matters, since a key
// stops at what is in its way: MainKey moves first to C2_3 and reaches Exit only after the six
// other slides.
const char* kWalkthrough = R"(
  local lock = "Back/SlidingLock/"
  local function slide(key, cell) return { slide = lock .. "Keys/" .. key, to = lock .. cell } end
  return { stage = 9, steps = {
    { zoom = "Back/SlidingLock" },
    slide("MainKey", "Cells/C2_3"), slide("Key3", "Cells/C1_3"), slide("Key5", "Cells/C1_1"),
    slide("Key2", "Cells/C3_1"), slide("Key6", "Cells/C4_5"), slide("Key7", "Cells/C4_1"),
    slide("Key4", "Cells/C4_4"), slide("MainKey", "Exit"),
  } }
)";

class SlideTest : public tool_run::ToolFolderTest {
 protected:
  // The base SetUp comes first because it empties dir_. The room is written into the real rooms
  // folder that resourcesWithoutRooms() makes; through a linked folder the write would land in the
  // game's own resources.
  void SetUp() override {
    ToolFolderTest::SetUp();
    fs::path to = resourcesWithoutRooms();
    tool_run::write(to / "Prefabs" / "rooms" / "STAGE_9.lua",
                    slidingLockRoom("{ events.zoom_out(), events.clear() }"));
    tool_run::write(dir_ / "walkthroughs" / "STAGE_9.lua", kWalkthrough);
  }
  // The paths are relative because tool() changes into dir_ before it runs the command.
  tool_run::Result solve(const std::string& args) {
    return tool("solve 9 --resources resources --walkthroughs walkthroughs " + args);
  }
};

TEST_F(SlideTest, KeysSlidOntoTheirCellsClearTheLockPlainlyAndRoughly) {
  for (const char* args : {"", "--size 720x1260 --rough 8"}) {
    tool_run::Result r = solve(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.out << r.err;
    // The match stops before the touch count, so it holds for both runs whatever number each
    // takes.
    EXPECT_NE(r.out.find("stage 9: cleared in "), std::string::npos) << args << "\n" << r.out;
  }
}

// A key slid toward a cell beyond what holds it fails the step, naming both.
TEST_F(SlideTest, AKeyHeldShortFailsTheStep) {
  // This replaces the walkthrough SetUp wrote. The zoom is step 1, hence "step 2" in the expected
  // line.
  tool_run::write(dir_ / "walkthroughs" / "STAGE_9.lua", R"(
    return { stage = 9, steps = { { zoom = "Back/SlidingLock" },
      { slide = "Back/SlidingLock/Keys/MainKey", to = "Back/SlidingLock/Cells/C2_5" } } })");
  tool_run::Result r = solve("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "stage 9: step 2 (slide Back/SlidingLock/Keys/MainKey over "
            "Back/SlidingLock/Cells/C2_5): Back/SlidingLock/Keys/MainKey stopped short of "
            "Back/SlidingLock/Cells/C2_5, held by what is in its way\n");
}

TEST_F(SlideTest, ASlideNamesItsGoal) {
  // One fault per step, a missing `to` and a numeric one: both must be reported in a single run.
  tool_run::write(dir_ / "walkthroughs" / "STAGE_9.lua",
                  "return { steps = { { slide = \"Back/SlidingLock/Keys/Key2\" }, "
                  "{ slide = \"Back/SlidingLock/Keys/Key2\", to = 4 } } }");
  tool_run::Result r = solve("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "stage 9: STAGE_9.lua: step 1: a slide step names the object the piece is to cover: "
            "to = \"...\"\n"
            "stage 9: STAGE_9.lua: step 2: 'to' should be the path of an object, such as "
            "\"Back/Door\"\n");
}

}  // namespace
