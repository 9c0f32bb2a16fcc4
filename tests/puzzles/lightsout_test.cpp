// The lights-out grids of the kit, played by touches from the zoomed view: a press flips the key
// and the neighbours its rays meet, and the grid is solved when every key is on.
#include "lamp_room_fixture.h"
#include "puzzles/MeshColor.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle.h"
#include "puzzles/Stage_018/ResetBtn_Manager.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Manager.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

class BlueGrid : public LampRoom {
 protected:
  void SetUp() override {
    LampRoom::SetUp();
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local lightsOut = require("kit.puzzles_lightsout").lightsOut
      return room.room { stage = 18, back = {
        lightsOut { kind = 18, wall = "right", along = 0, height = 8, powered = false,
                    start = { "x.x", "...", "x.x" }, solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
  }
  Object& grid() { return *ResetBtn_Manager::instance->currentTarget; }
  std::string key(int r, int c) {
    return grid().path().substr(room->path().size() + 1) + "/Buttons/B" + std::to_string(r) +
           std::to_string(c) + "/Button";
  }
  // The grid as rows of x (blue) and . (red), by each key's state, its colour and its mark (a
  // ring on, a cross off); ? where they disagree.
  std::string pattern() {
    std::string out;
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) {
        auto& b = component<Puzzle_S18_Locker_Puzzle>(key(r, c));
        bool shownBlue = puzzle::sameColor(b.material->color(), b.blueColor);
        bool markedOn = at(key(r, c) + "/On").activeSelf() && !at(key(r, c) + "/Off").activeSelf();
        bool markedOff = !at(key(r, c) + "/On").activeSelf() && at(key(r, c) + "/Off").activeSelf();
        bool agree = shownBlue == b.isBlue && (b.isBlue ? markedOn : markedOff);
        out += !agree ? '?' : b.isBlue ? 'x' : '.';
      }
      if (r < 3) out += ' ';
    }
    return out;
  }
  void press(int r, int c) {
    tap(key(r, c));
    seconds(0.3);
  }
  int clears() { return plays(grid().path().substr(room->path().size() + 1) + "/Solved"); }
};

TEST_F(BlueGrid, KeysFlipWhatTheirRaysMeetAndTheResetBringsAFreshGrid) {
  turnThereAndBack();  // neighbours are found along world axes
  zoomInto("Back/LightsOut");
  // Nothing takes a touch before the grid has power.
  EXPECT_EQ(tapSound(key(2, 2)), "");
  EXPECT_EQ(tapSound("Back/LightsOut/Reset"), "");
  at("Back/LightsOut/Power").setActive(true);
  frames(1);

  EXPECT_EQ(tapSound(key(1, 1)), "sfx_button_plastic_normal");
  EXPECT_EQ(tapSound(key(3, 3)), "") << "one key moves at a time";
  seconds(0.3);
  EXPECT_EQ(pattern(), ".xx x.. x.x") << "a corner reaches two neighbours";
  press(1, 1);
  EXPECT_EQ(pattern(), "x.x ... x.x") << "pressed twice, as it was";
  press(2, 1);
  EXPECT_EQ(pattern(), "..x xx. ..x") << "an edge reaches three";

  // The reset throws this grid away and brings one as it started, which takes presses a
  // second after it comes.
  Object* old = &grid();
  EXPECT_EQ(tapSound("Back/LightsOut/Reset"), "sfx_pulse");
  seconds(0.4);
  ASSERT_TRUE(ResetBtn_Manager::instance->currentTarget) << "no grid after the reset";
  ASSERT_NE(&grid(), old);
  EXPECT_EQ(&grid(), &at("Back/LightsOut/Slot/Grid")) << "the fresh grid takes the old one's name";
  EXPECT_EQ(pattern(), "x.x ... x.x");
  EXPECT_EQ(tapSound(key(2, 2)), "");
  seconds(1);
  EXPECT_EQ(Puzzle_S18_Locker_Manager::instance->object().parent(), &grid());

  // The centre turns all five blue; the panel slides away only once the press is back and
  // the LED has flashed.
  Transform& panel = grid().transform();
  Vec3 rest = panel.position();
  tap(key(2, 2));
  seconds(0.15);
  EXPECT_TRUE(Puzzle_S18_Locker_Manager::instance->allBlue);
  EXPECT_EQ(clears(), 0);
  seconds(1.5);
  EXPECT_EQ(clears(), 0);
  EXPECT_EQ(panel.position(), rest);
  seconds(2);
  EXPECT_EQ(clears(), 1);
  EXPECT_NEAR(distance(panel.position(), rest), 5, 1e-3f);
  EXPECT_TRUE(
      puzzle::sameColor(Puzzle_S18_Locker_Manager::instance->sp_led->color, puzzle::kGreen));
  // Solved, neither a key nor the reset takes a touch.
  EXPECT_EQ(tapSound(key(1, 2)), "");
  EXPECT_EQ(tapSound("Back/LightsOut/Reset"), "");
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// Stage 30 in either half: solved on the front, it turns the room to the back; on the back, it
// only plays its list.
class GreenGrid : public LampRoom, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LampRoom::SetUp();
    std::string half = GetParam() ? "front" : "back";
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local lightsOut = require("kit.puzzles_lightsout").lightsOut
      return room.room { stage = 30, )" +
                       half +
                       R"( = {
        lightsOut { kind = 30, position = { 3, 0, -5 }, leds = 4,
                    solved = { { type = "TestStepCount" } } },
      } }
    )"),
              nullptr);
    base = GetParam() ? "Front/LightsOut" : "Back/LightsOut";
  }
  std::string key(int r, int c) {
    return base + "/Buttons/B" + std::to_string(r) + std::to_string(c);
  }
  int litLeds() {
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
      Color e = component<MeshRenderer>(base + "/Leds/L" + std::to_string(i) + "/Led")
                    .material()
                    .emission;
      n += puzzle::sameColor(e, puzzle::kLampGreen);
    }
    return n;
  }
  std::string base;
};

