#pragma once
// AudioSource: a scene component that plays clips on a channel of its own. A new play replaces
// what it plays; several sources play at once. Hiding or destroying its object stops it, so
// music that must run across scene loads sits on a persistent object.
//
// Scene fields: clip (resource path, e.g. "Audio/BGM/bgm_1"; empty plays nothing), volume (0..1,
// 1), loop (false), playOnAwake (true: plays its clip each time it is enabled).
#include <memory>
#include <string>

#include "media/audio_channel.h"
#include "media/audio_clip.h"
#include "scene/component.h"

namespace hf {

// The clip at a resource path under the resources folder ("Audio/UI/ui_popup" finds a .ogg or
// .wav file); nullptr when it is missing or no audio system is open.
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& resourcePath);

// A clip field: data holds the path, the clip is loaded from it.
struct AudioClipAsset {
  std::string path;
  std::shared_ptr<const AudioClip> clip;
  void reload() { clip = loadAudioClip(path); }
};

class AudioSource : public Component {
  HF_COMPONENT(AudioSource)

 public:
  void describe(Fields& f) override;

  // The clip that play() starts, by resource path or as loaded; takes effect at the next play().
  void setClip(const std::string& resourcePath);
  void setClip(std::shared_ptr<const AudioClip> clip);
  const std::string& clipPath() const { return clip_.path; }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_.clip; }

  // See AudioChannel: what is heard is what the source was last told in the frame.
  void play();
  void stop() { channel_.stop(); }
  void pause() { channel_.pause(); }
  void resume() { channel_.resume(); }
  bool isPlaying() const { return channel_.isPlaying(); }
  bool isPaused() const { return channel_.isPaused(); }

  // 0..1 (clamped); may be set every frame.
  void setVolume(float volume);
  float volume() const { return channel_.volume(); }
  // Takes effect at the next play().
  void setLoop(bool loop);
  bool loop() const { return loop_; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  void awake() override;
  void onEnable() override;
  void onDisable() override { channel_.stop(); }

 private:
  AudioClipAsset clip_;
  AudioChannel channel_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
};

}  // namespace hf
