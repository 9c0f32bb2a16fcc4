#pragma once
// The sound output: opens the device, mixes the channels, loads clips by resource path.
//
// Without a sound device the system falls back to SDL's dummy driver, which consumes sound in real
// time and plays it nowhere, so the game runs the same, silently (the log says so once, as it
// opens). With a recording path it uses the disk driver instead: everything mixed is written to
// that file as raw signed 16-bit samples, interleaved, at sampleRate() with outputChannels()
// channels, in real time.
//
// Only one system is open at a time (the mixer is process-wide). Channels may outlive it: they fall
// silent when it closes.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/audio_clip.h"

namespace hf {

class AudioChannel;

struct AudioSettings {
  // Folder that resource paths of clips are relative to. Empty: the working folder.
  std::filesystem::path resources;
  // Non-empty: record the mixed output to this file (the disk driver) instead of a device.
  std::string recordPath;
  int sampleRate = 44100;   // Hz
  int bufferFrames = 1024;  // sample frames per device buffer; sets the latency
  int outputChannels = 2;   // 1 mono, 2 stereo
  // Files from this size on (music) stream as they play instead of being decoded at once. Only
  // one streamed clip plays at a time.
  std::size_t streamFromBytes = 256 << 10;
  // Decoded clips up to this size stay cached after their last user lets go.
  std::size_t keepClipBytes = 2 << 20;
};

class AudioSystem {
 public:
  explicit AudioSystem(AudioSettings settings = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The open system, or nullptr when there is none.
  static AudioSystem* current();

  // Name of the output driver ("pulseaudio", "alsa", "dummy", "disk", ...); empty when no output
  // could be opened at all, in which case nothing plays and every channel reads as stopped.
  const std::string& driver() const { return driver_; }
  bool open() const { return !driver_.empty(); }
  // False on the dummy driver or with no output.
  bool audible() const;
  int sampleRate() const { return rate_; }
  int outputChannels() const { return channels_; }

  // The clip at a resource path such as "Audio/UI/ui_popup": a path without an extension finds a
  // .ogg, then a .wav file of that name under the resources folder. A path with an extension or an
  // absolute path is taken as it is. nullptr when no such file decodes; that is logged once per
  // path as a warning, and a channel given nullptr plays nothing.
  std::shared_ptr<const AudioClip> clip(std::string_view path);
  const std::filesystem::path& resources() const { return settings_.resources; }
  void setResources(std::filesystem::path folder) { settings_.resources = std::move(folder); }

  // Hands what the channels were told since the last call to the mixer. Call once a frame, after
  // the game's updates: so of several calls on one channel in a frame, the last is what is heard.
  void update();

 private:
  friend class AudioChannel;
  int attach(AudioChannel* channel);
  void detach(int index);
  void openOutput();
  std::shared_ptr<const AudioClip> decode(const std::filesystem::path& file);

  AudioSettings settings_;
  std::string driver_;
  int rate_ = 0;
  int channels_ = 0;
  bool initialised_ = false;
  std::vector<AudioChannel*> mixerChannels_;  // by mixer channel index; nullptr for a free one
  AudioChannel* streamOwner_ = nullptr;       // the channel whose clip holds the stream
  std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> kept_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace hf
