/*
 * Encodes one short clip for the whole suite and plays it back through VideoPlayback. The frames
 * differ in their red level, so a test can tell from the decoded pixels which frame is shown and
 * compare that with what the player reports. Time moves by explicit update() calls, usually
 * through run(), so the results don't depend on the real clock. The tests share the clip file, but
 * each makes its own player.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/log.h"
#include "media/video_playback.h"
#include "media/video_writer.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

// Portrait, and 90 * 4 bytes a row is no multiple of the scaler's vector width.
constexpr int kWidth = 90, kHeight = 160, kFrames = 12, kRate = 30;
// Half a frame period at 30 frames a second, so a new frame falls due on every second step.
constexpr double kStep = 1.0 / 60;

// Frame i: a dark band over the top quarter, then a colour that tells the frame.
std::uint8_t redOf(int frame) {
  // The last frame, 11, gets 20 + 198 = 218. The formula fits a byte up to frame 13 (254); a
  // longer clip would wrap round and make frames look alike.
  return static_cast<std::uint8_t>(20 + 18 * frame);
}

std::vector<std::uint8_t> picture(int frame) {
  std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &rgba[(std::size_t(y) * kWidth + x) * 4];
      const bool band = y < kHeight / 4;
      p[0] = band ? 16 : redOf(frame);
      p[1] = band ? 16 : 200;
      p[2] = band ? 16 : 60;
      p[3] = 255;
    }
  }
  return rgba;
}

struct Pixel {
  int r, g, b, a;
};
// The index is unchecked, so the player must already hold a picture and the point must lie inside
// it.
Pixel at(const VideoPlayback& v, int x, int y) {
  const std::uint8_t* p = &v.pixels()[(std::size_t(y) * v.width() + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Which frame of picture() is shown, from the red of the lower part; -1 if none fits.
int shownFrame(const VideoPlayback& v) {
  Pixel p = at(v, kWidth / 2, kHeight * 3 / 4);
  for (int i = 0; i < kFrames; ++i) {
    // Neighbouring frames are 18 apart, so a tolerance of 6 absorbs coding loss without overlap:
    // frame 1 matches 32 to 44, frame 2 matches 50 to 62.
    if (std::abs(p.r - redOf(i)) <= 6) return i;
  }
  return -1;
}

class Video : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("halfturn-video-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    file_ = (dir_ / "clip.mp4").string();
    auto writer = VideoWriter::open(file_, {kWidth, kHeight, kRate, 18});
    ASSERT_NE(writer, nullptr);
    for (int i = 0; i < kFrames; ++i)
      ASSERT_TRUE(writer->write(picture(i).data()));
    // The clip has to be finished before a test opens it.
    ASSERT_TRUE(writer->finish());
    EXPECT_EQ(writer->framesWritten(), kFrames);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Steps a playing video for some seconds or until it stops, noting each frame as it is shown.
  std::vector<int> run(VideoPlayback& v, double seconds) {
    std::vector<int> shown;
    // The frame already on screen is not noted, which is why the expected lists begin at frame 1
    // after play().
    std::uint64_t seen = v.frameSerial();
    // Adding a half rounds to the nearest step, so 0.1 s gives 6 steps even if the quotient comes
    // out just below 6.
    const int steps = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < steps && v.isPlaying(); ++i) {
      v.update(kStep);
      if (v.frameSerial() != seen) {
        seen = v.frameSerial();
        shown.push_back(shownFrame(v));
        EXPECT_EQ(shown.back(), v.frame() % kFrames) << "the picture is the frame it says";
      }
    }
    return shown;
  }

  static fs::path dir_;
  static std::string file_;
};
fs::path Video::dir_;
std::string Video::file_;

// The end is exclusive: upTo(4, 1) is 1, 2, 3.
std::vector<int> upTo(int n, int from = 0) {
  std::vector<int> v;
  for (int i = from; i < n; ++i)
    v.push_back(i);
  return v;
}

}  // namespace

TEST_F(Video, PreparesToTheFirstFrameAtItsSize) {
  VideoPlayback v;
  EXPECT_FALSE(v.isPrepared());
  EXPECT_TRUE(v.pixels().empty());
  v.setUrl(file_);
  ASSERT_TRUE(v.prepare());
  EXPECT_TRUE(v.isPrepared());
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(v.width(), kWidth);
  EXPECT_EQ(v.height(), kHeight);
  EXPECT_EQ(v.frameCount(), kFrames);
  EXPECT_DOUBLE_EQ(v.frameRate(), kRate);
  EXPECT_NEAR(v.length(), double(kFrames) / kRate, 0.01);
  ASSERT_EQ(v.pixels().size(), std::size_t(kWidth) * kHeight * 4);
  EXPECT_EQ(v.frame(), 0);
  EXPECT_EQ(v.frameSerial(), 1u);

  // Rows run top to bottom, and the channels are in RGBA order.
  Pixel band = at(v, kWidth - 1, 2), body = at(v, kWidth - 1, kHeight - 3);
  // The band was written as 16 and the body as 200, so a limit of 40 allows for coding loss and
  // still tells them apart.
  EXPECT_LT(band.g, 40);
  EXPECT_NEAR(body.r, redOf(0), 6);
  EXPECT_NEAR(body.g, 200, 6);
  EXPECT_NEAR(body.b, 60, 6);
  EXPECT_EQ(body.a, 255);
}

TEST_F(Video, PlaysEveryFrameInOrderThenEndsOnceAndPlaysAgainFromTheStart) {
  VideoPlayback v;
  v.setUrl(file_);
  int ends = 0;
  v.addEndHandler([&] { ++ends; });
  v.play();
  EXPECT_TRUE(v.isPlaying()) << "playing as soon as it is started";
  EXPECT_EQ(shownFrame(v), 0);

  EXPECT_EQ(run(v, 2.0), upTo(kFrames, 1)) << "frames after the first, each once, in order";
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(v.time(), double(kFrames) / kRate, kStep);
  // The first picture counts as 1 and the run adds the other 11.
  EXPECT_EQ(v.frameSerial(), std::uint64_t(kFrames));

  v.play();
  EXPECT_TRUE(v.isPlaying());
  EXPECT_EQ(shownFrame(v), 0);
  EXPECT_EQ(run(v, 0.1), upTo(4, 1)) << "frame 3 is due at 0.1 s";
}

TEST_F(Video, PauseHoldsTheFrameAndPlayContinuesFromIt) {
  VideoPlayback v;
  v.setUrl(file_);
  v.play();
  // Nine steps, which ends between two frame changes: frame 4 came at 0.133 s and frame 5 is due
  // at 0.167 s.
  run(v, 0.15);
  const long long frame = v.frame();
  const double time = v.time();
  v.pause();
  EXPECT_FALSE(v.isPlaying());
  EXPECT_TRUE(v.isPaused());
  for (int i = 0; i < 30; ++i)
    v.update(kStep);
  EXPECT_EQ(v.frame(), frame);
  EXPECT_DOUBLE_EQ(v.time(), time);
  v.play();
  // Starting one past the held frame proves that it is neither shown as new again nor skipped
  // over.
  EXPECT_EQ(run(v, 2.0), upTo(kFrames, int(frame) + 1));
}

TEST_F(Video, LoopsEndlesslyCallingTheEndHandlersAtEachPass) {
  VideoPlayback v;
  v.setUrl(file_);
  v.setLoop(true);
  std::vector<int> calls;
  v.addEndHandler([&] { calls.push_back(1); });
  v.addEndHandler([&] { calls.push_back(2); });
  v.play();
  const double pass = double(kFrames) / kRate;
  // A pass lasts 0.4 s, so 0.85 s covers the ends at 0.4 and 0.8 and stops early in the third
  // pass.
  std::vector<int> shown = run(v, 2 * pass + 0.05);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
  std::vector<int> expected = upTo(kFrames, 1);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kFrames; ++i)
      expected.push_back(i);
  }
  // The list is built longer than needed and cut to what was seen, so this checks the order of the
  // frames, not how many there were.
  expected.resize(shown.size());
  EXPECT_EQ(shown, expected);

  // Clearing the loop lets the third pass run out. Its end calls both handlers once more, taking
  // the calls from 4 to 6.
  v.setLoop(false);
  run(v, 2.0);
  EXPECT_FALSE(v.isPlaying());
  EXPECT_EQ(calls.size(), 6u);
}

TEST_F(Video, TheSameAddressDoesNotRestartAndAnotherStopsIt) {
  VideoPlayback v;
  v.setUrl(file_);
  v.play();
  run(v, 0.2);
  const long long frame = v.frame();
  ASSERT_GT(frame, 2);
  v.setUrl(file_);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_EQ(v.frame(), frame);

  int warnings = 0;
  // The listener holds a reference to the local counter, so it has to be removed before the test
  // returns.
  log::setListener(
      [&](log::Level level, std::string_view) { warnings += level == log::Level::warning; });
  v.setUrl((dir_ / "absent.mp4").string());
  EXPECT_FALSE(v.isPlaying());
  EXPECT_FALSE(v.isPrepared());
  // Both prepare() and play() meet the missing file, yet the count below allows a single warning.
  EXPECT_FALSE(v.prepare());
  v.play();
  EXPECT_FALSE(v.isPlaying()) << "a missing file plays nothing";
  log::setListener({});
  EXPECT_EQ(warnings, 1) << "said once for the address";
}

TEST_F(Video, AnEndHandlerMayStopTheVideo) {
  VideoPlayback v;
  v.setUrl(file_);
  // The handler stops the player from inside the player's own update(), so update() must cope with
  // being unprepared once its handlers return. The later play() has to prepare again from frame 0.
  v.addEndHandler([&] { v.stop(); });
  v.play();
  run(v, 2.0);
  EXPECT_FALSE(v.isPrepared());
  v.play();
  EXPECT_TRUE(v.isPlaying());
  EXPECT_EQ(v.frame(), 0);
}
