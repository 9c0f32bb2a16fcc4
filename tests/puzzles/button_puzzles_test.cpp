// The kit's pairs, cabinet of doors, colour buttons and centre switch, in one room, each played
// by touches from its own zoomed view.
#include "puzzle_room_fixture.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_023/Puzzle_S23_Locker_Manager.h"
#include "puzzles/Stage_023/Puzzle_S23_Locker_Puzzle.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Manager.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Puzzle.h"
#include "puzzles/Stage_033/Center_Puzzle.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Manager.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Puzzle.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

// Tiles count from 1 in the order of their shapes, so the matches are 1 and 4, 2 and 7, 3 and 6, 5
// and 8. In the cabinet, doors 1 and 4 must end open and doors 2 and 5 shut; only door 2 starts on
// the wrong side of the second list, and doors 3 and 6 are in neither. The switch gets no step
// counter, so clears() has nothing to read there.
const char* kRoom = R"(
  local room = require "kit.room"
  local B = require "kit.puzzles_buttons"
  local function count() return { { type = "TestStepCount" } } end
  return room.room { stage = 33, back = {
    B.pairs { wall = "right", along = 4, height = 6, solved = count(),
              shapes = { "circle", "x", "square", "circle", "triangle", "square", "x",
                         "triangle" } },
    B.colours { wall = "right", along = -4, height = 6, count = 4, columns = 2,
                green = { 1 }, yellow = { 2 }, solved = count() },
    B.doors { wall = "left", along = 4, height = 6, columns = 3, solved = count(),
              doors = { { must = "open" }, { must = "closed", open = true }, {},
                        { must = "open" }, { must = "closed" }, {} } },
    B.switch { wall = "left", along = -4, height = 6, count = 4, columns = 2,
               green = { 1 }, yellow = { 2, 3 } },
  } }
)";

class ButtonPuzzles : public PuzzleRoom {
 protected:
  // A room that fails to load is a fatal failure here, and GoogleTest then skips the test body, so
  // the tests can look objects up without checking the room again.
  void SetUp() override {
    PuzzleRoom::SetUp();
    ASSERT_NE(loadRoom(kRoom), nullptr);
  }
  // Reads how many times the mechanism's solved step has played, so a second solve shows as 2 and
  // not just as solved.
  int clears(const std::string& spot) {
    return component<TestStepCount>("Back/" + spot + "/Solved/Step1").plays;
  }
  Color glow(const std::string& path) { return component<MeshRenderer>(path).material().emission; }
  bool glows(const std::string& path, Color c) { return puzzle::sameColor(glow(path), c); }
  // The sound last played on the effects channel and on the sound channel.
  static std::string lastSfx() { return AudioCtrl::instance->audioSource_sfx->clipPath(); }
  static std::string lastEffect() { return AudioCtrl::instance->audioSource_effect->clipPath(); }
  static bool endsWith(const std::string& s, const std::string& end) { return s.ends_with(end); }

  // Pairs.
  static std::string tile(int i) { return "Back/Pairs/Tiles/Tile" + std::to_string(i); }
  // The touch and the puzzle component belong to the tile's Front child, while the glow is read
  // from the tile itself; the two paths are not interchangeable.
  Puzzle_S23_Locker_Puzzle& tileOf(int i) {
    return component<Puzzle_S23_Locker_Puzzle>(tile(i) + "/Front");
  }
  void pressTile(int i) { tap(tile(i) + "/Front"); }
};

