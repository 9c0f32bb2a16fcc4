/*
 * Turns an enum value into a clip path, the folder of its kind plus the name from AudioData, and
 * plays it on that kind's source. Interface sounds, effects and object sounds go through PlayOn;
 * music has its clip set directly and its volume moved frame by frame by a sequence. Both fades
 * pass their values through MusicVolume, so setting isMuteBGM also reaches a fade already running.
 */
#include "foundation/AudioCtrl.h"

#include <algorithm>

#include "core/clock.h"
#include "scene/object.h"

hf::Ref<AudioCtrl> AudioCtrl::instance;

void AudioCtrl::awake() {
  // The first component to wake takes the slot; a later one destroys its own object and leaves the
  // slot alone.
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    hf::destroy(&object());
  }
  object().markPersistent();
}

void AudioCtrl::describe(hf::Fields& f) {
  f("audioSource_ui", audioSource_ui, hf::Fields::required);
  f("audioSource_sfx", audioSource_sfx, hf::Fields::required);
  f("audioSource_effect", audioSource_effect, hf::Fields::required);
  f("audioSources_bgm", audioSources_bgm, hf::Fields::required);
}

void AudioCtrl::PlayOn(hf::AudioSource& source, const std::string& path) {
  if (source.isPlaying()) source.stop();
  // A missing clip leaves the source with nothing to play; nothing is reported here.
  source.setClip(path);
  source.play();
}

void AudioCtrl::Play_UI(AudioData::UI_data ui) {
  PlayOn(*audioSource_ui, path_ui + AudioData::name(ui));
}

void AudioCtrl::Play_EFFECT(AudioData::EFFECT_data effect) {
  PlayOn(*audioSource_effect, path_effect + AudioData::name(effect));
}

void AudioCtrl::Play_SFX(AudioData::SFX_data sfx) {
  // sfx_none has a name in the table, so without this return PlayOn would stop the sound now
  // playing and ask for Audio/SFX/sfx_none.
  if (sfx == AudioData::SFX_data::sfx_none) return;
  PlayOn(*audioSource_sfx, path_sfx + AudioData::name(sfx));
}

void AudioCtrl::Play_BGM(AudioData::BGM_data bgm) {
  audioSources_bgm->setClip(path_bgm + AudioData::name(bgm));
  startSequence(FadeInBGM());
}

void AudioCtrl::Stop_BGM() {
  startSequence(FadeOutBGM());
}

void AudioCtrl::Pause_BGM() {
  audioSources_bgm->pause();
}

void AudioCtrl::Resume_BGM() {
  audioSources_bgm->resume();
}

void AudioCtrl::Mute_BGM(bool isMute) {
  isMuteBGM = isMute;
  audioSources_bgm->setVolume(isMute ? 0.0f : 1.0f);
}

void AudioCtrl::Mute_SFX(bool isMute) {
  float v = isMute ? 0.0f : 1.0f;
  audioSource_ui->setVolume(v);
  audioSource_sfx->setVolume(v);
  audioSource_effect->setVolume(v);
}

// Written every frame until it ends, so an unmute during a fade is overwritten by it.
hf::Sequence AudioCtrl::FadeInBGM() {
  audioSources_bgm->play();
  double t = 0;
  while (t < kFadeInSeconds) {
    t += hf::frameTime().delta;
    // Half a second in, v is 0.5 / 2 * 0.5 = 0.125; min keeps a long last frame from passing half
    // volume.
    float v = float(std::min(t / kFadeInSeconds, 1.0)) * kMusicVolume;
    audioSources_bgm->setVolume(MusicVolume(v));
    co_await hf::nextFrame();
  }
  audioSources_bgm->setVolume(MusicVolume(kMusicVolume));
}

hf::Sequence AudioCtrl::FadeOutBGM() {
  double t = 0;
  while (t < kFadeOutSeconds) {
    t += hf::frameTime().delta;
    // After 0.25 s this gives 0.5 - 0.5 * 0.5 = 0.25.
    float v = kMusicVolume - float(std::min(t / kFadeOutSeconds, 1.0)) * kMusicVolume;
    audioSources_bgm->setVolume(MusicVolume(v));
    co_await hf::nextFrame();
  }
  audioSources_bgm->stop();
}

HF_REGISTER_COMPONENT(AudioCtrl);