TEST_P(GreenGrid, KeysLightTheirNeighboursTheLedsCountThemAndTheFrontTurnsToTheBack) {
  turnThereAndBack();
  if (GetParam()) turnByHand();
  zoomInto(base);
  auto& grid = *Puzzle_S30_Locker_Manager::instance;
  EXPECT_EQ(litLeds(), 0);

  // Turning is locked from the touch to the bottom of the press.
  tap(key(2, 2));
  EXPECT_FALSE(TurnRoom::instance->isMoving);
  seconds(0.15);
  EXPECT_TRUE(TurnRoom::instance->isMoving);
  seconds(0.6);
  EXPECT_EQ(grid.Btns_clearcheck.size(), 5u);
  EXPECT_EQ(litLeds(), 4) << "more lit keys than LEDs: every LED green";
  for (const char* k : {"B12", "B21", "B23", "B32", "B22"})
    EXPECT_TRUE(puzzle::sameColor(
        component<MeshRenderer>(base + "/Buttons/" + k + "/Face").material().emission,
        puzzle::kLampGreen))
        << k;
  tap(key(2, 2));  // back to dark
  seconds(0.8);
  EXPECT_EQ(litLeds(), 0);

  // Corners and the centre light all nine.
  for (auto [r, c] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}}) {
    tap(key(r, c));
    seconds(0.3);
  }
  EXPECT_EQ(grid.Btns_clearcheck.size(), 4u);
  seconds(0.5);
  EXPECT_EQ(litLeds(), 4);
  EXPECT_EQ(plays(base + "/Solved"), 0);
  tap(key(2, 2));
  seconds(0.1);
  EXPECT_TRUE(grid.allBlue);
  EXPECT_EQ(plays(base + "/Solved"), 0);
  seconds(1);
  EXPECT_EQ(plays(base + "/Solved"), 1);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
  EXPECT_EQ(tapSound(key(1, 2)), "");
  seconds(1);
  EXPECT_EQ(plays(base + "/Solved"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// A grid scrambled from all lit: its lit keys glow from the first frame, the LEDs count them,
// and a lit key pressed goes dark in the dark it was drawn in.
TEST_F(LampRoom, AScrambledGreenGridStartsLitAndCountsItsLitKeys) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local lightsOut = require("kit.puzzles_lightsout").lightsOut
    return room.room { stage = 30, back = {
      lightsOut { kind = 30, position = { 3, 0, -5 }, leds = 9, start = { "x.x", "...", "x.x" },
                  solved = { { type = "TestStepCount" } } },
    } }
  )"),
            nullptr);
  const std::string base = "Back/LightsOut/Buttons/";
  auto glows = [&](const char* key) {
    return puzzle::sameColor(component<MeshRenderer>(base + key + "/Face").material().emission,
                             puzzle::kLampGreen);
  };
  auto litLeds = [&] {
    int n = 0;
    for (int i = 1; i <= 9; ++i)
      n += puzzle::sameColor(
          component<MeshRenderer>("Back/LightsOut/Leds/L" + std::to_string(i) + "/Led")
              .material()
              .emission,
          puzzle::kLampGreen);
    return n;
  };
  seconds(0.8);
  EXPECT_TRUE(glows("B11") && glows("B33"));
  EXPECT_FALSE(glows("B12") || glows("B22"));
  EXPECT_EQ(litLeds(), 4);

  turnThereAndBack();
  zoomInto("Back/LightsOut");
  tap(base + "B11");  // a corner: itself off, its two neighbours on
  seconds(0.8);
  EXPECT_FALSE(glows("B11"));
  EXPECT_TRUE(glows("B12") && glows("B21"));
  EXPECT_EQ(litLeds(), 5);
  tap(base + "B11");
  seconds(0.8);
  EXPECT_TRUE(glows("B11"));
  EXPECT_EQ(litLeds(), 4);
}

INSTANTIATE_TEST_SUITE_P(Halves, GreenGrid, ::testing::Bool(), [](const auto& info) {
  return info.param ? "SolvedOnTheFront" : "SolvedOnTheBack";
});

}  // namespace
}  // namespace hf::test
