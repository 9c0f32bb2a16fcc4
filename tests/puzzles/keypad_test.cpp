// The keypad locks of the kit, in a room of their own, played by touches from the zoomed view.
#include "puzzle_room_fixture.h"
#include "puzzles/MeshColor.h"
#include "puzzles/Puzzle/KeypadManager.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/SegmentDisplay.h"

// The room's Lua names this type in its solved list, so the component has to be registered before
// a room can build that step.
HF_REGISTER_COMPONENT(TestStepCount);

namespace hf::test {
namespace {

// Each wrong code must be as long as a full code, because the lock has to judge it and reset
// before the next one is typed, and needs at least three characters, since the test splits it
// there.
struct KeypadCase {
  int kind;
  const char* answer;  // nullptr: the lock takes none
  std::vector<std::string> wrong;
  std::string right;
};
void PrintTo(const KeypadCase& c, std::ostream* os) {
  *os << "stage " << c.kind;
}

class KeypadTest : public PuzzleRoom, public ::testing::WithParamInterface<KeypadCase> {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    const KeypadCase& c = GetParam();
    std::string kind = std::to_string(c.kind);
    // With nullptr the field is left out of the Lua altogether; with 3904 it becomes answer =
    // "3904", whose trailing comma lets the solved field follow.
    std::string answer = c.answer ? std::string("answer = \"") + c.answer + "\"," : "";
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local keypad = require("kit.puzzles_keypad").keypad
      return room.room { stage = )" +
                       kind + R"(, back = {
        keypad { kind = )" +
                       kind + R"(, wall = "right", along = -2, height = 9, )" + answer + R"(
                 solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    // A fatal failure here or above keeps the test body from running, so the helpers below can use
    // lock without a null check.
    lock = at("Back/Keypad/Lock").getComponent<KeypadManager>();
    ASSERT_NE(lock, nullptr);
    zoomInto("Back/Keypad");
  }

  // Each key, then the time a key takes, so the next one is free again.
  void type(const std::string& keys) {
    for (char k : keys) {
      // Keys are named by the character they type, so * and # are tapped by path just as digits
      // are.
      tap("Back/Keypad/" + std::string(1, k));
      seconds(0.35);
    }
  }
  int clears() { return component<TestStepCount>("Back/Keypad/Solved/Step1").plays; }
  Color led() { return lock->sp_led->color(); }
  bool ledShown() { return lock->sp_led->object().activeSelf(); }

  KeypadManager* lock = nullptr;
};

TEST_P(KeypadTest, WrongCodesResetAndTheRightOneOpensOnce) {
  const KeypadCase& c = GetParam();
  for (const std::string& code : c.wrong) {
    // Stopping one key short shows the text before the lock judges it: 12*4 must read 12* here and
    // be gone after the last key.
    type(code.substr(0, 3));
    EXPECT_EQ(lock->tmp_input->text(), code.substr(0, 3));
    type(code.substr(3));
    seconds(1);
    EXPECT_EQ(lock->inputStr, "") << code;
    EXPECT_EQ(lock->inputCount, 0);
    EXPECT_EQ(lock->tmp_input->text(), "");
    EXPECT_EQ(clears(), 0) << code << " opened the lock";
    if (c.kind == 4) {
      EXPECT_TRUE(puzzle::sameColor(led(), puzzle::kRed));
      EXPECT_TRUE(ledShown());
    } else {
      EXPECT_TRUE(puzzle::sameColor(led(), puzzle::kBlack));  // red, black, ... six times
    }
  }

  // A key pressed again while it still moves types once.
  tap("Back/Keypad/" + c.right.substr(0, 1));
  // No time passes between the two taps, so the first press is still under way; typing 1 this way
  // must leave 1, not 11.
  tap("Back/Keypad/" + c.right.substr(0, 1));
  seconds(0.35);
  EXPECT_EQ(lock->inputStr, c.right.substr(0, 1));
  type(c.right.substr(1));
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(puzzle::sameColor(led(), puzzle::kGreen));
  EXPECT_TRUE(ledShown());

  // Once open, keys only lengthen the text.
  type("1234");
  seconds(1);
  // For stage 4 the text ends as 39041234, while the solved list stays at one play.
  EXPECT_EQ(lock->inputStr, c.right + "1234");
  EXPECT_EQ(lock->tmp_input->text(), c.right + "1234");
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// Stage 0 is given no answer, yet 1234 opens it; the same code is a wrong one for stage 6. Stage
// 4's wrong code holds the right digits in another order, so order must count.
INSTANTIATE_TEST_SUITE_P(Stages, KeypadTest,
                         ::testing::Values(KeypadCase{0, nullptr, {"12*4", "#123"}, "1234"},
                                           KeypadCase{4, "3904", {"3940"}, "3904"},
                                           KeypadCase{6, "4172", {"1234"}, "4172"}),
                         ByStage());

}  // namespace
}  // namespace hf::test
