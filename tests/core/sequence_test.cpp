/*
 * Checks when the scheduler runs a coroutine and when it lets it go. Coroutines append a line at
 * each point they reach, and the tests step a scheduler by hand and compare the lines, so both
 * order and frame are checked. Starting a sequence runs it at once to its first wait; after that
 * it moves on only as frames are stepped.
 */
#include "core/sequence.h"

#include "core/error.h"
#include "core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hf;

namespace {

// The coroutines write through this object, so it has to live for as long as they may be resumed.
struct Recorder {
  std::vector<std::string> lines;
  Sequence child(int frames) {
    lines.push_back("child start");
    for (int i = 0; i < frames; ++i)
      co_await nextFrame();
    lines.push_back("child end");
  }
  Sequence parent(int childFrames) {
    lines.push_back("parent start");
    co_await child(childFrames);
    lines.push_back("parent after child");
    // A wait of zero seconds still gives up the current frame, unlike a child that ends without
    // waiting.
    co_await waitSeconds(0);
    lines.push_back("parent end");
  }
  Sequence timed(double seconds) {
    co_await waitSeconds(seconds);
    lines.push_back("timed");
  }
  Sequence selfStopping(SequenceScheduler& s, std::uint64_t owner) {
    // Stopping does not unwind the coroutine on the spot. It runs on to the co_await, and nothing
    // resumes it from there.
    s.stopOwner(owner);
    lines.push_back("runs on to its next wait");
    co_await nextFrame();
    lines.push_back("never");
  }
};

void frames(SequenceScheduler& s, int n, double dt = 1.0 / 60) {
  for (int i = 0; i < n; ++i) {
    s.beginFrame();
    s.tick(dt);
  }
}

}  // namespace

TEST(Sequence, RunsAtOnceUpToTheFirstWaitAndChildrenThatEndAtOnceCostNoFrame) {
  SequenceScheduler s;
  Recorder r;
  s.start(r.parent(0), 1, "test");
  EXPECT_EQ(r.lines, (std::vector<std::string>{"parent start", "child start", "child end",
                                               "parent after child"}));
  frames(s, 1);
  EXPECT_EQ(r.lines.back(), "parent end");
  EXPECT_EQ(s.count(), 0u);
}

TEST(Sequence, ParentGoesOnInTheFrameItsChildEnds) {
  SequenceScheduler s;
  Recorder r;
  s.start(r.parent(2), 1, "test");
  frames(s, 1);
  EXPECT_EQ(r.lines.back(), "child start");
  frames(s, 1);
  EXPECT_EQ(r.lines.back(), "parent after child");
}

TEST(Sequence, SecondsWaitResumesAtTheFirstFrameWhenTheyHavePassed) {
  SequenceScheduler s;
  Recorder r;
  s.start(r.timed(0.5), 1, "test");
  // 29 frames of 1/60 s come to about 0.483 s, short of the half second; the thirtieth reaches it.
  frames(s, 29);
  EXPECT_TRUE(r.lines.empty());
  frames(s, 1);
  EXPECT_EQ(r.lines, std::vector<std::string>{"timed"});
}

TEST(Sequence, StoppedFromInsideRunsOnToItsNextWait) {
  SequenceScheduler s;
  Recorder r;
  auto h = s.start(r.selfStopping(s, 7), 7, "test");
  EXPECT_FALSE(h.running());
  frames(s, 3);
  EXPECT_EQ(r.lines, std::vector<std::string>{"runs on to its next wait"});
}

TEST(Sequence, AnErrorEndsOnlyThatSequence) {
  SequenceScheduler s;
  struct Thrower {
    Sequence run() {
      co_await nextFrame();
      throw ScriptError("boom");
    }
  } t;
  Recorder r;
  // The error is expected, so it is kept off the terminal until the frames have run; it is still
  // counted.
  hf::log::setTerminalErrors(false);
  auto before = hf::log::errorCount();
  s.start(t.run(), 1, "thrower");
  // 0.05 s is three frames, so this sequence is still waiting when the other throws in the first
  // and has time to finish within the five.
  s.start(r.timed(0.05), 2, "other");
  frames(s, 5);
  hf::log::setTerminalErrors(true);
  EXPECT_EQ(hf::log::errorCount(), before + 1);
  EXPECT_EQ(r.lines, std::vector<std::string>{"timed"});
}
