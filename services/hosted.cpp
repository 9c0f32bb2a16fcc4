/*
 * Makes the services once, on first use; closing waits for the store's work, then drops them
 * before the store they refer to.
 */
#include "hosted.h"

#include <memory>

namespace hf::services {

namespace {
std::unique_ptr<Hosted> made;
}  // namespace

Hosted& hosted() {
  if (!made) made = std::make_unique<Hosted>(sharedStore());
  return *made;
}

Hosted* hostedIfMade() {
  return made.get();
}

void closeHosted() {
  if (Store* store = openSharedStore()) store->waitIdle();
  made.reset();
  closeSharedStore();
}

}  // namespace hf::services
