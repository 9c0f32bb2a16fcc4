/*
 * Starts the host offscreen and silent with a fixed seed, installing the stepped seam before the
 * host starts so that start-up already runs on it.
 */
#include "tools/stepped_host.h"

#include <stdlib.h>

#include <cstdint>
#include <memory>

namespace {
constexpr std::uint64_t kSeed = 1;  // the same randomness every run
}

bool startSteppedHost(Host& host, const SteppedRun& run, hf::SteppedSeam*& seam,
                      std::string& error) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto stepped = std::make_unique<hf::SteppedSeam>(run.date, kSeed);
  // Taken before the move empties `stepped`; it is set even if the start fails.
  seam = stepped.get();
  hf::setSeam(std::move(stepped));

  HostConfig config;
  config.data = run.data;
  config.width = run.width;
  config.height = run.height;
  config.offscreen = true;
  config.sound = false;
  config.language = run.language;
  return host.start(config, error);
}
