#pragma once
// One voice of the mixer: plays one clip at a time, at its own volume. Several channels play at
// once; music is simply a channel of its own that nothing else uses. A streamed clip (a long file,
// see AudioSettings) plays on the mixer's one stream: a channel that starts one takes the stream,
// and the channel that had it reads as stopped from then on.
//
// Calls change what the channel is told at once (isPlaying answers for them), and the open
// AudioSystem hands the outcome to the mixer at its next update(), once a frame. So two plays in a
// frame are heard as the second only, and a play then a stop in a frame is not heard at all.
#include <memory>

#include "media/audio_clip.h"

namespace hf {

class AudioSystem;

class AudioChannel {
 public:
  AudioChannel() = default;
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // The clip that play() starts; may be empty (then play() plays nothing). Setting it does not
  // change what is playing now.
  void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  // Starts the clip from its beginning, replacing whatever this channel was playing or pausing.
  void play();
  void play(std::shared_ptr<const AudioClip> clip) {
    setClip(std::move(clip));
    play();
  }
  void stop();
  // Holds the clip where it is; resume() continues from there. Nothing when stopped.
  void pause();
  void resume();

  // True from play() or resume() until the clip ends, stop() or pause(). False while paused, with
  // no clip, or without an open AudioSystem.
  bool isPlaying() const;
  bool isPaused() const { return state_ == State::paused; }

  // Volume 0..1 (clamped), 1 by default; may be set every frame and holds through pause and play.
  void setVolume(float volume);
  float volume() const { return volume_; }
  // Whether the clip repeats; takes effect at the next play().
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

 private:
  friend class AudioSystem;
  enum class State { stopped, playing, paused };
  bool attach();
  void commit();
  void start();
  void halt();
  void hold(bool paused);
  bool holdsStream() const;

  std::shared_ptr<const AudioClip> clip_;
  std::shared_ptr<const AudioClip> mixing_;  // what the mixer channel was last started with
  AudioSystem* system_ = nullptr;
  int index_ = -1;  // mixer channel while attached
  State state_ = State::stopped;
  State committed_ = State::stopped;
  bool restart_ = false;        // a play() not yet handed over
  bool startOnResume_ = false;  // played and paused before the mixer heard of it
  float volume_ = 1;
  int committedVolume_ = -1;
  bool loop_ = false;
};

}  // namespace hf
