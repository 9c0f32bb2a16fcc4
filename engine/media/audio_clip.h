#pragma once
// A decoded sound, held in memory in the mixer's format. Clips come from AudioSystem::clip and are
// shared: every channel that plays one keeps it alive.
#include <cstddef>
#include <string>

struct Mix_Chunk;

namespace hf {

class AudioClip {
 public:
  // Takes ownership of a decoded chunk (never null).
  AudioClip(std::string path, Mix_Chunk* chunk, double seconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file it was decoded from.
  const std::string& path() const { return path_; }
  // Length in seconds at the mixer's rate.
  double seconds() const { return seconds_; }
  // Bytes of decoded samples it holds.
  std::size_t bytes() const;

  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string path_;
  Mix_Chunk* chunk_;
  double seconds_;
};

}  // namespace hf
