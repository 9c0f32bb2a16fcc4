// The room props and watchers of the kit, touched in the room view (the lever from its zoom) on a
// stepped clock.
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_012/TurnFrame.h"
#include "puzzles/Stage_014/Test.h"
#include "puzzles/Stage_028/ClockPuzzle.h"
#include "puzzles/Stage_032/TurnOn_Light.h"
#include "puzzles/Stage_032/UseLever.h"
#include "render/mesh_renderer.h"
#include "scene/transform.h"
#include "turning_puzzle_room.h"

namespace hf::test {
namespace {

// The relative rotation inverse(a) * b drops the orientation both share, so only the turn from a
// to b counts, in degrees, whatever way the object faces.
float angleBetween(Quat a, Quat b) {
  return glm::degrees(glm::angle(glm::inverse(a) * b));
}

class PropsTest : public TurningPuzzleRoom {
 protected:
  void SetUp() override {
    TurningPuzzleRoom::SetUp();
    // props.lever returns two objects, the lever and its hatch, and both must be listed in the
    // back half. The four watched objects start inactive, so neither the clock nor the bird watch
    // has anything to react to until a test shows them.
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local props = require "kit.puzzles_props"
      local count = { { type = "TestStepCount" } }
      local lever, hatch = props.lever { wall = "left", along = -6, height = 6,
                                         hatch = { 2, 0, 2 }, pulled = count }
      return room.room { stage = 32, back = {
        props.turnSign { wall = "left", along = 5, height = 12 },
        props.slidePanel { wall = "right", along = -6, height = 5, by = { 1.6, 0, 0 } },
        props.lightButton { wall = "right", along = 3, height = 7, leds = 5, count = 3 },
        lever, hatch,
        { name = "Perch", active = false }, { name = "Nest", active = false },
        { name = "Key", active = false }, { name = "Battery", active = false },
        props.clock { wall = "right", along = -1, height = 13, watch = { "Back/Key", "Back/Battery" } },
      }, shared = {
        props.birdWatch { watch = { "Back/Perch", "Back/Nest" },
                          lists = { count, count, count, count, count } },
      } }
    )"),
              nullptr);
    log::setListener([this](log::Level, std::string_view text) { logged += text == "aa"; });
  }
  // The listener holds this fixture's pointer, so it goes before the base teardown; a line logged
  // later would otherwise reach a destroyed object.
  void TearDown() override {
    log::setListener({});
    TurningPuzzleRoom::TearDown();
  }
  Color emission(const std::string& path) {
    return component<MeshRenderer>(path).material().emission;
  }
  // Log lines that read exactly "aa". Each test gets a new fixture, so the count starts from zero.
  int logged = 0;
};

TEST_F(PropsTest, TheSignTurnsAQuarterAtATouchAndFourBringItBack) {
  Transform& drum = at("Back/TurnSign/Drum").transform();
  Quat start = drum.rotation();
  tap("Back/TurnSign");
  seconds(0.2);
  tap("Back/TurnSign");  // during the turn: only its line
  seconds(0.5);
  // Both touches wrote their line, yet the drum made one quarter turn. The three below bring it to
  // five lines and four turns, 360 degrees.
  EXPECT_EQ(logged, 2);
  EXPECT_NEAR(angleBetween(start, drum.rotation()), 90, 0.01f);
  for (int i = 0; i < 3; ++i) {
    tap("Back/TurnSign");
    seconds(0.7);
  }
  EXPECT_LT(angleBetween(start, drum.rotation()), 0.01f);
  EXPECT_EQ(logged, 5);
}

TEST_F(PropsTest, ThePanelSlidesByItsOffsetAtEachTouchAndLandsOnIt) {
  Transform& panel = at("Back/SlidePanel").transform();
  Vec3 start = panel.position();
  // The offset is given in the panel's own axes, so it is turned into world space before it is
  // compared with world positions.
  Vec3 step = panel.transformDirection({1.6f, 0, 0});
  tap("Back/SlidePanel");
  seconds(0.2);
  tap("Back/SlidePanel");  // while it moves: nothing
  seconds(0.6);
  EXPECT_LT(glm::length(panel.position() - (start + step)), 1e-4f);
  tap("Back/SlidePanel");
  seconds(0.8);
  // Had the touch during the slide counted, the panel would now stand three steps away instead of
  // two.
  EXPECT_LT(glm::length(panel.position() - (start + 2.0f * step)), 1e-4f);
}

TEST_F(PropsTest, TheLightButtonLightsItsCountOnce) {
  Transform& button = at("Back/LightButton/Button").transform();
  Vec3 rest = button.position();
  tap("Back/LightButton/Button");
  seconds(1.3);
  Vec3 pressed = button.position();
  EXPECT_NEAR(glm::length(pressed - rest), 0.1f, 1e-4f);  // and it stays in
  for (int i = 1; i <= 5; ++i) {
    bool lit = i <= 3;
    // Comparing the two booleans checks both sides: lamps 1 to 3 must be green and lamps 4 and 5
    // must not be.
    EXPECT_EQ(puzzle::sameColor(emission("Back/LightButton/Leds/Led" + std::to_string(i)),
                                puzzle::kLampGreen),
              lit)
        << i;
  }
  tap("Back/LightButton/Button");
  seconds(0.5);
  EXPECT_LT(glm::length(button.position() - pressed), 1e-5f);
}

