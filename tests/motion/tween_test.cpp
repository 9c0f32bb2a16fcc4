/*
 * Runs tweens on a Tweener owned by the fixture and checks the values they write, their callbacks
 * and what their handles report. A test makes tweens through free functions that find the tweener
 * set as current, then steps it by hand, so time moves only when a test calls for it. Expected
 * values follow from frame counts: 30 frames of 1/60 s are half a second. The last test steps a
 * sequence scheduler ahead of the tweener, because the order of the two decides in which frame a
 * waiting sequence goes on.
 */
#include "motion/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/sequence.h"

using namespace hf;

namespace {

// The usual target. The tests pass its address along with accessors that refer to it, so a tween
// has to stop using them once the Thing is gone.
struct Thing : Tracked {
  float x = 0;
};

// Each test runs its own tweener, stepped at 60 frames a second.
struct TweenTest : ::testing::Test {
  Tweener tweener;
  // tween::to takes no tweener, so one must be current before a test makes its first tween. The
  // error count is zeroed because the tests compare it with fixed numbers.
  void SetUp() override {
    Tweener::setCurrent(&tweener);
    log::resetErrorCount();
  }
  // The tweener is a member of the fixture and dies with it, so the global pointer must not
  // outlast the test.
  void TearDown() override { Tweener::setCurrent(nullptr); }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      tweener.tick(dt);
  }
  static Tween tweenX(Thing& t, float to, float seconds) {
    return tween::to(&t, [&t] { return t.x; }, [&t](float v) { t.x = v; }, to, seconds);
  }
};

}  // namespace

TEST_F(TweenTest, LandsExactlyWhateverTheStepsAndEasing) {
  // These easings overshoot or, like the curve, stop short: 0.98 of the way from 0.3 to 1.7 is
  // 1.672. Landing on 1.7 exactly therefore needs the end value itself written at completion.
  for (Easing e : {Easing(Ease::OutBack), Easing(Ease::InOutElastic), Easing(Ease::Linear),
                   Easing(Curve({{0, 0, 0, 0}, {0.7f, 0.93f}, {1, 0.98f}}))}) {
    Thing t;
    t.x = 0.3f;
    bool done = false;
    tweenX(t, 1.7f, 0.35f).ease(e).onComplete([&] { done = true; });
    // 18 steps of 1/53 s make 0.340 s, just short of 0.35; the 19th makes 0.358 and passes the end
    // between two steps.
    frames(18, 1.0 / 53);
    EXPECT_FALSE(done);
    frames(1, 1.0 / 53);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.x, 1.7f);
  }
  Color c(0.1f, 0.2f, 0.3f, 0.4f);
  // With a null target the tween is bound to no object's life, so c has to outlive it.
  tween::to(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color(0.7f, 0.11f, 0.9f, 1), 0.3f);
  frames(40, 0.0137);
  EXPECT_EQ(c, Color(0.7f, 0.11f, 0.9f, 1));
}

TEST_F(TweenTest, TakesItsStartValueAtItsFirstUpdateAfterTheDelay) {
  Thing t;
  t.x = 0;
  Tween a = tweenX(t, 10, 1).ease(Ease::Linear);
  t.x = 6;  // moved after the tween was made, before its first update
  frames(30);
  // Half of the way from 6 to 10. A start value read when the tween was made would give 5.
  EXPECT_NEAR(t.x, 8, 1e-4f);

  Thing u;
  Tween b = tweenX(u, 10, 1).ease(Ease::Linear).delay(0.5f);
  frames(15);
  u.x = 4;  // still in the delay: the tween has not read it yet
  frames(15);
  EXPECT_EQ(u.x, 4);
  frames(30);
  // The delay took the first 30 frames; the next 30 are half of the second from 4 to 10, which
  // gives 7.
  EXPECT_NEAR(u.x, 7, 1e-4f);
}

