// AudioCtrl's fades and mutes on real sources, on a stepped clock with the dummy sound driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "../media/media_fixture.h"
#include "foundation/AudioCtrl.h"
#include "media/audio_system.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace fs = std::filesystem;
using AudioData::BGM_data;
using AudioData::SFX_data;
using AudioData::UI_data;

namespace {

// Builds an AudioCtrl with four real sources over generated clips. Time moves just through
// frames(), so fades can be checked at exact moments without waiting.
class AudioCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("halfturn-audioctrl-" + std::to_string(::getpid()));
    for (const char* clip : {"Audio/BGM/bgm_3", "Audio/UI/ui_popup", "Audio/SFX/sfx_beep"}) {
      hf::test::writeWav(dir / (std::string(clip) + ".wav"),
                         hf::test::constantSamples(44100 * 4, 1000));
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    previousRoot = hf::resourcesRoot();
    hf::setResourcesRoot(dir.string());
    audio = std::make_unique<hf::AudioSystem>(hf::AudioSettings{dir});
    // The instance is static and outlives a test, so it is cleared before a new AudioCtrl is added
    // and again in TearDown.
    AudioCtrl::instance.reset();
    auto* root = hf::Object::create(runtime, "Audio");
    auto source = [&](const char* name) {
      auto* s = hf::Object::create(runtime, name, root)->addComponent<hf::AudioSource>();
      // With this off, a playing source shows that AudioCtrl started it.
      s->setPlayOnAwake(false);
      return hf::Ref<hf::AudioSource>(s);
    };
    ctrl = root->addComponent<AudioCtrl>();
    ctrl->audioSource_ui = source("UI");
    ctrl->audioSource_sfx = source("SFX");
    ctrl->audioSource_effect = source("Effect");
    ctrl->audioSources_bgm = source("BGM");
  }
  void TearDown() override {
    AudioCtrl::instance.reset();
    audio.reset();
    hf::setResourcesRoot(previousRoot);
    fs::remove_all(dir);
  }
  void frames(int n) {
    // A frame is a tenth of a second, so ten make one second of fade.
    for (int i = 0; i < n; ++i)
      runtime.frame(0.1);
  }
  float musicVolume() { return ctrl->audioSources_bgm->volume(); }

  fs::path dir;
  std::string previousRoot;
  std::unique_ptr<hf::AudioSystem> audio;
  hf::Runtime runtime;
  AudioCtrl* ctrl = nullptr;
};

}  // namespace

TEST_F(AudioCtrlTest, MusicFadesInOverTwoSecondsToHalfVolumeAndOutOverHalfASecond) {
  ctrl->Play_BGM(BGM_data::bgm_3);
  EXPECT_TRUE(ctrl->audioSources_bgm->isPlaying());
  EXPECT_EQ(ctrl->audioSources_bgm->clipPath(), "Audio/BGM/bgm_3");
  // Rising to 0.5 over two seconds is 0.025 a frame. The expected 0.25 is ten such steps after
  // nine frames, and the tolerance of 0.03 allows one step either way.
  frames(9);
  EXPECT_NEAR(musicVolume(), 0.25f, 0.03f);
  frames(20);
  EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
  ctrl->Stop_BGM();  // starts from 0.5 and stops at the end
  // Falling from 0.5 over half a second is 0.1 a frame; 0.2 means three steps by the second frame,
  // again one ahead.
  frames(2);
  EXPECT_NEAR(musicVolume(), 0.2f, 0.03f);
  frames(5);
  EXPECT_FALSE(ctrl->audioSources_bgm->isPlaying());
}

TEST_F(AudioCtrlTest, MutedMusicStartsSilentAndStaysSoUntilUnmutedAtFullVolume) {
  ctrl->Mute_BGM(true);
  ctrl->Play_BGM(BGM_data::bgm_3);
  // Three seconds outlast the two-second fade, so a fade still raising the volume under the mute
  // would show.
  frames(30);
  EXPECT_EQ(musicVolume(), 0.0f);
  ctrl->Mute_BGM(false);
  // Unmuting sets full volume, not the 0.5 at which a fade-in ends.
  EXPECT_EQ(musicVolume(), 1.0f);
}

TEST_F(AudioCtrlTest, NoneLeavesTheObjectSoundPlayingAndMutingSilencesTheOtherKinds) {
  ctrl->Play_SFX(SFX_data::sfx_beep);
  // The none value neither stops the source nor replaces its clip.
  ctrl->Play_SFX(SFX_data::sfx_none);
  EXPECT_TRUE(ctrl->audioSource_sfx->isPlaying());
  EXPECT_EQ(ctrl->audioSource_sfx->clipPath(), "Audio/SFX/sfx_beep");
  ctrl->Mute_SFX(true);
  // Playing after the mute must not bring the volume back. One mute covers the interface, object
  // and effect sources, but not the music.
  ctrl->Play_UI(UI_data::ui_popup);
  EXPECT_EQ(ctrl->audioSource_ui->volume(), 0.0f);
  EXPECT_EQ(ctrl->audioSource_sfx->volume(), 0.0f);
  EXPECT_EQ(ctrl->audioSource_effect->volume(), 0.0f);
  EXPECT_EQ(musicVolume(), 1.0f);
}
