#pragma once
// Plays every sound of the game by name: music with fades, interface sounds, effects and object
// sounds. Each kind has one source, so a new sound of a kind replaces the one playing. Kept across
// scene loads, so the music runs on.
#include <string>

#include "foundation/AudioData.h"
#include "media/audio_source.h"
#include "scene/component.h"

class AudioCtrl : public hf::Component {
  HF_COMPONENT(AudioCtrl)

 public:
  static hf::Ref<AudioCtrl> instance;

  hf::Ref<hf::AudioSource> audioSource_ui;
  hf::Ref<hf::AudioSource> audioSource_sfx;
  hf::Ref<hf::AudioSource> audioSource_effect;
  hf::Ref<hf::AudioSource> audioSources_bgm;
  std::string path_ui = "Audio/UI/";
  std::string path_sfx = "Audio/SFX/";
  std::string path_bgm = "Audio/BGM/";
  std::string path_effect = "Audio/EFFECT/";
  // While set, the music's fades hold its volume at 0.
  bool isMuteBGM = false;

  // Sets the music and fades it in over 2 s to half volume.
  void Play_BGM(AudioData::BGM_data bgm);
  // Fades the music out over 0.5 s from half volume, then stops it.
  void Stop_BGM();
  void Pause_BGM();
  void Resume_BGM();
  void Play_UI(AudioData::UI_data ui);
  void Play_EFFECT(AudioData::EFFECT_data effect);
  void Play_SFX(AudioData::SFX_data sfx);
  void Mute_BGM(bool isMute);
  void Mute_SFX(bool isMute);

  void awake() override;
  void describe(hf::Fields& f) override;

  static constexpr double kFadeInSeconds = 2.0;
  static constexpr double kFadeOutSeconds = 0.5;
  static constexpr float kMusicVolume = 0.5f;

 private:
  hf::Sequence FadeInBGM();
  hf::Sequence FadeOutBGM();
  void PlayOn(hf::AudioSource& source, const std::string& path);
  float MusicVolume(float v) const { return isMuteBGM ? 0.0f : v; }
};
