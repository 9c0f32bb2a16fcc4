#include "media/audio_clip.h"

#include <SDL2/SDL_mixer.h>

namespace hf {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, _Mix_Music* stream, double seconds)
    : path_(std::move(path)), chunk_(chunk), stream_(stream), seconds_(seconds) {}

// Freeing halts whatever still plays it; safe after the device has closed.
AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (stream_) Mix_FreeMusic(stream_);
}

std::size_t AudioClip::bytes() const {
  return chunk_ ? chunk_->alen : 0;
}

}  // namespace hf