TEST_F(TweenTest, UpdatesAndCompletesInTheOrderMade) {
  std::vector<std::string> log;
  Thing a, b, c;
  // c is shorter but made last; a and b end in the same frame.
  for (auto [thing, name, seconds] :
       {std::tuple{&a, "a", 0.5f}, {&b, "b", 0.5f}, {&c, "c", 0.2f}}) {
    tweenX(*thing, 1, seconds)
        .onUpdate([&log, n = std::string(name)] { log.push_back("update " + n); })
        .onComplete([&log, n = std::string(name)] { log.push_back("complete " + n); });
  }
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"update a", "update b", "update c"}));
  log.clear();
  // Frame 30 ends a and b, while c has ended at about frame 12.
  frames(29);
  std::vector<std::string> ends;
  for (auto& l : log)
    if (l.starts_with("complete")) ends.push_back(l);
  EXPECT_EQ(ends, (std::vector<std::string>{"complete c", "complete a", "complete b"}));
  EXPECT_EQ(log.back(), "complete b");
  // With "update b" next to last, a completed before b was updated: a tween's update and
  // completion run together, not in two passes over all tweens.
  EXPECT_EQ(log[log.size() - 2], "update b");
}

TEST_F(TweenTest, KillingAndMakingInsideACompletionIsSafe) {
  Thing a, b, d;
  Tween later;
  Tween made;
  std::vector<std::string> log;
  Tween first = tweenX(a, 1, 0.1f);
  later = tweenX(b, 1, 0.1f).onComplete([&] { log.push_back("b completed"); });
  // Attached only now because it uses later and made, which it captures by reference and which
  // must be set before it runs.
  first.onComplete([&] {
    log.push_back("a completed");
    first.kill();  // itself: nothing more happens
    later.kill();  // one after it in this very pass
    made = tweenX(d, 5, 0.1f).onComplete([&] { log.push_back("d completed"); });
    EXPECT_TRUE(made.active());
  });
  frames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"a completed"}));
  EXPECT_FALSE(later.active());
  // b was due to end in this same frame, but the kill came before its turn, so it keeps the value
  // of the frame before.
  EXPECT_LT(b.x, 1);
  EXPECT_EQ(d.x, 0);  // made in the pass: first moves in the next frame
  frames(1);
  EXPECT_GT(d.x, 0);
  frames(6);
  EXPECT_EQ(log.back(), "d completed");
  EXPECT_EQ(d.x, 5);
  EXPECT_EQ(tweener.count(), 0u);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  Thing a, b;
  int completions = 0;
  Tween ta = tweenX(a, 3, 1).onComplete([&] { ++completions; });
  Tween tb = tweenX(b, 3, 1).onComplete([&] { ++completions; }).delay(5);
  frames(10);
  float reached = a.x;
  ta.kill();
  frames(60);
  // A plain kill leaves the value where it was and calls no completion.
  EXPECT_EQ(a.x, reached);
  EXPECT_EQ(completions, 0);
  tb.kill(true);  // in its delay: it still lands
  EXPECT_EQ(b.x, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(tb.completed());
  // The handle is used again after its tween has ended; this must not count a second completion.
  tb.kill(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    int loops;
    LoopType type;
    // An even number of yoyo loops ends back at the start value, an odd number at the target.
    float end;
  } cases[] = {{3, LoopType::yoyo, 1}, {2, LoopType::yoyo, 0}, {3, LoopType::restart, 1}};
  for (const Case& c : cases) {
    Thing t;
    int steps = 0;
    Tween tw = tweenX(t, 1, 0.5f).loops(c.loops, c.type).onStepComplete([&] { ++steps; });
    frames(45);  // in the middle of the second loop
    // Half-way through a loop reads 0.75, not 0.5, as the ease used when none is named slows
    // towards its end. A yoyo passes the same value on its way back.
    EXPECT_NEAR(t.x, c.type == LoopType::yoyo ? 0.75f : 0.75f, 0.02f);
    frames(45 + (c.loops - 2) * 30);
    EXPECT_TRUE(tw.completed());
    EXPECT_EQ(t.x, c.end);
    EXPECT_EQ(steps, c.loops);
  }
  // A yoyo runs its way back as the mirror of the way out.
  Thing u;
  // InQuad tells a mirror from a fresh ease: half-way out is 0.25, and half-way back is 0.25
  // again, where easing anew from 1 to 0 would give 0.75.
  tweenX(u, 1, 0.5f).loops(2, LoopType::yoyo).ease(Ease::InQuad);
  frames(15);
  float out = u.x;
  frames(30);
  EXPECT_NEAR(u.x, out, 1e-5f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  auto t = std::make_unique<Thing>();
  Thing* raw = t.get();
  int setter = 0, completions = 0;
  // Both accessors hold the raw pointer, so calling either after the reset would touch freed
  // memory; the setter count shows that no call is made.
  Tween tw = tween::to(
                 raw, [raw] { return raw->x; },
                 [raw, &setter](float v) {
                   raw->x = v;
                   ++setter;
                 },
                 1, 0.5f)
                 .onComplete([&] { ++completions; });
  frames(3);
  t.reset();
  int before = setter;
  frames(60);
  EXPECT_EQ(setter, before);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tw.active());
  EXPECT_EQ(log::errorCount(), 0u);
  EXPECT_EQ(tweener.count(), 0u);
}

