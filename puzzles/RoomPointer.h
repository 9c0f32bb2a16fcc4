#pragma once
// For the managers that read the pointer themselves instead of waiting for a piece's touch-down:
// whether the primary pointer went down in this frame on the room, not on the interface (a
// button, a popup, the inventory or the input blocker), and what a ray from the room camera
// through it meets first.
#include <optional>

#include "physics/physics.h"

namespace hf {
class Runtime;
}

namespace puzzle {

bool pointerPressedOnRoom(hf::Runtime& runtime);
// Unbounded, on the default ray layers; empty with no room camera or nothing met.
std::optional<hf::RaycastHit> roomHitUnderPointer();

}  // namespace puzzle