TEST_F(ButtonPuzzles, PairsOfOneShapeStayLitOthersFadeBackAndFourPairsSolveOnce) {
  zoomInto("Back/Pairs");
  auto& pairs = component<Puzzle_S23_Locker_Manager>("Back/Pairs/Lock");
  // Read before any press, so that fading back means returning to this very colour, whatever the
  // kit gives an unlit tile.
  Color dark = glow(tile(1));

  // A circle and a cross: both fade back, silently, and can be pressed again.
  pressTile(1);
  EXPECT_TRUE(endsWith(lastSfx(), "/sfx_button_plastic_normal")) << lastSfx();
  seconds(0.4);
  pressTile(2);
  seconds(0.25);
  EXPECT_TRUE(pairs.main_isMoving);  // fading back
  // This makes about 0.55 s since the second press: still fading at 0.25 s, settled by now.
  seconds(0.3);
  EXPECT_TRUE(glows(tile(1), dark));
  EXPECT_TRUE(glows(tile(2), dark));
  EXPECT_FALSE(tileOf(1).isMoving || tileOf(2).isMoving || pairs.main_isMoving);
  EXPECT_TRUE(pairs.ClearInfo.empty());

  // A third tile pressed while the second still moves is judged behind the failed pair and
  // fades back with it.
  pressTile(1);
  seconds(0.4);
  pressTile(2);
  // No wait comes before this press, so it lands while tile 2 is still on its way; a pause like
  // the one after tile 1 would test something else.
  pressTile(3);
  seconds(0.8);
  for (int i : {1, 2, 3}) {
    EXPECT_TRUE(glows(tile(i), dark)) << i;
    EXPECT_FALSE(tileOf(i).isMoving) << i;
  }
  EXPECT_TRUE(pairs.ClearInfo.empty());
  EXPECT_TRUE(pairs.ClearObj.empty());

  // Two circles stay lit and take no more presses.
  pressTile(1);
  seconds(0.4);
  pressTile(4);
  seconds(0.4);
  // ClearObj grows by one for a matched pair, not for each tile: 1 after the circles, 4 once the
  // board is done.
  ASSERT_EQ(pairs.ClearObj.size(), 1u);
  EXPECT_TRUE(glows(tile(1), puzzle::kLampGreen));
  EXPECT_TRUE(glows(tile(4), puzzle::kLampGreen));
  // Taken before the press and compared exactly 0.1 s into it, when a front that still accepted
  // touches would be away from its place.
  Vec3 front = at(tile(1) + "/Front").transform().position();
  pressTile(1);
  seconds(0.1);
  EXPECT_EQ(at(tile(1) + "/Front").transform().position(), front);
  EXPECT_TRUE(pairs.ClearInfo.empty());

  // The count is checked before each pair, with one, two and three pairs already lit, so a solve
  // that came early would be caught.
  for (auto [a, b] : {std::pair{3, 6}, {2, 7}, {5, 8}}) {
    EXPECT_EQ(clears("Pairs"), 0);
    pressTile(a);
    seconds(0.4);
    pressTile(b);
    seconds(0.4);
  }
  EXPECT_EQ(pairs.ClearObj.size(), 4u);
  EXPECT_EQ(clears("Pairs"), 1);
  EXPECT_TRUE(endsWith(lastEffect(), "/effect_puzzleClear")) << lastEffect();
  // The manager stays marked as moving after the solve, and the further press on tile 1 adds
  // nothing to the count.
  EXPECT_TRUE(pairs.main_isMoving);
  pressTile(1);
  seconds(0.4);
  EXPECT_EQ(clears("Pairs"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(ButtonPuzzles, DoorsTurnOneAtATimeAndTheCabinetOpensWhenBothListsHold) {
  zoomInto("Back/Cabinet");
  auto& cabinet = component<Puzzle_S31_Locker_Manager>("Back/Cabinet/Lock");
  auto door = [&](int i) { return "Back/Cabinet/Cabinet/D" + std::to_string(i) + "/Leaf/Door"; };
  // The touch goes to the Door, but the turn is read from its parent Leaf, in degrees about y: 100
  // when open, 0 when shut.
  auto leafAngle = [&](int i) {
    return at("Back/Cabinet/Cabinet/D" + std::to_string(i) + "/Leaf")
        .transform()
        .localEulerAngles()
        .y;
  };
  auto open = [&](int i) { return component<Puzzle_S31_Locker_Puzzle>(door(i)).isOpen; };

  // A second door tapped while the first turns stays as it is; the lists are judged only once a
  // door has finished turning.
  tap(door(1));
  EXPECT_TRUE(endsWith(lastSfx(), "/sfx_cabinet")) << lastSfx();
  tap(door(4));
  EXPECT_TRUE(cabinet.isRotating);
  seconds(0.8);
  EXPECT_TRUE(open(1));
  EXPECT_FALSE(open(4));
  EXPECT_NEAR(leafAngle(1), 100, 0.01f);
  // Door 1 is open but door 4 is still shut, because its tap was dropped, so the list of doors
  // that must be open does not hold yet.
  EXPECT_FALSE(cabinet.isOpen);

  // A door in neither list opens, shuts and opens again and never stands in the way.
  for (int i = 0; i < 3; ++i) {
    tap(door(3));
    seconds(0.8);
  }
  // An odd number of turns from shut ends open, so door 3 is left open through the solve below.
  EXPECT_TRUE(open(3));
  tap(door(4));
  seconds(0.8);
  EXPECT_TRUE(cabinet.isOpen);
  EXPECT_FALSE(cabinet.isClose);  // the second door started open
  EXPECT_EQ(clears("Cabinet"), 0);

  // Door 5 has been shut from the start, so shutting door 2 completes the second list while the
  // first still holds.
  tap(door(2));
  seconds(0.8);
  EXPECT_NEAR(leafAngle(2), 0, 0.01f);
  EXPECT_EQ(clears("Cabinet"), 1);
  EXPECT_TRUE(endsWith(lastEffect(), "/effect_puzzleClear")) << lastEffect();
  // Once solved, the cabinet takes no more touches: door 5 stays shut and the step is not played
  // again.
  tap(door(5));
  seconds(0.8);
  EXPECT_FALSE(open(5));
  EXPECT_EQ(clears("Cabinet"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(ButtonPuzzles, ColourButtonsCycleAndTheGroupsSolveAtTheEndOfAPress) {
  zoomInto("Back/Colours");
  auto& colours = component<Puzzle_S33_Locker_Manager>("Back/Colours/Lock");
  auto button = [&](const char* group, int i) {
    return "Back/Colours/Buttons/" + std::string(group) + "/B" + std::to_string(i);
  };
  // Half a second lets the button go down and come back; a shorter wait would have the next tap
  // dropped.
  auto press = [&](const std::string& path) {
    tap(path);
    seconds(0.5);
  };
  // Button 3 is in neither colour list, so it sits under Dark, and its colour before any press is
  // the one it must show at the end.
  Color neutral = glow(button("Dark", 3));

  // One button at a time: taps on others while it moves are dropped.
  tap(button("Dark", 3));
  tap(button("Green", 1));
  tap(button("Yellow", 2));
  seconds(0.5);
  EXPECT_TRUE(glows(button("Dark", 3), puzzle::kLampGreen));
  EXPECT_TRUE(component<Puzzle_S33_Locker_Puzzle>(button("Green", 1)).isCur);
  EXPECT_TRUE(component<Puzzle_S33_Locker_Puzzle>(button("Yellow", 2)).isCur);
  press(button("Dark", 3));
  EXPECT_TRUE(glows(button("Dark", 3), puzzle::kLampYellow));
  // The cycle has three states: neutral, green, yellow, then neutral again. The third press
  // therefore brings button 3 back to where isCur holds, as it must for the Dark group.
  press(button("Dark", 3));
  EXPECT_TRUE(component<Puzzle_S33_Locker_Puzzle>(button("Dark", 3)).isCur);

  // The press that completes all three groups solves it: judged at the bottom, acted on once
  // the button is back.
  press(button("Green", 1));
  press(button("Yellow", 2));
  EXPECT_FALSE(colours.isMoving);
  tap(button("Yellow", 2));
  seconds(0.2);
  EXPECT_TRUE(colours.AllGroupsRight());
  EXPECT_EQ(clears("Colours"), 0);
  seconds(2);
  EXPECT_TRUE(glows(button("Dark", 3), neutral));
  EXPECT_TRUE(glows(button("Yellow", 2), puzzle::kLampYellow));
  EXPECT_EQ(clears("Colours"), 1);
  EXPECT_TRUE(endsWith(lastSfx(), "/sfx_door_electronic")) << lastSfx();
  EXPECT_TRUE(endsWith(lastEffect(), "/effect_puzzleClear")) << lastEffect();
  EXPECT_TRUE(
      puzzle::sameColor(component<SpriteRenderer>("Back/Colours/Led").color, puzzle::kGreen));
  EXPECT_TRUE(glows("Back/Colours/Lamp", puzzle::kHdrGreen));
  EXPECT_FALSE(UI_Block::instance->isBlock);

  // A press that still worked would move this button on from green to yellow, so staying green
  // shows that the solved panel ignores it.
  press(button("Green", 1));
  EXPECT_TRUE(glows(button("Green", 1), puzzle::kLampGreen));
  EXPECT_EQ(clears("Colours"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(ButtonPuzzles, TheCentreSwitchLightsTheGreenGroupThenTheYellow) {
  zoomInto("Back/CentreSwitch");
  auto& centre = component<Center_Puzzle>("Back/CentreSwitch/Switch");
  auto lamp = [&](const char* group, int i) {
    return "Back/CentreSwitch/Lamps/" + std::string(group) + "/L" + std::to_string(i);
  };
  // Lamp 4 is in neither colour group, so it gives the unlit colour here and must still show it
  // after both presses.
  Color dark = glow(lamp("Plain", 4));

  tap("Back/CentreSwitch/Switch");
  EXPECT_TRUE(centre.isClick);
  EXPECT_TRUE(endsWith(lastSfx(), "/sfx_pulse")) << lastSfx();
  tap("Back/CentreSwitch/Switch");  // during the fades: ignored
  seconds(0.6);
  // isClick holds from the tap until the fades end. Had the second tap counted, the yellow group
  // would not still be dark below.
  EXPECT_FALSE(centre.isClick);
  EXPECT_TRUE(glows(lamp("Green", 1), puzzle::kLampGreen));
  EXPECT_TRUE(glows("Back/CentreSwitch/Switch/Lamp", puzzle::kLampGreen));
  EXPECT_TRUE(glows(lamp("Yellow", 2), dark));

  tap("Back/CentreSwitch/Switch");
  seconds(0.6);
  // The groups replace each other: the second press puts green out as it lights both yellow lamps,
  // and the switch's own lamp takes the colour of the group that is lit.
  EXPECT_TRUE(glows(lamp("Green", 1), dark));
  EXPECT_TRUE(glows(lamp("Yellow", 2), puzzle::kLampYellow));
  EXPECT_TRUE(glows(lamp("Yellow", 3), puzzle::kLampYellow));
  EXPECT_TRUE(glows(lamp("Plain", 4), dark));
  EXPECT_TRUE(glows("Back/CentreSwitch/Switch/Lamp", puzzle::kLampYellow));
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
