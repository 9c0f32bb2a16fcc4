/*
 * Opens the process-wide mixer, gives each attached channel a mixer index, and finds, loads and
 * caches clips. The constructor tries the wanted output first and the dummy driver second; a
 * non-empty driver_ is what marks the system as open. Channels register through attach() and are
 * then visited by update() once a frame, in index order. mixerChannels_ and the mixer's own
 * channel list grow together, so one index serves both.
 */
#include "media/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "core/log.h"
#include "media/audio_channel.h"

namespace hf {
namespace {

AudioSystem* gCurrent = nullptr;
constexpr const char* kDiskFile = "SDL_DISKAUDIOFILE";

// ALSA prints its own complaints to the terminal when there is no sound card; the game says it
// plays silently instead, once, in its log. The library is loaded by SDL's ALSA backend anyway.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Looks the library up at run time, so a machine without it simply skips this. The flag is set
// before the attempt, so the second tryOpen() of a fallback does not repeat it.
void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(quietAlsa);
}

bool tryOpen(const AudioSettings& s) {
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No allowed changes: the mixer works in exactly this format and SDL converts for the device,
  // so a recording holds the format asked for.
  if (Mix_OpenAudioDevice(s.sampleRate, AUDIO_S16SYS, s.outputChannels, s.bufferFrames, nullptr,
                          0) != 0) {
    // Balances the init above, so the next attempt starts the subsystem afresh with the driver
    // then chosen.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// Override priority wins over a driver named in the environment.
void forceDriver(const char* name) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

}  // namespace

AudioSystem* AudioSystem::current() {
  return gCurrent;
}

AudioSystem::AudioSystem(AudioSettings settings) : settings_(std::move(settings)) {
  // The second system never becomes current and its driver_ stays empty, so open() is false and
  // its destructor leaves the mixer alone.
  if (gCurrent) {
    log::error("audio: a second audio system was opened; it plays nothing");
    return;
  }
  openOutput();
  gCurrent = this;
}

AudioSystem::~AudioSystem() {
  if (gCurrent != this) return;
  for (AudioChannel* c : mixerChannels_) {
    if (!c) continue;
    // A channel that outlives the system must not call detach() on it from its own destructor.
    c->system_ = nullptr;
    c->index_ = -1;
  }
  streamOwner_ = nullptr;
  kept_.clear();
  clips_.clear();
  if (open()) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gCurrent = nullptr;
}

void AudioSystem::openOutput() {
  const bool record = !settings_.recordPath.empty();
  // The disk driver takes its file from the environment only, and reads it as the device opens.
  const char* before = std::getenv(kDiskFile);
  // A copy, because setenv() may invalidate the text that getenv() returned.
  const std::string earlierFile = before ? before : "";
  if (record) {
    setenv(kDiskFile, settings_.recordPath.c_str(), 1);
    forceDriver("disk");
  }
  bool opened = tryOpen(settings_);
  if (record && before) {
    setenv(kDiskFile, earlierFile.c_str(), 1);
  } else if (record) {
    unsetenv(kDiskFile);
  }
  std::string why;
  if (!opened) {
    // Read before the second attempt can overwrite the error.
    why = SDL_GetError();
    if (record) log::warn("audio: cannot record to {}: {}", settings_.recordPath, why);
    forceDriver("dummy");
    opened = tryOpen(settings_);
    if (!opened) log::warn("audio: no sound output at all: {}", SDL_GetError());
  }
  // The driver is chosen by now; a forced name left in place would also bind later opens.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!opened) return;

  driver_ = SDL_GetCurrentAudioDriver();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // decode() needs the mixer's real rate and channel count to work out clip lengths.
  Mix_QuerySpec(&frequency, &format, &channels);
  rate_ = frequency;
  channels_ = channels;
  Mix_Init(MIX_INIT_OGG);
  // Starts with no mixer channels, to match the empty mixerChannels_; attach() adds them one by
  // one.
  Mix_AllocateChannels(0);
  if (driver_ == "dummy") {
    log::info("audio: no sound device{}, so the game plays silently",
              why.empty() ? std::string() : " (" + why + ")");
  }
}

bool AudioSystem::audible() const {
  return open() && driver_ != "dummy";
}

// Fills the lowest free slot before growing: with three channels and index 1 detached, the next
// one gets 1. Indices of attached channels never move.
int AudioSystem::attach(AudioChannel* channel) {
  for (std::size_t i = 0; i < mixerChannels_.size(); ++i) {
    if (!mixerChannels_[i]) {
      mixerChannels_[i] = channel;
      return static_cast<int>(i);
    }
  }
  mixerChannels_.push_back(channel);
  Mix_AllocateChannels(static_cast<int>(mixerChannels_.size()));
  return static_cast<int>(mixerChannels_.size() - 1);
}

void AudioSystem::detach(int index) {
  Mix_HaltChannel(index);
  // Compared before the slot is cleared below, since the slot is what tells whose stream it is.
  if (streamOwner_ == mixerChannels_[static_cast<std::size_t>(index)]) {
    Mix_HaltMusic();
    streamOwner_ = nullptr;
  }
  mixerChannels_[static_cast<std::size_t>(index)] = nullptr;
}

// If two channels start streamed clips in the same frame, the one with the higher index commits
// later and keeps the stream.
void AudioSystem::update() {
  for (AudioChannel* c : mixerChannels_) {
    if (c) c->commit();
  }
}

std::shared_ptr<const AudioClip> AudioSystem::clip(std::string_view path) {
  if (!open() || path.empty()) return nullptr;
  std::filesystem::path given(path);
  std::filesystem::path base = given.is_absolute() ? given : settings_.resources / given;
  std::error_code ec;
  // Extensions are appended, not swapped, so "hit.v2" is also tried as "hit.v2.ogg". A file that
  // exists but does not decode does not end the search.
  for (const char* extension : {"", ".ogg", ".wav"}) {
    std::filesystem::path file = base;
    file += extension;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if (auto found = decode(file)) return found;
  }
  if (reportedMissing_.insert(std::string(path)).second) {
    log::warn("audio: no clip at {} (looked for {}, .ogg and .wav)", path, base.string());
  }
  return nullptr;
}

// clips_ holds weak references, so a clip still in use is shared rather than loaded twice, while
// kept_ holds strong ones that outlast the last user. The key is normalised, so "a/../b.ogg" and
// "b.ogg" are one clip.
std::shared_ptr<const AudioClip> AudioSystem::decode(const std::filesystem::path& file) {
  const std::string key = file.lexically_normal().string();
  if (auto it = clips_.find(key); it != clips_.end()) {
    if (auto live = it->second.lock()) return live;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  std::shared_ptr<const AudioClip> made;
  // By default the limit is 262144 bytes, and a file of exactly that size streams. If the size
  // cannot be read, the file is decoded whole.
  if (!ec && size >= settings_.streamFromBytes) {
    Mix_Music* stream = Mix_LoadMUS(key.c_str());
    if (!stream) {
      log::warn("audio: cannot open {}: {}", key, Mix_GetError());
      return nullptr;
    }
    made = std::make_shared<const AudioClip>(key, nullptr, stream,
                                             std::max(0.0, Mix_MusicDuration(stream)));
  } else {
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
      log::warn("audio: cannot decode {}: {}", key, Mix_GetError());
      return nullptr;
    }
    // Two bytes per sample: stereo at 44100 Hz is 176400 bytes a second, so 88200 bytes last 0.5
    // s.
    const double bytesPerSecond = double(rate_) * channels_ * 2;
    made = std::make_shared<const AudioClip>(key, chunk, nullptr, chunk->alen / bytesPerSecond);
  }
  clips_[key] = made;
  // A stream reports 0 bytes, so it passes for any limit and stays open until the system closes.
  if (made->bytes() <= settings_.keepClipBytes) kept_[key] = made;
  return made;
}

}  // namespace hf
