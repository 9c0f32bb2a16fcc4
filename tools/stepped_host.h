#pragma once
// Starts the game offscreen on a stepped clock, as the tool's runs play it: no sound device (even
// the dummy one plays on by the wall clock), the clock and randomness moved only when stepped, so
// that a run repeats to the frame.
#include <filesystem>
#include <string>

#include "app/host.h"
#include "core/clock.h"

struct SteppedRun {
  std::filesystem::path data;  // the saves' folder
  int width = 540, height = 960;
  std::string language;    // empty: the stored one
  hf::LocalDateTime date;  // the stepped clock's local date and time
};

// Starts `host`; on success `seam` is the stepped clock it runs on, owned by the clock seam.
bool startSteppedHost(Host& host, const SteppedRun& run, hf::SteppedSeam*& seam,
                      std::string& error);
