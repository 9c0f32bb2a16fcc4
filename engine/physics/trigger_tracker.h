#pragma once
// Which colliders are inside which triggers, from one step to the next. Given the pairs that
// overlap now, it reports exits (pairs that came apart), then for each pair in order an enter
// when it is new and a stay. Forgetting a collider drops its pairs with no exit, so a hidden
// collider sends nothing and enters again when shown.
#include <set>
#include <utility>
#include <vector>

#include "physics/physics_types.h"

namespace hf {

class TriggerTracker {
 public:
  using Pair = std::pair<ColliderId, ColliderId>;  // (trigger, other)

  // overlapping: the pairs overlapping at this step, in any order, repeats allowed.
  std::vector<TriggerEvent> update(std::vector<Pair> overlapping);
  void forget(ColliderId collider);
  bool inside(ColliderId trigger, ColliderId other) const {
    return pairs_.count({trigger, other}) != 0;
  }

 private:
  std::set<Pair> pairs_;
};

}  // namespace hf
