// The symbol-selector locks of the kit, each in a room of its own, played by touches from the
// zoomed view. None has a failure: a wrong symbol stays, and only the answer opens.
#include "lamp_room_fixture.h"
#include "puzzles/MeshColor.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager2.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager3.h"
#include "puzzles/Stage_022/Puzzle_S22_Locker_Manager.h"
#include "puzzles/Stage_025/Puzzle_S25_Locker_Manager.h"
#include "render/mesh_renderer.h"
#include "render/sprite_renderer.h"

namespace hf::test {
namespace {

class SelectorTest : public LampRoom {
 protected:
  void build(int stage, const std::string& fields) {
    ASSERT_NE(loadRoom(R"(
      local room = require "kit.room"
      local selector = require("kit.puzzles_selector").selector
      return room.room { stage = )" +
                       std::to_string(stage) +
                       R"(, back = {
        selector { wall = "right", along = -2, height = 8, solved = { { type = "TestStepCount" } },
                   symbols = { "sun", "moon", "star", "heart" }, )" +
                       fields + R"( },
      } }
    )"),
              nullptr);
  }
  std::string key(int i) { return "Back/Selector/Sel" + std::to_string(i); }
  // Taps a key and waits for its press to come back.
  void press(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(path);
      seconds(0.25);
    }
  }
  int clears() { return plays("Back/Selector/Solved"); }
};

