// The baked music and interface sounds in the game's resources: one clip for every name the game
// plays, each decodable and of the length its use needs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/AudioData.h"
#include "media/audio_system.h"

namespace {

struct Expected {
  std::string path;
  double minSeconds;
  double maxSeconds;
};

TEST(BakedClips, EveryMusicAndInterfaceNameHasAClipOfItsLength) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  hf::AudioSystem audio(hf::AudioSettings{HALFTURN_SOURCE_RESOURCES});
  std::vector<Expected> clips;
  for (int v = 0; v <= int(AudioData::BGM_data::bgm_clear); ++v) {
    const auto bgm = AudioData::BGM_data(v);
    const bool fanfare = bgm == AudioData::BGM_data::bgm_clear;  // once, short; the rest loop
    clips.push_back(
        {"Audio/BGM/" + AudioData::name(bgm), fanfare ? 3.0 : 60.0, fanfare ? 5.5 : 120.0});
  }
  for (int v = 0; v <= int(AudioData::UI_data::ui_viewObject); ++v)
    clips.push_back({"Audio/UI/" + AudioData::name(AudioData::UI_data(v)), 0.05, 1.5});

  for (const auto& c : clips) {
    SCOPED_TRACE(c.path);
    auto clip = audio.clip(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->seconds(), c.minSeconds);
    EXPECT_LE(clip->seconds(), c.maxSeconds);
  }
}

}  // namespace
