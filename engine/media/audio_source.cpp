/*
 * Connects scene objects to the audio system: the scene fields name a clip and its settings, and
 * the component passes them to a channel of its own. What the channel was told reaches the mixer
 * through the end-of-frame system registered here.
 */
#include "media/audio_source.h"

#include <filesystem>

#include "media/audio_system.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf {

HF_REGISTER_COMPONENT(AudioSource);

// The mixer hears what the sources were told once a frame, after everything else has run.
[[maybe_unused]] static const bool audioSystemHooked = Runtime::addSystemFactory([](Runtime& r) {
  r.addSystem(Phase::endOfFrame, "audio", [](Runtime&) {
    if (AudioSystem* audio = AudioSystem::current()) audio->update();
  });
});

std::shared_ptr<const AudioClip> loadAudioClip(const std::string& resourcePath) {
  AudioSystem* audio = AudioSystem::current();
  if (!audio || resourcePath.empty()) return nullptr;
  return audio->clip((std::filesystem::path(resourcesRoot()) / resourcePath).string());
}

void AudioSource::describe(Fields& f) {
  f("clip", clip_);
  f("volume", volume_);
  f("loop", loop_);
  f("playOnAwake", playOnAwake_);
}

void AudioSource::awake() {
  // The fields are bound to the members, not to the setters, so the channel gets their values
  // here.
  channel_.setVolume(volume_);
  channel_.setLoop(loop_);
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::setClip(const std::string& resourcePath) {
  clip_.path = resourcePath;
  clip_.reload();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // A null clip also clears the path; otherwise play() would load the old clip again.
  clip_.path = clip ? clip->path() : std::string();
  clip_.clip = std::move(clip);
}

void AudioSource::play() {
  // A clip named before the audio system opened is loaded now.
  if (!clip_.clip && !clip_.path.empty()) clip_.reload();
  channel_.play(clip_.clip);
}

void AudioSource::setVolume(float volume) {
  channel_.setVolume(volume);
  // Reads the clamped value back, so 1.5 is stored as 1.
  volume_ = channel_.volume();
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  channel_.setLoop(loop);
}

}  // namespace hf
