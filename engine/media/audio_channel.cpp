/*
 * Keeps what a channel is told in its own fields and turns the net result into mixer calls when
 * the audio system runs commit(). state_ is what was asked for and committed_ is what the mixer
 * was last given; commit() acts on the difference between them, or on restart_, which forces a
 * fresh start even when the state is the same. Channels share one music stream through the
 * system's streamOwner_, and the stream is paused, resumed or halted here only for its owner.
 */
#include "media/audio_channel.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "media/audio_system.h"

namespace hf {

AudioChannel::~AudioChannel() {
  if (system_) system_->detach(index_);
}

// The reset to -1 matches no real volume, so the next commit() sends the volume even if another
// channel used this mixer index before.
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
  // A separate reference keeps the sounding clip alive when setClip() replaces clip_.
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
  // The mixer has not heard of the change yet, so asking it would answer for the earlier sound.
  if (restart_ || startOnResume_ || committed_ != State::playing) return true;
  // The mixer counts a paused channel or stream as playing; ours is known not to be paused here.
  if (mixing_->streamed()) return system_->streamOwner_ == this && Mix_PlayingMusic() != 0;
  return Mix_Playing(index_) != 0;
}

void AudioChannel::setVolume(float volume) {
  // clamp() would let a NaN through, and commit() could not round it to a volume.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioChannel::holdsStream() const {
  return system_->streamOwner_ == this;
}

void AudioChannel::start() {
  if (!mixing_->streamed()) {
    Mix_PlayChannel(index_, mixing_->chunk(), loop_ ? -1 : 0);
    return;
  }
  // Taking the stream stops the channel that had it.
  system_->streamOwner_ = this;
  // The stream still has its last owner's volume.
  Mix_VolumeMusic(committedVolume_);
  Mix_PlayMusic(mixing_->stream(), loop_ ? -1 : 0);
}

void AudioChannel::halt() {
  Mix_HaltChannel(index_);
  if (holdsStream()) {
    Mix_HaltMusic();
    system_->streamOwner_ = nullptr;
  }
}

void AudioChannel::hold(bool paused) {
  if (mixing_ && mixing_->streamed()) {
    if (!holdsStream()) return;
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    paused ? Mix_Pause(index_) : Mix_Resume(index_);
  }
}

void AudioChannel::commit() {
  // A mixer channel and the stream keep their volume across plays, pauses and stops.
  int volume = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
  // Compared in mixer steps, so a tiny change costs no call: 0.5 gives 64 of 128, and so does
  // 0.501.
  if (volume != committedVolume_) {
    committedVolume_ = volume;
    Mix_Volume(index_, volume);
    if (holdsStream()) Mix_VolumeMusic(volume);
  }
  if (restart_) {
    restart_ = false;
    halt();
    if (state_ == State::playing) start();
    // Played and paused in one frame: nothing is heard until resume() starts it.
    startOnResume_ = state_ == State::paused;
    committed_ = state_;
    return;
  }
  if (committed_ == state_) return;
  switch (state_) {
    case State::stopped:
      halt();
      break;
    case State::paused:
      hold(true);
      break;
    case State::playing:
      // The mixer never started this clip, so there is nothing to unpause.
      if (startOnResume_) {
        start();
      } else {
        hold(false);
      }
      startOnResume_ = false;
      break;
  }
  committed_ = state_;
}

}  // namespace hf
