#include "device/input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/scripted_input.h"

using namespace hf;

namespace {

// One frame of touch 0 as the game reads it: "began 10,20", or "-" for no touch.
std::string describe(const Input& in) {
  if (in.touchCount() == 0) return "-";
  const Touch& t = in.touch(0);
  static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
  std::string s = names[int(t.phase)];
  s += " " + std::to_string(int(std::lround(t.position.x))) + "," +
       std::to_string(int(std::lround(t.position.y)));
  if (in.touchCount() > 1) s += " +" + std::to_string(in.touchCount() - 1);
  return s;
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { in.setSource(&script); }
  // Runs frames at 60 Hz on a stepped clock and records touch 0 in each.
  std::vector<std::string> frames(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      in.update(now);
      now += 1.0 / 60;
      out.push_back(describe(in));
    }
    return out;
  }
  // A source that hands over prepared batches of raw events, one batch per poll.
  struct Batches : InputSource {
    std::vector<std::vector<InputEvent>> batches;
    void poll(double, std::vector<InputEvent>& out) override {
      if (batches.empty()) return;
      out.insert(out.end(), batches.front().begin(), batches.front().end());
      batches.erase(batches.begin());
    }
  };
  using Lines = std::vector<std::string>;
  using K = InputEvent::Kind;

  Input in;
  ScriptedInput script;
  double now = 0;
};

}  // namespace

TEST_F(InputTest, ATapBeginsInOneFrameAndEndsInTheNext) {
  script.tap({100, 200});
  EXPECT_EQ(frames(3), (Lines{"began 100,200", "ended 100,200", "-"}));
  EXPECT_TRUE(script.idle());
}

TEST_F(InputTest, ADragMovesByElapsedTimeAndEndsOnItsEndPoint) {
  ASSERT_EQ(script.parse("drag 0 0 60 30 0.05"), ScriptedInput::Line::queued);
  EXPECT_EQ(frames(7), (Lines{"began 0,0", "moved 20,10", "moved 40,20", "moved 60,30",
                              "ended 60,30", "-", "-"}));
  // A drag of no time still moves once before it lifts, so it can count as a drag.
  script.drag({10, 10}, {300, 10}, 0);
  EXPECT_EQ(frames(3), (Lines{"began 10,10", "moved 300,10", "ended 300,10"}));
  // One the system takes away ends cancelled where it was, never lifted.
  script.cancelledDrag({0, 0}, {30, 0}, 1.0 / 60);
  EXPECT_EQ(frames(4), (Lines{"began 0,0", "moved 30,0", "cancelled 30,0", "-"}));
}

TEST_F(InputTest, DeltasAddUpToTheWayTravelled) {
  script.drag({0, 0}, {90, 0}, 0.05);
  Vec2 sum(0);
  for (int i = 0; i < 6; ++i) {
    in.update(now);
    now += 1.0 / 60;
    if (in.touchCount()) sum += in.touch(0).deltaPosition;
  }
  EXPECT_FLOAT_EQ(sum.x, 90);
}

TEST_F(InputTest, ScriptLinesAreReadOrRefusedWithTheirForm) {
  struct Case {
    const char* line;
    ScriptedInput::Line result;
  };
  const Case cases[] = {
      {"tap 1 2", ScriptedInput::Line::queued},
      {"  tap\t1.5   2  ", ScriptedInput::Line::queued},
      {"drag 1 2 3 4 0.5", ScriptedInput::Line::queued},
      {"back", ScriptedInput::Line::queued},
      {"scroll -1", ScriptedInput::Line::queued},
      {"scroll 1 2", ScriptedInput::Line::queued},
      {"wait 2", ScriptedInput::Line::unknown},
      {"", ScriptedInput::Line::unknown},
      {"tap 1", ScriptedInput::Line::malformed},
      {"tap 1 two", ScriptedInput::Line::malformed},
      {"tap 1 2 3", ScriptedInput::Line::malformed},
      {"tap 1 nan", ScriptedInput::Line::malformed},
      {"drag 1 2 3 4 -1", ScriptedInput::Line::malformed},
      {"back now", ScriptedInput::Line::malformed},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(script.parse(c.line, &error), c.result) << c.line;
    if (c.result == ScriptedInput::Line::malformed) EXPECT_FALSE(error.empty()) << c.line;
  }
}

// A platform may deliver a press and its release in one batch; the game must still see both.
TEST_F(InputTest, DownAndUpNeverShareAFrame) {
  Batches raw;
  raw.batches = {{{K::down, 3, {5, 5}},
                  {K::move, 3, {6, 6}},
                  {K::up, 3, {7, 7}},
                  {K::down, 3, {8, 8}},
                  {K::up, 3, {9, 9}}}};
  in.setSource(&raw);
  EXPECT_EQ(frames(6), (Lines{"began 5,5", "ended 7,7", "began 8,8", "ended 9,9", "-", "-"}));
}

TEST_F(InputTest, PositionsAreClampedToTheScreen) {
  in.setScreenSize({540, 960});
  script.drag({-50, 1000}, {600, -5}, 0);
  EXPECT_EQ(frames(3), (Lines{"began 0,960", "moved 540,0", "ended 540,0"}));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsSeen) {
  Batches raw;
  raw.batches = {
      {{K::down, 0, {1, 1}}, {K::down, 1, {2, 2}}},  // two fingers at once
      {{K::move, 1, {3, 3}}},
      {{K::up, 0, {1, 1}}},
      {{K::down, 2, {4, 4}}},  // a new finger while finger 1 is still down
      {{K::up, 1, {3, 3}}},
      {{K::down, 2, {5, 5}}},  // a finger lost its release; its new press comes after the old end
  };
  in.setSource(&raw);
  EXPECT_EQ(frames(2), (Lines{"began 1,1 +1", "stationary 1,1 +1"}));
  in.setMultiTouchEnabled(false);
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(frames(6), (Lines{"ended 1,1", "began 4,4", "stationary 4,4", "ended 4,4", "began 5,5",
                              "stationary 5,5"}));
}

TEST_F(InputTest, ThePrimaryPointerMirrorsTouchZero) {
  script.tap({30, 40});
  in.update(now);
  EXPECT_TRUE(in.pointerPressed() && in.pointerHeld() && !in.pointerReleased());
  in.update(now);
  EXPECT_TRUE(!in.pointerPressed() && !in.pointerHeld() && in.pointerReleased());
  in.update(now);
  EXPECT_FALSE(in.pointerPressed() || in.pointerHeld() || in.pointerReleased());
  EXPECT_EQ(in.pointerPosition(), Vec2(30, 40));
}

TEST_F(InputTest, BackAndWheelLastOneFrame) {
  script.back();
  script.scroll({0, -2});
  in.update(now);
  EXPECT_TRUE(in.backPressed());
  EXPECT_EQ(in.scrollDelta(), Vec2(0));
  in.update(now);
  EXPECT_FALSE(in.backPressed());
  EXPECT_EQ(in.scrollDelta(), Vec2(0, -2));
  in.update(now);
  EXPECT_EQ(in.scrollDelta(), Vec2(0));
}

TEST_F(InputTest, LosingTheFocusCancelsTheTouches) {
  Batches raw;
  raw.batches = {
      {{K::down, 0, {1, 1}}}, {{K::move, 0, {2, 2}}, {K::cancelAll}}, {{K::up, 0, {2, 2}}}};
  in.setSource(&raw);
  EXPECT_EQ(frames(4), (Lines{"began 1,1", "cancelled 1,1", "-", "-"}));
}
