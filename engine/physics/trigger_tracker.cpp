/*
 * Turns each step's overlaps into events by comparing them with the pairs kept from the update
 * before.
 */
#include "physics/trigger_tracker.h"

#include <algorithm>

namespace hf {

std::vector<TriggerEvent> TriggerTracker::update(std::vector<Pair> overlapping) {
  // Sorted order serves the duplicate removal, the binary search and the order of enters and
  // stays.
  std::sort(overlapping.begin(), overlapping.end());
  overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());

  std::vector<TriggerEvent> events;
  for (const Pair& p : pairs_) {
    if (!std::binary_search(overlapping.begin(), overlapping.end(), p))
      events.push_back({TriggerEvent::Kind::exit, p.first, p.second});
  }
  for (const Pair& p : overlapping) {
    if (!pairs_.count(p)) events.push_back({TriggerEvent::Kind::enter, p.first, p.second});
    events.push_back({TriggerEvent::Kind::stay, p.first, p.second});
  }
  // Replaced last, because both loops compare against the old pairs.
  pairs_ = std::set<Pair>(overlapping.begin(), overlapping.end());
  return events;
}

void TriggerTracker::forget(ColliderId collider) {
  std::erase_if(pairs_, [&](const Pair& p) { return p.first == collider || p.second == collider; });
}

}  // namespace hf
