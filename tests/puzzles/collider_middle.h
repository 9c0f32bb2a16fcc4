#pragma once
// The middle of an object's tap area in the world: its collider's centre, or its position when it
// has none. Apart from the fixtures, since the physics and render headers cannot meet in one file.
#include "core/math.h"

namespace hf {
class Object;
}

namespace hf::test {
Vec3 colliderMiddle(Object& object);
}