TEST_F(PropsTest, TheLeverZoomsOutPartsTheCoversThenRaisesTheGround) {
  zoomInto("Back/Lever");
  Transform& ground = at("Back/LeverHatch/Ground").transform();
  Transform& right = at("Back/LeverHatch/RightCover").transform();
  float groundY = ground.position().y;
  Vec3 rightStart = right.position();
  tap("Back/Lever/Handle");
  seconds(0.8);  // pulled; the covers half open
  EXPECT_FALSE(zoomed());
  EXPECT_EQ(component<TestStepCount>("Back/Lever/ZoomOut/Step2").plays, 1);
  EXPECT_GT(glm::length(right.position() - rightStart), 0.1f);
  // The cover has already moved while the ground has not, which proves the order; an end state
  // alone could not tell it from both moving together.
  EXPECT_NEAR(ground.position().y, groundY, 1e-5f);
  seconds(0.4);  // the right cover is open: the ground rises
  EXPECT_NEAR(glm::length(right.position() - rightStart), 1.5f, 1e-4f);
  seconds(1.5);
  EXPECT_NEAR(ground.position().y, groundY + 1.2f, 1e-4f);
  // Pulled once only.
  zoomInto("Back/Lever");
  tap("Back/Lever/Handle");
  seconds(1);
  // The first pull had left the zoom within 0.8 s, so still being zoomed after a full second shows
  // that this touch started nothing.
  EXPECT_TRUE(zoomed());
  EXPECT_EQ(component<TestStepCount>("Back/Lever/ZoomOut/Step2").plays, 1);
}

TEST_F(PropsTest, TheBirdWatchFiresOnceAFifthOfASecondAfterBothShow) {
  auto plays = [&](int list) {
    return component<TestStepCount>("BirdWatch/List" + std::to_string(list) + "/Step1").plays;
  };
  at("Back/Perch").setActive(true);
  seconds(1);
  EXPECT_EQ(plays(1), 0);
  at("Back/Nest").setActive(true);
  seconds(0.1);
  // The fifth list stands for the wait: nothing at 0.1 s after both show, and all five lists
  // played once by 0.3 s.
  EXPECT_EQ(plays(5), 0);
  seconds(0.2);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(plays(i), 1) << i;
  at("Back/Nest").setActive(false);
  seconds(0.2);
  // Both are shown again, which would meet the condition a second time; the count must stay at
  // one.
  at("Back/Nest").setActive(true);
  seconds(1);
  EXPECT_EQ(plays(1), 1);
}

TEST_F(PropsTest, TheClockBlinksItsCountsOncePerPassageAndStopsWhenUnwatched) {
  auto& clock = component<ClockPuzzle>("Back/Clock/Hand");
  Transform& hand = at("Back/Clock/Hand").transform();
  Quat start = hand.rotation();
  at("Back/Key").setActive(true);
  seconds(2);
  EXPECT_EQ(clock.currentAngle, 0);  // one of two shown: still
  at("Back/Battery").setActive(true);
  // Each time the lamp comes up to green, counted in the passage it belongs to.
  std::vector<int> blinks;
  bool green = false;
  // Starts above the one second limit, so the first rise opens an entry and blinks.back() is never
  // called on an empty vector.
  double sinceRise = 10;
  for (int f = 0; f < 12 * 60; ++f) {
    frames(1);
    float g = emission("Back/Clock/Lamp").g;
    bool now = g > 0.99f;
    // Only the change to green counts; a lamp that stays lit for several frames is still one
    // blink.
    if (now && !green) {
      if (sinceRise > 1) blinks.push_back(0);  // a passage blinks every 0.3 s
      ++blinks.back();
      sinceRise = 0;
    }
    sinceRise += 1.0 / 60;
    green = now;
  }
  EXPECT_EQ(blinks, (std::vector<int>{2, 3, 4, 1}));
  // Twelve seconds make a turn, clockwise as one faces the clock.
  EXPECT_LT(angleBetween(start, hand.rotation()), 0.5f);
  // The angle wraps to near 0 after a full turn instead of staying near 360.
  EXPECT_LT(clock.currentAngle, 1);
  seconds(0.5);  // a quarter of an hour on: the hand points right of twelve
  Vec3 pointer = hand.up();
  // Half a second is 15 degrees, whose sine is about 0.26; a hand turning the other way would give
  // a negative value.
  EXPECT_GT(glm::dot(pointer, at("Back/Clock").transform().right()), 0.2f);
  // Unwatched, it holds its angle; watched again, it goes on from there.
  at("Back/Key").setActive(false);
  float held = clock.currentAngle;
  seconds(3);
  EXPECT_EQ(clock.currentAngle, held);
  at("Back/Key").setActive(true);
  seconds(1);
  // One second adds 30 degrees. Had the angle run on during the three unwatched seconds, it would
  // be about 120 further.
  EXPECT_NEAR(clock.currentAngle, held + 30, 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// The angle is divided by 30 and rounded, with halves going to the even hour: 45 is 1.5 and gives
// 2, while 75 is 2.5 and also gives 2, where rounding up would give 3. Results outside 1 to 12
// wrap, so -30 gives 11 and 390, which is 13, gives 1.
TEST(ClockHours, RoundHalvesToEvenAndWrap) {
  struct Case {
    float angle;
    int hour;
  };
  for (Case c : {Case{44.9f, 1},
                 {45, 2},
                 {75, 2},
                 {75.1f, 3},
                 {135, 4},
                 {165, 6},
                 {315, 10},
                 {345, 12},
                 {-30, 11},
                 {390, 1}})
    EXPECT_EQ(ClockPuzzle::HourOf(c.angle), c.hour) << c.angle;
}

}  // namespace
}  // namespace hf::test
