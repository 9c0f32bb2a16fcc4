#pragma once
// A sound to play. A short one is decoded into memory in the mixer's format; a long one (music) is
// streamed from its file as it plays, so starting it costs no decoding. Clips come from
// AudioSystem::clip and are shared: every channel that plays one keeps it alive.
#include <cstddef>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;  // the mixer's stream type

namespace hf {

class AudioClip {
 public:
  // Takes ownership of a decoded chunk or of an opened stream (exactly one of them non-null).
  AudioClip(std::string path, Mix_Chunk* chunk, _Mix_Music* stream, double seconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file it comes from.
  const std::string& path() const { return path_; }
  // Length in seconds; 0 when a stream does not say.
  double seconds() const { return seconds_; }
  // Whether it plays from its file. Only one streamed clip plays at a time.
  bool streamed() const { return stream_ != nullptr; }
  // Bytes of decoded samples it holds in memory (0 for a stream).
  std::size_t bytes() const;

  Mix_Chunk* chunk() const { return chunk_; }
  _Mix_Music* stream() const { return stream_; }

 private:
  std::string path_;
  Mix_Chunk* chunk_;
  _Mix_Music* stream_;
  double seconds_;
};

}  // namespace hf
