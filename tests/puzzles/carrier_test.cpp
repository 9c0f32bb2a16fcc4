// The kit's two wheels in a room of their own: lever presses carry the tokens round through the
// slots' trigger volumes until each sits in its own.
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_MiddlePos.h"
#include "render/mesh_renderer.h"
#include "turning_fixture.h"

namespace hf::test {
namespace {

// Token n belongs in slot n. Lever A moves the left wheel's tokens middle -> 4 -> 3 -> 2 ->
// middle, lever B the right one's middle -> 7 -> 6 -> 5 -> middle; from this start A then B
// solve it.
constexpr const char* kRoom = R"(
  local room = require "kit.room"
  local carrier = require "kit.puzzles_carrier"
  return room.room { stage = 21, back = {
    carrier.wheels { wall = "left", along = 2, height = 7, start = { 4, 7, 2, 3, 1, 5, 6 },
                     solved = { { type = "TestStepCount" } } },
  } }
)";

const char* kTokens[] = {"Sun", "Moon", "Star", "Triangle", "Square", "Diamond", "Hexagon"};

class CarrierTest : public TurningRoom {
 protected:
  void SetUp() override {
    TurningRoom::SetUp();
    ASSERT_NE(loadRoom(kRoom), nullptr);
    zoomInto("Back/Wheels");
    lock = &component<Puzzle_S21_Locker_Manager>("Back/Wheels/Lock");
  }
  void pull(const char* lever, int times = 1) {
    for (int k = 0; k < times; ++k) {
      tap(std::string("Back/Wheels/Lever") + lever);
      seconds(0.7);
    }
  }
  // The token nearest the slot's centre.
  std::string inSlot(int slot) {
    Vec3 p = at("Back/Wheels/Slot" + std::to_string(slot)).transform().position();
    std::string best;
    float nearest = 1e9f;
    for (const char* name : kTokens) {
      Transform* t = nullptr;
      for (const char* wheel : {"WheelA", "WheelB"}) {
        if (Object* o = at("Back/Wheels/" + std::string(wheel)).find(name)) t = &o->transform();
      }
      if (!t) continue;
      float d = glm::distance(t->position(), p);
      if (d < nearest) nearest = d, best = name;
    }
    return best;
  }
  Color emission(const char* light) {
    return component<MeshRenderer>(std::string("Back/Wheels/") + light).material().emission;
  }
  int clears() { return component<TestStepCount>("Back/Wheels/Solved/Step1").plays; }
  Puzzle_S21_Locker_Manager* lock = nullptr;
};

TEST_F(CarrierTest, LeversCarryTheTokensRoundUntilSevenSitInTheirSlots) {
  EXPECT_EQ(inSlot(1), "Triangle");
  EXPECT_EQ(Puzzle_S21_Locker_MiddlePos::instance->main_mid->object().name(), "Triangle");
  // The slots count what stays in them from the start: Moon in 2 is home, and the rest are not.
  seconds(0.1);
  EXPECT_EQ(lock->ClearInfo.size(), 0u);

  // A second tap while the wheel turns is dropped; four quarters bring the right wheel round.
  tap("Back/Wheels/LeverB");
  tap("Back/Wheels/LeverB");
  seconds(0.7);
  EXPECT_EQ(inSlot(7), "Triangle");
  EXPECT_EQ(inSlot(1), "Sun");
  pull("B", 3);
  EXPECT_EQ(inSlot(1), "Triangle");
  EXPECT_EQ(inSlot(5), "Sun");
  EXPECT_FALSE(lock->solved());

  pull("A");
  EXPECT_EQ(inSlot(4), "Triangle");
  EXPECT_EQ(inSlot(1), "Hexagon");
  EXPECT_EQ(lock->ClearInfo.size(), 3u);  // Moon, Star and Triangle home
  EXPECT_EQ(clears(), 0);

  tap("Back/Wheels/LeverB");
  seconds(0.55);  // the turn has ended and counted seven
  EXPECT_TRUE(lock->solved());
  EXPECT_TRUE(lock->isMoving);
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(inSlot(i), kTokens[i - 1]) << "slot " << i;
  // The chain lights green half a second a lamp; the bolt goes with the second.
  EXPECT_TRUE(at("Back/Wheels/Bolt").activeSelf());
  seconds(0.6);
  EXPECT_TRUE(puzzle::sameColor(emission("Lamp1"), puzzle::kHdrGreen));
  EXPECT_FALSE(at("Back/Wheels/Bolt").activeSelf());
  EXPECT_FALSE(puzzle::sameColor(emission("Lamp2"), puzzle::kHdrGreen));
  seconds(1.1);
  EXPECT_TRUE(puzzle::sameColor(emission("Line"), puzzle::kHdrGreen));
  EXPECT_TRUE(puzzle::sameColor(emission("Lamp2"), puzzle::kHdrGreen));
  EXPECT_EQ(clears(), 1);

  pull("A");
  EXPECT_EQ(inSlot(1), "Sun") << "a solved wheel still turned";
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