TEST_F(SelectorTest, FourKeysOpenAtTheReturnOfThePressThatMatchesTheLast) {
  build(22, R"(kind = 22, answer = { "moon", "sun", "star", "heart" })");
  auto& lock = *Puzzle_S22_Locker_Manager::instance;
  // The second key starts on its answer and counts from the start.
  EXPECT_EQ(lock.ClearInfo.size(), 1u);
  turnThereAndBack();  // the keys press along world axes
  zoomInto("Back/Selector");

  // The symbol changes at the touch, before the key has moved back; a touch on another key
  // meanwhile does nothing and sounds nothing.
  Vec3 rest = at(key(1)).transform().position();
  EXPECT_EQ(tapSound(key(1)), "sfx_button_plastic_normal");
  EXPECT_EQ(shownSymbol(key(1) + "/Symbols"), "moon");
  EXPECT_GT(distance(at(key(1)).transform().position(), rest), 0.01f);
  EXPECT_EQ(tapSound(key(3)), "");
  EXPECT_EQ(shownSymbol(key(3) + "/Symbols"), "sun");
  seconds(0.3);
  EXPECT_LT(distance(at(key(1)).transform().position(), rest), 1e-4f);
  // Pressed along world -z, into the right wall.
  EXPECT_NEAR(rest.x, at(key(1)).transform().position().x, 1e-4f);

  // Three right and one wrong stays shut; leaving a right one takes it out.
  press(key(3), 2);
  press(key(4), 2);
  EXPECT_EQ(lock.ClearInfo.size(), 3u);
  press(key(2));
  EXPECT_EQ(lock.ClearInfo.size(), 2u);
  press(key(2), 3);
  EXPECT_EQ(lock.ClearInfo.size(), 3u);
  seconds(1.5);
  EXPECT_EQ(clears(), 0);

  tap(key(4));
  EXPECT_EQ(lock.ClearInfo.size(), 4u);
  seconds(0.1);
  EXPECT_EQ(clears(), 0) << "opens only once the key is back";
  seconds(1.5);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(puzzle::sameColor(lock.meshRenderer_led->color(), puzzle::kGreen));
  EXPECT_EQ(tapSound(key(1)), "");
  EXPECT_EQ(shownSymbol(key(1) + "/Symbols"), "moon");
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(SelectorTest, EachSetLightsAndFreezesOnItsOwnAndTheSecondOpens) {
  build(16, R"(kind = 16, answer = { hearts = { "moon", "sun", "sun", "star" },
                                     diamonds = { "heart", "moon", "moon", "sun" } })");
  auto& lock = *Puzzle_S16_Locker_Manager2::instance;
  EXPECT_EQ(lock.HeartClear.size(), 2u);  // two hearts start on their answers
  turnThereAndBack();
  zoomInto("Back/Selector");
  auto heart = [](int i) { return "Back/Selector/Hearts/Sel" + std::to_string(i); };
  auto diamond = [](int i) { return "Back/Selector/Diamonds/Sel" + std::to_string(i); };
  auto emission = [&](const char* led) {
    return component<MeshRenderer>(std::string("Back/Selector/") + led).material().emission;
  };

  press(heart(1));
  press(heart(4));
  EXPECT_EQ(tapSound(heart(4)), "sfx_scifi_apear") << "the hearts' chime follows the press sound";
  seconds(0.25);
  EXPECT_TRUE(lock.H_clear);
  EXPECT_TRUE(puzzle::sameColor(emission("HeartLed"), Puzzle_S16_Locker_Manager2::kSetLit));
  EXPECT_FALSE(puzzle::sameColor(emission("DiamondLed"), Puzzle_S16_Locker_Manager2::kSetLit));
  EXPECT_EQ(clears(), 0);
  // The hearts are frozen; the diamonds still turn.
  EXPECT_EQ(tapSound(heart(1)), "");
  EXPECT_EQ(shownSymbol(heart(1) + "/Symbols"), "moon");
  seconds(0.25);

  press(diamond(1), 3);
  press(diamond(2), 1);
  EXPECT_EQ(lock.DiamondClear.size(), 3u);
  press(diamond(4));  // off its answer: out of the set again
  EXPECT_EQ(lock.DiamondClear.size(), 2u);
  press(diamond(4), 3);
  EXPECT_EQ(clears(), 0);
  press(diamond(3));
  EXPECT_TRUE(lock.D_clear);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(puzzle::sameColor(emission("DiamondLed"), Puzzle_S16_Locker_Manager2::kSetLit));
  EXPECT_EQ(tapSound(diamond(1)), "");
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// Stage 25's keys do not move and take no lock: each touch changes the symbol at once.
TEST_F(SelectorTest, SixKeysThatStartOnTheirAnswerCountOnlyOnceRound) {
  build(25, R"(kind = 25, answer = { "sun", "moon", "star", "heart", "sun", "moon" },
               start = { "sun", "sun", "sun", "sun", "sun", "sun" })");
  auto& lock = *Puzzle_S25_Locker_Manager::instance;
  zoomInto("Back/Selector");
  EXPECT_EQ(lock.ClearInfo.size(), 0u);
  Vec3 rest = at(key(2)).transform().position();
  tap(key(2));
  tap(key(2));  // no wait between
  EXPECT_EQ(shownSymbol(key(2)), "star");
  EXPECT_EQ(at(key(2)).transform().position(), rest);
  tap(key(2));
  tap(key(2));
  tap(key(2));  // round to moon
  press(key(3), 2);
  press(key(4), 3);
  EXPECT_EQ(lock.ClearInfo.size(), 3u);
  press(key(6));
  press(key(1), 4);  // the first key goes round to its answer
  EXPECT_EQ(lock.ClearInfo.size(), 5u);
  press(key(5), 3);
  EXPECT_EQ(clears(), 0);
  tap(key(5));  // round to sun: the sixth
  EXPECT_TRUE(lock.isMoving);
  EXPECT_EQ(tapSound(key(6)), "") << "no touch once it opens";
  seconds(0.5);
  EXPECT_EQ(clears(), 0) << "during the flash";
  EXPECT_LT(lock.sp_led->color.a, 0.5f);
  seconds(0.5);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(puzzle::sameColor(lock.sp_led->color, puzzle::kGreen));
  seconds(1);
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST_F(SelectorTest, KeysMatchedAsASetTurnTheRoomAfterTheLights) {
  build(21, R"(kind = 21, answer = { "moon", "moon", "star" },
               next = { { type = "TestStepCount" } })");
  auto& lock = *Puzzle_S21_Locker_Manager3::instance;
  zoomInto("Back/Selector");
  // The symbol changes once the key is back.
  tap(key(1));
  EXPECT_EQ(shownSymbol(key(1) + "/Symbols"), "sun");
  seconds(0.25);
  EXPECT_EQ(shownSymbol(key(1) + "/Symbols"), "moon");
  press(key(2), 2);
  EXPECT_EQ(lock.ClearInfo, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(clears(), 0);
  // {1, 2, 1} against the answer {1, 1, 2}: as many entries, each value found in the other.
  press(key(3));
  EXPECT_EQ(lock.ClearInfo, (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(lock.isMoving);
  EXPECT_EQ(tapSound(key(1)), "");
  EXPECT_TRUE(at("Back/Selector/Bolt").activeSelf());
  seconds(0.55);
  EXPECT_EQ(clears(), 1);
  EXPECT_FALSE(at("Back/Selector/Bolt").activeSelf());
  EXPECT_EQ(plays("Back/Selector/Next"), 0);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
  seconds(1.2);
  EXPECT_EQ(plays("Back/Selector/Next"), 1);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front);
  for (const char* light : {"RedLed", "RedLine", "NextLed"})
    EXPECT_TRUE(puzzle::sameColor(
        component<MeshRenderer>(std::string("Back/Selector/") + light).material().emission,
        puzzle::kHdrGreen))
        << light;
  EXPECT_EQ(clears(), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

TEST(SelectorSets, SameCountAndEveryValueFoundBothWays) {
  struct Case {
    std::vector<int> info, check;
    bool open;
  } cases[] = {
      {{1, 1, 2}, {1, 2, 2}, true},
      {{2, 1, 1}, {1, 1, 2}, true},
      {{1, 2}, {1, 2, 3}, false},
      {{1, 2, 0}, {1, 1, 2}, false},
      {{}, {}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Puzzle_S21_Locker_Manager3::SameAsSets(c.info, c.check), c.open);
}

}  // namespace
}  // namespace hf::test
