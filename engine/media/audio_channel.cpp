#include "media/audio_channel.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "media/audio_system.h"

namespace hf {

AudioChannel::~AudioChannel() {
  if (system_) system_->detach(index_);
}

bool AudioChannel::attach() {
  if (system_) return true;
  AudioSystem* system = AudioSystem::current();
  if (!system || !system->open()) return false;
  index_ = system->attach(this);
  system_ = system;
  committed_ = State::stopped;
  committedVolume_ = -1;
  return true;
}

void AudioChannel::play() {
  attach();
  mixing_ = clip_;
  state_ = mixing_ ? State::playing : State::stopped;
  restart_ = true;
  startOnResume_ = false;
}

void AudioChannel::stop() {
  state_ = State::stopped;
  restart_ = false;
  startOnResume_ = false;
}

void AudioChannel::pause() {
  if (state_ == State::playing) state_ = State::paused;
}

void AudioChannel::resume() {
  if (state_ == State::paused) state_ = State::playing;
}

bool AudioChannel::isPlaying() const {
  if (state_ != State::playing || !mixing_ || !system_) return false;
  if (restart_ || startOnResume_ || committed_ != State::playing) return true;
  // The mixer counts a paused channel as playing; ours is known not to be paused here.
  return Mix_Playing(index_) != 0;
}

void AudioChannel::setVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioChannel::start() {
  Mix_PlayChannel(index_, mixing_->chunk(), loop_ ? -1 : 0);
}

void AudioChannel::commit() {
  // A mixer channel keeps its volume across plays, pauses and stops.
  int volume = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
  if (volume != committedVolume_) {
    committedVolume_ = volume;
    Mix_Volume(index_, volume);
  }
  if (restart_) {
    restart_ = false;
    Mix_HaltChannel(index_);
    if (state_ == State::playing) start();
    // Played and paused in one frame: nothing is heard until resume() starts it.
    startOnResume_ = state_ == State::paused;
    committed_ = state_;
    return;
  }
  if (committed_ == state_) return;
  switch (state_) {
    case State::stopped:
      Mix_HaltChannel(index_);
      break;
    case State::paused:
      Mix_Pause(index_);
      break;
    case State::playing:
      if (startOnResume_) {
        start();
      } else {
        Mix_Resume(index_);
      }
      startOnResume_ = false;
      break;
  }
  committed_ = state_;
}

}  // namespace hf
