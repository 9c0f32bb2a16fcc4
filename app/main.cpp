// halfturn: the game in a window.
#include <cstdio>

#include "app/host.h"
#include "app/options.h"
#include "core/clock.h"
#include "device/application.h"
#include "device/input.h"
#include "device/window_input.h"
#include "room/RoomBake.h"

int main(int argc, char** argv) {
  ParsedOptions parsed = parseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    // Help and version text leave with exit code 0 and go to stdout; an error has a non-zero code
    // and goes to stderr.
    std::fputs(parsed.output.c_str(), parsed.exitCode ? stderr : stdout);
    return parsed.exitCode;
  }
  HostConfig config;
  config.data = parsed.options->data;
  config.width = parsed.options->width;
  config.height = parsed.options->height;

  Host host;
  std::string error;
  if (!host.start(config, error)) {
    std::fprintf(stderr, "halfturn: %s\n", error.c_str());
    return 1;
  }
  hf::WindowInput windowInput(host.window());
  hf::input().setScreenSize(host.window().screenSize());
  hf::input().setSource(&windowInput);

  RoomBake::WaitInBackground = true;
  hf::FramePacer pacer;
  // Taken after start(), so the time spent loading is not counted in the first frame.
  double last = hf::seam().monotonicSeconds();
  while (!hf::app::quitRequested()) {
    double now = hf::seam().monotonicSeconds();
    host.frame(now - last);
    last = now;
    pacer.wait();
  }
  // The input system holds a pointer to windowInput, a local that is destroyed on return, so the
  // pointer is cleared first.
  hf::input().setSource(nullptr);
  return 0;
}
