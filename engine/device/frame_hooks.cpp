// The device's part in every frame: the input phase polls the input source, the end of the frame
// writes the preferences changed in it, and the application's pause reaches the components of the
// running game.
#include "core/clock.h"
#include "device/application.h"
#include "device/input.h"
#include "device/preferences.h"
#include "scene/runtime.h"

namespace hf {
namespace {

void install(Runtime& runtime) {
  runtime.addSystem(
      Phase::input, "input", [](Runtime&) { input().update(frameTime().unscaledTime); },
      Runtime::kDeviceOrder);
  // Last at the end of the frame, so everything the frame changed reaches the disk together.
  runtime.addSystem(
      Phase::endOfFrame, "preferences", [](Runtime&) { preferences().flush(); }, 1000);
}

void broadcast(bool paused) {
  if (Runtime* runtime = Runtime::current()) runtime->broadcastPause(paused);
}

// Every program links the whole engine, so this runs before main.
const bool installed = Runtime::addSystemFactory(install) && app::addPauseListener(broadcast) > 0;

}  // namespace

}  // namespace hf
