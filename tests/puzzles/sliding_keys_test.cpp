// The sliding-key lock of the kit, solved by drags from the zoomed view: the keys stop at each
// other and at the frame however fast the finger goes, settle onto their cells, and the main key
// rises out through the exit once.
#include "board_touches.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Manager.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Puzzle.h"
#include "sliding_lock_room.h"

namespace hf::test {
namespace {

class SlidingKeys : public BoardRoom {
 protected:
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(slidingLockRoom("{ { type = \"TestStepCount\" } }")), nullptr);
    zoomInto("Back/SlidingLock");
  }
  std::string key(const std::string& name) { return "Back/SlidingLock/Keys/" + name; }
  Vec3 where(const std::string& name) { return at(key(name)).transform().position(); }
  // The world position of a cell's middle.
  Vec3 cell(int col, int row) {
    return at("Back/SlidingLock/Cells/C" + std::to_string(col) + "_" + std::to_string(row))
        .transform()
        .position();
  }
  // A key's first cell, from where it stands (within a hundredth of a cell, else -1).
  std::pair<int, int> cellOf(const std::string& name) {
    auto& piece = component<Puzzle_S9_Locker_Puzzle>(key(name));
    Vec3 p = where(name);
    float half = (piece.MaxKeyCount - 1) / 2.0f;
    bool up = piece.key_move == Puzzle_S9_Locker_Puzzle::select_vector::y;
    for (int col = 1; col <= 4; ++col) {
      for (int row = 1; row <= 5; ++row) {
        Vec3 c = cell(col, row);
        // Columns run along -z, rows up y.
        Vec3 first = up ? p - Vec3(0, half, 0) : p + Vec3(0, 0, half);
        if (std::abs(first.y - c.y) < 0.01f && std::abs(first.z - c.z) < 0.01f) return {col, row};
      }
    }
    return {-1, -1};
  }
  // Up and right on the screen, in cells.
  void slide(const std::string& name, float right, float up) {
    dragBy(key(name), Vec2(right, up) * pixelsPerCell(), 24);
    seconds(0.3);
  }
  float pixelsPerCell() {
    auto* cam = Touch_Control::instance->camera_main.get();
    Vec3 a = cam->worldToScreenPoint(cell(1, 1)), b = cam->worldToScreenPoint(cell(1, 2));
    return std::abs(b.y - a.y);
  }
  int clears() { return component<TestStepCount>("Back/SlidingLock/Solved/Step1").plays; }
};

TEST_F(SlidingKeys, KeysStopAtEachOtherAndTheMainKeyLeavesOnce) {
  // Straight up first: the key in row 4 stops it a cell short of the exit.
  slide("MainKey", 0, 4);
  EXPECT_EQ(cellOf("MainKey"), std::make_pair(2, 2));
  EXPECT_EQ(clears(), 0);
  slide("MainKey", 0, -1);
  EXPECT_EQ(cellOf("MainKey"), std::make_pair(2, 1));

  struct Move {
    const char* key;
    float right, up;
    std::pair<int, int> to;
  };
  const Move moves[] = {
      {"MainKey", 0, 1, {2, 2}}, {"Key3", 0, 1, {1, 2}},    {"Key5", -2.5f, 0, {1, 1}},
      {"Key2", 0, -1, {3, 1}},   {"Key6", 2.5f, 0, {3, 5}}, {"Key7", 0, -1, {4, 1}},
      {"Key4", 2.5f, 0, {3, 4}},
  };
  int played = 0;
  for (const Move& m : moves) {
    // Halfway, the room is turned away and back: the keys work in world axes.
    if (played++ == 3) turnThereAndBack("Back/SlidingLock");
    slide(m.key, m.right, m.up);
    EXPECT_EQ(cellOf(m.key), m.to) << m.key;
  }
  slide("MainKey", 0, 4);
  seconds(1.5);
  EXPECT_NEAR(where("MainKey").y, Puzzle_S9_Locker_Puzzle::kExitHeight, 1e-3);
  EXPECT_EQ(clears(), 1);
  // Solved, the keys take no more drags.
  Vec3 before = where("Key2");
  slide("Key2", 0, 2);
  EXPECT_EQ(where("Key2"), before);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// However far the finger jumps in one frame, a key stops at the key or bar in its way; a stroke
// whose stop ray meets nothing (here the frame's right bar is gone) leaves the key where it is.
TEST_F(SlidingKeys, NoDragTakesAKeyThroughAnotherOrOutOfTheFrame) {
  struct Jump {
    const char* key;
    Vec2 by;  // pixels, in one frame
    std::pair<int, int> to;
  };
  const Jump jumps[] = {
      {"MainKey", {0, 3000}, {2, 2}},  // stopped by Key4 above
      {"Key6", {3000, 0}, {3, 5}},     // by the right bar
      {"Key6", {-3000, 0}, {1, 5}},    // by the left one
      {"Key3", {0, -3000}, {1, 1}},    // by the bottom bar, already there
      {"Key7", {0, 3000}, {4, 3}},     // by the top bar
      {"Key7", {0, -3000}, {4, 2}},    // by Key5 below
  };
  for (const Jump& j : jumps) {
    dragBy(key(j.key), j.by, 1);
    seconds(0.3);
    EXPECT_EQ(cellOf(j.key), j.to) << j.key << " by " << j.by.x << ", " << j.by.y;
  }

  at("Back/SlidingLock/Frame/Right").setActive(false);
  Vec3 before = where("Key6");
  slide("Key6", 2.5f, 0);
  EXPECT_LT(glm::distance(where("Key6"), before), 1e-4f);
  // The other way its ray meets the left bar, and the key goes as far as that.
  slide("Key6", -1, 0);
  EXPECT_EQ(cellOf("Key6"), std::make_pair(1, 5));
  EXPECT_EQ(clears(), 0);
}

// The rocker fires once, half a second after its second half is shown, however long both stay.
TEST_F(PuzzleRoom, RockerPlaysOnceBothHalvesAreShown) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local events = require "kit.events"
    local sliding = require "kit.puzzles_sliding"
    local function half(name, along)
      return { name = name, active = false, position = { -along, 12, -11.5 } }
    end
    local function shows(name, along, what)
      return events.object { name = name, wall = "right", along = along, height = 2,
                             size = { 4, 4, 4 }, steps = { events.show { show = { what } } } }
    end
    return room.room { stage = 9, back = {
      half("CrestRight", 2), half("CrestLeft", -2),
      shows("Right", 6, "Back/CrestRight"), shows("Left", -6, "Back/CrestLeft"),
    }, shared = {
      sliding.rocker { halves = { "Back/CrestRight", "Back/CrestLeft" },
                       steps = { { type = "TestStepCount" } } },
    } }
  )"),
            nullptr);
  auto plays = [&] { return component<TestStepCount>("Rocker/Steps/Step1").plays; };
  tap("Back/Right");
  seconds(2);
  EXPECT_EQ(plays(), 0);
  tap("Back/Left");
  for (int i = 0; i < 120 && !at("Back/CrestLeft").activeSelf(); ++i)
    frames(1);
  seconds(0.4);
  EXPECT_EQ(plays(), 0);
  seconds(0.2);
  EXPECT_EQ(plays(), 1);
  seconds(3);
  EXPECT_EQ(plays(), 1);
}

}  // namespace
}  // namespace hf::test
