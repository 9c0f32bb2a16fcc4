/*
 * Drives timelines with a bare Tweener and two plain floats, without a scene. The fixture makes
 * its tweener the current one, so the tweens and timelines made in a test run on it, and frames()
 * ticks it by a sixtieth of a second. Most tests stop partway through a leg, because the value
 * there shows where the leg took its start.
 */
#include "motion/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hf;

namespace {

struct TimelineTest : ::testing::Test {
  Tweener tweener;
  float x = 0, y = 0;
  void SetUp() override { Tweener::setCurrent(&tweener); }
  // The tweener is a member of the fixture, so it must stop being the current one before the
  // fixture is destroyed.
  void TearDown() override { Tweener::setCurrent(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      tweener.tick(1.0 / 60);
  }
  // The getter has to be read when the leg begins, not when it is built. In shake() the legs are
  // all built while x is 0, yet the second runs from 1.
  Tween toX(float to, float seconds) {
    return tween::to(
               nullptr, [this] { return x; }, [this](float v) { x = v; }, to, seconds)
        .ease(Ease::Linear);
  }
  Tween toY(float to, float seconds) {
    return tween::to(
               nullptr, [this] { return y; }, [this](float v) { y = v; }, to, seconds)
        .ease(Ease::Linear);
  }
  // The three legs of a shake: out, to the other side, back home.
  Timeline shake() {
    auto t = tween::timeline();
    t.append(toX(1, 0.5f)).append(toX(-1, 0.5f)).append(toX(0, 0.5f));
    return t;
  }
};

}  // namespace

TEST_F(TimelineTest, ChainsTakeEachStartWhereTheLastLegEnded) {
  std::vector<std::string> log;
  Timeline t = shake();
  t.onComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(t.length(), 1.5f);
  frames(15);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  // Now at 0.75 s, in the middle of the second leg.
  frames(30);
  EXPECT_NEAR(x, 0, 1e-4f);  // halfway from 1 to -1
  frames(45);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  EXPECT_EQ(tweener.count(), 0u);
}

TEST_F(TimelineTest, AnEasingBendsTheWholeChain) {
  Timeline t = tween::timeline();
  // Half of the 1 s chain eases to 0.5 * 0.5 = 0.25 s, which is halfway through the first leg, so
  // x is 0.5.
  t.append(toX(1, 0.5f)).append(toX(2, 0.5f)).ease(Ease::InQuad);
  frames(30);  // half the time, a quarter of the way
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  frames(30);
  EXPECT_EQ(x, 2);
}

TEST_F(TimelineTest, JoinInsertAndCallbacksKeepTheirTimes) {
  std::vector<std::string> log;
  Timeline t = tween::timeline();
  // join() starts y together with the x tween before it, and appendCallback() lands at the end so
  // far, 0.5 s. The inserted entries give their own times and are added out of order, but must
  // fire by time.
  t.append(toX(1, 0.5f))
      .join(toY(1, 0.25f))
      .appendCallback([&] { log.push_back("after x"); })
      .insert(1, toY(3, 0.5f).onComplete([&] { log.push_back("y again"); }))
      .insertCallback(0, [&] { log.push_back("start"); })
      .insertCallback(0.75f, [&] { log.push_back("middle"); });
  frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  frames(14);
  EXPECT_EQ(y, 1);  // ended with the first quarter second
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "after x", "middle"}));
  EXPECT_EQ(y, 1);  // the second y tween takes its start at 1 s
  frames(45);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(log.back(), "y again");
  EXPECT_TRUE(t.completed());
}

TEST_F(TimelineTest, LoopsReplayFromTheStartOrBackAndForth) {
  Timeline restart = shake().loops(2);
  // One pass takes 90 frames; 15 more are 0.25 s into the second, half of the first leg.
  frames(90 + 15);
  EXPECT_NEAR(x, 0.5f, 1e-3f);  // the first leg again, from the first leg's start
  frames(75);
  EXPECT_TRUE(restart.completed());
  EXPECT_EQ(x, 0);

  x = 0;
  Timeline yoyo = tween::timeline();
  yoyo.append(toX(1, 0.5f)).append(toY(2, 0.5f)).loops(3, LoopType::yoyo);
  // At 1.75 s the second pass has run back for 0.75 s and stands at 0.25 s of the timeline. That
  // is before y's leg began and halfway through x's.
  frames(60 + 45);  // running back: y is home, x halfway back
  EXPECT_EQ(y, 0);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  frames(75);
  EXPECT_TRUE(yoyo.completed());
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
}

TEST_F(TimelineTest, KilledCompleteLandsEveryEntry) {
  int completions = 0;
  Timeline t = shake();
  t.append(toY(5, 1).onComplete([&] { ++completions; }));
  frames(10);
  // Only the first leg has begun. The rest must still be finished in order, so that the last x leg
  // leaves 0 and y's completion is called once.
  t.kill(true);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TimelineTest, NestsAndAnEmptyOneEndsAtOnce) {
  bool empty = false;
  // No handle is kept, so the tweener itself must keep the timeline until its first tick ends it.
  tween::timeline().onComplete([&] { empty = true; });
  Timeline outer = tween::timeline();
  outer.append(toY(1, 0.5f)).append(shake());
  frames(1);
  EXPECT_TRUE(empty);
  // At 1.25 s the nested shake, which began at 0.5 s, is 0.75 s in and crosses 0. The whole lasts
  // 0.5 + 1.5 = 2 s, or 120 frames.
  frames(29 + 45);
  EXPECT_EQ(y, 1);
  EXPECT_NEAR(x, 0, 1e-4f);
  frames(45);
  EXPECT_TRUE(outer.completed());
}
