#include "core/ref.h"

#include <vector>

namespace hf {
namespace {

struct Slot {
  Tracked* target = nullptr;
  std::uint32_t generation = 0;
};

// The registry lives for the whole process; slots are reused with a new generation.
struct Registry {
  std::vector<Slot> slots{1};  // slot 0 is never used
  std::vector<std::uint32_t> free;
  std::uint32_t nextGeneration = 1;
};

Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: statics may outlive it otherwise
  return *r;
}

}  // namespace

Tracked::Tracked() {
  auto& r = registry();
  if (r.free.empty()) {
    slot_ = std::uint32_t(r.slots.size());
    r.slots.emplace_back();
  } else {
    slot_ = r.free.back();
    r.free.pop_back();
  }
  generation_ = r.nextGeneration++;
  r.slots[slot_] = {this, generation_};
}

Tracked::~Tracked() {
  auto& r = registry();
  r.slots[slot_] = {};
  r.free.push_back(slot_);
}

namespace detail {
Tracked* lookup(std::uint32_t slot, std::uint32_t generation) {
  auto& r = registry();
  if (slot >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[slot];
  return s.generation == generation ? s.target : nullptr;
}
}  // namespace detail

}  // namespace hf
