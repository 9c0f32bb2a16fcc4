#pragma once
// Where things are on the screen, for interface elements that follow the room.
#include "core/math.h"

namespace hf {
class Camera;
class Runtime;
class Transform;
}  // namespace hf

// The camera the room is seen through: the first camera that draws, skipping the item
// close-up's. Null when none draws.
hf::Camera* WorldCamera(hf::Runtime& runtime);
// A world point as a screen point (pixels from the bottom left); the point itself when no camera
// draws.
hf::Vec2 WorldToScreen(hf::Runtime& runtime, hf::Vec3 world);
// An interface element's centre, or a room object's position, as a screen point.
hf::Vec2 ScreenPointOf(hf::Transform& transform);