TEST_F(TweenTest, AFaultEndsOnlyThatTween) {
  log::setTerminalErrors(false);
  Thing ok;
  // A throwing setter ends its tween without completing it.
  Tween bad = tween::value(0, 1, 0.5f, [](float) { throw ScriptError("setter"); });
  Tween good = tweenX(ok, 1, 0.5f).onUpdate([] { throw ScriptError("callback"); });
  frames(40);
  log::setTerminalErrors(true);
  EXPECT_FALSE(bad.active());
  EXPECT_FALSE(bad.completed());
  EXPECT_TRUE(good.completed());  // a throwing callback ends the callback, not the tween
  EXPECT_EQ(ok.x, 1);
  // A lower bound, since the update callback may throw in more than one frame.
  EXPECT_GE(log::errorCount(), 2u);
}

TEST_F(TweenTest, UnscaledTweensRunThroughAPause) {
  Thing a, b;
  tweenX(a, 1, 0.5f);
  tweenX(b, 1, 0.5f).unscaled();
  // The first argument is scaled time, held at 0 as in a pause; the second is real time, 40 frames
  // or 0.67 s.
  for (int i = 0; i < 40; ++i)
    tweener.tick(0, 1.0 / 60);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(b.x, 1);
}

TEST_F(TweenTest, KillTweensOfATarget) {
  Thing a, b;
  tweenX(a, 1, 1);
  tweenX(a, 1, 1).delay(1);
  Tween other = tweenX(b, 1, 1);
  frames(1);
  // The tween still in its delay is counted and killed too.
  EXPECT_EQ(tweener.killTweensOf(a), 2);
  EXPECT_TRUE(other.active());
  EXPECT_EQ(tweener.count(), 1u);
}

namespace {
// The sequence writes to lines through this, so a Waiter must outlive the sequence it started.
struct Waiter {
  std::vector<std::string> lines;
  Sequence waitFor(Tween t) {
    lines.push_back("waiting");
    co_await t;
    lines.push_back("done");
  }
};
}  // namespace

TEST_F(TweenTest, ASequenceAwaitsATween) {
  SequenceScheduler scheduler;
  Thing t;
  Tween tw = tweenX(t, 1, 0.1f);
  Waiter w;
  scheduler.start(w.waitFor(tw), 1, "waiter");
  // The frame loop's order: sequences, then tweens.
  int frame = 0;
  // Six tweener passes cover the 0.1 s. The seventh round resumes the sequence, skips the tweener
  // and still counts, hence 7.
  for (; frame < 20 && w.lines.size() < 2; ++frame) {
    scheduler.beginFrame();
    scheduler.tick(1.0 / 60);
    if (w.lines.size() < 2) tweener.tick(1.0 / 60);
  }
  EXPECT_EQ(w.lines.back(), "done");
  EXPECT_EQ(frame, 7);  // completed in the tween pass of frame 6, resumed in frame 7
  // An awaited tween that is already over, or killed, does not hold the sequence.
  Waiter again;
  scheduler.start(again.waitFor(tw), 1, "waiter");
  // Checked with no tick in between: start itself runs the sequence through a wait that is already
  // over.
  EXPECT_EQ(again.lines.back(), "done");
  Tween killed = tweenX(t, 0, 1);
  Waiter third;
  scheduler.start(third.waitFor(killed), 1, "waiter");
  // Killed while the sequence is waiting on it; the next scheduler tick must let the sequence go
  // on.
  killed.kill();
  scheduler.beginFrame();
  scheduler.tick(1.0 / 60);
  EXPECT_EQ(third.lines.back(), "done");
}
