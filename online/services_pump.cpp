// Brings the services' results to the main thread: at the end of every frame's input phase,
// before the components update, the shared store's waiting results are delivered in the order
// the work was asked for (the backend's replies wait in their own inbox for SendQueueMgr). On a
// stepped clock (tests, the play tool) the frame first waits for the work already asked for, so a
// run's replies land in the same frame every time.
#include "core/clock.h"
#include "scene/runtime.h"
#include "store/store.h"

namespace {

void deliver(hf::Runtime&) {
  hf::services::Store* store = hf::services::openSharedStore();
  if (!store) return;
  if (dynamic_cast<hf::SteppedSeam*>(&hf::seam())) store->waitIdle();
  store->deliver();
}

const bool installed = hf::Runtime::addSystemFactory(
    [](hf::Runtime& runtime) { runtime.addSystem(hf::Phase::input, "services", deliver, 100); });

}  // namespace
