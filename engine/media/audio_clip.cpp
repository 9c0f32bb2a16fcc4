#include "media/audio_clip.h"

#include <SDL2/SDL_mixer.h>

namespace hf {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, double seconds)
    : path_(std::move(path)), chunk_(chunk), seconds_(seconds) {}

// Freeing halts any mixer channel still playing it; safe after the device has closed.
AudioClip::~AudioClip() {
  Mix_FreeChunk(chunk_);
}

std::size_t AudioClip::bytes() const {
  return chunk_->alen;
}

}  // namespace hf
