/*
 * Plays generated clips through AudioChannel and AudioSystem and checks them either by asking the
 * channel for its state or by comparing the samples of a recorded output file. A test opens the
 * system, makes clips through it, tells a channel what to do and calls update(), which passes the
 * channel's wishes on to the mixer. The mixer runs in real time, so the tests sleep for longer
 * than the sound they wait for. Reading a recording closes the system, so further playing needs
 * another open().
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "media/audio_channel.h"
#include "media/audio_system.h"
#include "media_fixture.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

// Frames per second: a clip of kRate / 10 frames lasts 0.1 s.
constexpr int kRate = test::kAudioRate;
using test::Samples;
using test::writeWav;

Samples constant(int frames, std::int16_t value) {
  return test::constantSamples(frames, value);
}

// Every sample differs from its neighbours and none is 0, so a recording shows any skip, repeat
// or change of volume. Even values halve exactly at volume 0.5.
Samples ramp(int frames) {
  Samples s;
  for (int i = 0; i < frames; ++i) {
    // Runs from 1000 to 1000 + 2 * 9999 = 20998, which fits 16 bits, then starts again at 1000.
    auto v = static_cast<std::int16_t>(1000 + 2 * (i % 10000));
    // Left and right get the same value, so a Samples holds two entries for each frame.
    s.push_back(v);
    s.push_back(v);
  }
  return s;
}

void sleepSeconds(double s) {
  std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

// Gives a test its own resource folder and gathers warnings. The system is not created in SetUp,
// so a test can still change streamFrom_ before it calls open().
class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("halfturn-audio-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name of a parameterised test contains a slash, so dir_ may be nested more than one
    // folder deep; the parents are created as well.
    fs::create_directories(dir_ / "Audio/UI");
    log::setListener([this](log::Level level, std::string_view text) {
      if (level == log::Level::warning) warnings_.emplace_back(text);
    });
  }
  void TearDown() override {
    // Goes first, because the listener refers to this fixture or to a test's own locals and must
    // not be called once they are gone.
    log::setListener({});
    // Closed before the folder is removed, as a streamed clip or a recording may have a file open
    // there.
    system_.reset();
    fs::remove_all(dir_);
  }

  // The new system is built before the assignment destroys an old one. Tests that open in a loop
  // therefore reset system_ at the end of each round, directly or through recording().
  AudioSystem& open(std::string record = {}) {
    AudioSettings s;
    s.resources = dir_;
    s.streamFromBytes = streamFrom_;
    s.recordPath = std::move(record);
    system_ = std::make_unique<AudioSystem>(s);
    return *system_;
  }
  // Needs open() first, since it goes through system_. The file gets the .wav ending, but the clip
  // is asked for without it.
  std::shared_ptr<const AudioClip> clipOf(const std::string& name, const Samples& samples) {
    writeWav(dir_ / (name + ".wav"), samples);
    return system_->clip(name);
  }
  // Closes the output and gives back the recording's samples.
  Samples recording() {
    system_.reset();
    std::ifstream in(dir_ / "out.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Two bytes make one sample; an empty or unreadable file gives an empty result.
    Samples s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
  }
  std::string recordPath() const { return (dir_ / "out.raw").string(); }

  fs::path dir_;
  std::size_t streamFrom_ = SIZE_MAX;  // files from this size on stream
  std::unique_ptr<AudioSystem> system_;
  std::vector<std::string> warnings_;
};

// Drops the silence before, between and after sounds, so a recording can be compared with a clip
// whatever the mixer's delay. This relies on clips without zeros: a ramp at volume 0.5 still
// starts at 500.
Samples nonZero(const Samples& s) {
  Samples out;
  for (auto v : s) {
    if (v != 0) out.push_back(v);
  }
  return out;
}

// The cases that must hold for decoded clips and for streamed ones alike.
class AudioKinds : public Audio, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Audio::SetUp();
    // With 0 every file reaches the streaming size; with SIZE_MAX none of the test files does.
    streamFrom_ = GetParam() ? 0 : SIZE_MAX;
  }
};

}  // namespace

// The names end in Decoded or Streamed in place of an index, so a failure tells which kind of clip
// broke.
INSTANTIATE_TEST_SUITE_P(Clips, AudioKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Streamed" : "Decoded"; });

TEST_F(Audio, WithoutADeviceFallsBackToTheDummyDriverAndSaysSoOnce) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because the setenv calls below may invalidate the pointer that getenv returned.
  const std::string earlier = before ? before : "";
  struct Case {
    const char* driver;  // what the environment asks for
    std::string record;  // a recording path, or none
    int warnings;
  } cases[] = {
      {"no-such-driver", "", 0},
      {"dummy", "", 0},
      {"dummy", "/nonexistent-folder/out.raw", 1},  // the recording cannot be written
  };
  for (const Case& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    std::vector<std::string> infos;
    warnings_.clear();
    // Takes the place of the fixture's listener so that info messages are counted too; infos is
    // new in each round.
    log::setListener([&](log::Level level, std::string_view text) {
      if (level == log::Level::info) infos.emplace_back(text);
      if (level == log::Level::warning) warnings_.emplace_back(text);
    });
    open(c.record);
    EXPECT_EQ(system_->driver(), "dummy") << c.driver;
    EXPECT_FALSE(system_->audible());
    AudioChannel channel;
    channel.play(clipOf("tone", constant(kRate / 10, 100)));
    system_->update();
    EXPECT_TRUE(channel.isPlaying()) << "the game runs the same, silently";
    // One message is expected even where the dummy driver was asked for by name.
    EXPECT_EQ(infos.size(), 1u) << c.driver;
    EXPECT_EQ(int(warnings_.size()), c.warnings) << c.record;
    // Closed while infos still exists, as the listener writes to it.
    system_.reset();
  }
  // A variable that was not set is removed again, which differs from setting it to an empty
  // string.
  before ? setenv("SDL_AUDIODRIVER", earlier.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

TEST_F(Audio, ClipsResolveByResourcePathAndAMissingOneIsNullAndWarnedOnce) {
  open();
  ASSERT_TRUE(system_->open());
  writeWav(dir_ / "Audio/UI/ui_popup.wav", constant(kRate / 10, 500));
  // From the source tree, wherever the test runs: __FILE__ is relative to the build folder.
  fs::copy_file(fs::path(HALFTURN_SOURCE_RESOURCES).parent_path() / "tests/media/data/tone.ogg",
                dir_ / "Audio/UI/tone.ogg");

  struct Case {
    std::string path;
    double seconds;  // < 0: missing
  };
  const Case cases[] = {
      {"Audio/UI/ui_popup", 0.1},
      {"Audio/UI/ui_popup.wav", 0.1},
      {(dir_ / "Audio/UI/ui_popup").string(), 0.1},
      {"Audio/UI/tone", 0.3},  // mono 22050 Hz, converted to the mixer's format
      {"Audio/UI/absent", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    auto clip = system_->clip(c.path);
    if (c.seconds < 0) {
      EXPECT_EQ(clip, nullptr) << c.path;
    } else {
      ASSERT_NE(clip, nullptr) << c.path;
      EXPECT_NEAR(clip->seconds(), c.seconds, 0.005) << c.path;
    }
  }
  // Compares pointers: both spellings must lead to the same clip object, not to two equal ones.
  EXPECT_EQ(system_->clip("Audio/UI/ui_popup"), system_->clip("Audio/UI/ui_popup.wav"));
  system_->clip("Audio/UI/absent");
  // One warning in total for three failed lookups: the absent clip twice and the empty path once.
  EXPECT_EQ(warnings_.size(), 1u);
}

TEST_P(AudioKinds, ChannelPlaysReplacesPausesResumesAndEnds) {
  open();
  auto short1 = clipOf("short1", constant(kRate / 10, 100));
  auto short2 = clipOf("short2", constant(kRate / 10, 200));
  auto longer = clipOf("longer", constant(kRate, 300));
  AudioChannel c;
  EXPECT_FALSE(c.isPlaying());

  c.play(longer);
  EXPECT_TRUE(c.isPlaying()) << "playing as soon as it is told, before the mixer hears of it";
  system_->update();
  EXPECT_TRUE(c.isPlaying());

  c.pause();
  EXPECT_FALSE(c.isPlaying());
  EXPECT_TRUE(c.isPaused());
  system_->update();
  sleepSeconds(0.05);
  EXPECT_FALSE(c.isPlaying()) << "the mixer counts a paused channel as playing; we must not";
  c.resume();
  EXPECT_TRUE(c.isPlaying());
  system_->update();
  EXPECT_TRUE(c.isPlaying());

  c.play(short1);  // replaces the long clip, which would still be playing
  c.play(short2);
  system_->update();
  EXPECT_EQ(c.clip(), short2);
  EXPECT_TRUE(c.isPlaying());
  // Four times the 0.1 s of short2 but well under the 1 s of the long clip, so a channel that had
  // kept the long one would still be playing here.
  sleepSeconds(0.4);
  EXPECT_FALSE(c.isPlaying()) << "a clip that has ended";
  c.resume();
  EXPECT_FALSE(c.isPlaying()) << "resume does not restart an ended clip";

  c.setLoop(true);
  // Without an argument, play() starts the clip the channel already has, here short2.
  c.play();
  system_->update();
  sleepSeconds(0.4);
  EXPECT_TRUE(c.isPlaying()) << "a looping clip plays past its end";
  c.stop();
  EXPECT_FALSE(c.isPlaying());

  c.play(nullptr);
  EXPECT_FALSE(c.isPlaying()) << "a missing clip plays nothing";
}

TEST_P(AudioKinds, PlayAndPauseInOneFrameWaitsForResume) {
  open();
  AudioChannel c;
  c.play(clipOf("tone", constant(kRate / 10, 100)));
  c.pause();
  system_->update();
  // Three times the clip's length: had the mixer started it in spite of the pause, it would have
  // ended by now.
  sleepSeconds(0.3);
  EXPECT_TRUE(c.isPaused());
  c.resume();
  system_->update();
  EXPECT_TRUE(c.isPlaying()) << "started on resume, from the beginning";
}

TEST_P(AudioKinds, ChannelsFallSilentWhenTheSystemCloses) {
  AudioChannel early;
  early.play();  // no system yet: nothing
  EXPECT_FALSE(early.isPlaying());
  open();
  AudioChannel c;
  // At 1 s the clip cannot have run out before the check, so it is the closing of the system that
  // stops it.
  c.play(clipOf("tone", constant(kRate, 100)));
  system_->update();
  system_.reset();
  EXPECT_FALSE(c.isPlaying());
  c.play();  // and no harm after
  EXPECT_FALSE(c.isPlaying());
}

TEST_P(AudioKinds, RecordingHearsVolumeExactly) {
  const struct {
    float volume;
    int divisor;  // 0: silent
  } cases[] = {{0.0f, 0}, {0.5f, 2}, {1.0f, 1}};
  for (const auto& k : cases) {
    open(recordPath());
    // Without the disk driver there would be no file to compare.
    ASSERT_EQ(system_->driver(), "disk");
    const Samples clip = ramp(kRate / 20);
    AudioChannel c;
    c.setVolume(k.volume);
    c.play(clipOf("ramp", clip));
    system_->update();
    sleepSeconds(0.2);
    Samples heard = nonZero(recording());
    if (k.divisor == 0) {
      EXPECT_TRUE(heard.empty()) << "volume 0 is silent";
      continue;
    }
    Samples expected;
    for (auto v : clip)
      expected.push_back(static_cast<std::int16_t>(v / k.divisor));
    EXPECT_EQ(heard, expected) << "volume " << k.volume;
  }
}

TEST_P(AudioKinds, RecordingHearsOnlyTheSecondOfTwoPlaysInAFrame) {
  open(recordPath());
  AudioChannel c;
  // The opposite sign exposes the first clip: alone it shows as 1000, and mixed with the second it
  // cancels to 0, which nonZero drops, leaving too few samples.
  auto second = clipOf("second", constant(kRate / 20, -1000));
  c.play(clipOf("first", constant(kRate / 20, 1000)));
  sleepSeconds(0.05);  // the rest of a long frame
  c.play(second);
  system_->update();
  sleepSeconds(0.2);
  EXPECT_EQ(nonZero(recording()), constant(kRate / 20, -1000));
}

TEST_P(AudioKinds, RecordingOfPauseAndResumeContinuesWhereItPausedAtTheSameVolume) {
  open(recordPath());
  const Samples clip = ramp(kRate / 2);
  AudioChannel c;
  c.setVolume(0.5f);
  c.play(clipOf("ramp", clip));
  system_->update();
  sleepSeconds(0.15);
  c.pause();
  system_->update();
  sleepSeconds(0.2);
  c.setVolume(0.5f);  // written every frame, as a fade does
  c.resume();
  system_->update();
  // About 0.35 s of the 0.5 s clip is left after the pause, so this lets it finish.
  sleepSeconds(0.6);
  const Samples all = recording();

  Samples expected;
  for (auto v : clip)
    expected.push_back(static_cast<std::int16_t>(v / 2));
  EXPECT_EQ(nonZero(all), expected) << "no sample skipped, repeated or at another volume";
  // And the pause was heard as a gap.
  std::size_t run = 0, longest = 0;
  bool begun = false;
  for (auto v : all) {
    if (v == 0) {
      ++run;
      continue;
    }
    // A run of zeros counts when a sound came before it and another follows, which leaves out the
    // silence at both ends: 0 0 5 0 0 0 7 0 gives 3.
    if (begun) longest = std::max(longest, run);
    begun = true;
    run = 0;
  }
  // Both sides of a frame are counted, so 0.1 s is kRate * 2 / 10 entries. That is half the pause,
  // which leaves room for the mixer's delay.
  EXPECT_GT(longest, std::size_t(kRate * 2 / 10)) << "a gap of over 0.1 s inside the sound";
}

TEST_F(Audio, MusicStreamsWhileShortSoundsMixOverIt) {
  // 102400 bytes, between the sizes of the two clips below, so one is streamed and the other
  // decoded.
  streamFrom_ = 100 << 10;
  open(recordPath());
  AudioChannel music, ui;
  music.play(clipOf("music", constant(kRate, 1000)));  // 176 KB: streamed
  ui.play(clipOf("ui", constant(kRate / 10, 2000)));   // 17 KB: decoded
  ASSERT_TRUE(music.clip()->streamed());
  ASSERT_FALSE(ui.clip()->streamed());
  system_->update();
  sleepSeconds(0.3);
  const Samples heard = nonZero(recording());
  // 1000 + 2000: neither clip holds this value, so it appears only where they were mixed.
  EXPECT_NE(std::find(heard.begin(), heard.end(), 3000), heard.end()) << "both at once";
}

TEST_F(Audio, AStreamedClipTakesTheStreamFromAnother) {
  streamFrom_ = 0;
  open();
  AudioChannel first, second;
  // Both clips last 1 s and the test never sleeps, so the first stops because it lost the stream,
  // not because it ended.
  first.play(clipOf("first", constant(kRate, 1000)));
  system_->update();
  second.play(clipOf("second", constant(kRate, 2000)));
  system_->update();
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  first.pause();
  first.resume();
  first.setVolume(0);
  system_->update();
  EXPECT_TRUE(second.isPlaying()) << "the first no longer touches the stream";
  first.stop();
  system_->update();
  EXPECT_TRUE(second.isPlaying());
}
