#pragma once
// A study made of the geometry kit's pieces, about as heavy as a real room: the load for the
// benchmark and a scene to look at.
#include "render/geometry/shape.h"

#include <vector>

namespace hf::test {

struct RoomPart {
  geometry::Shape shape;
  Vec3 color;  // linear base colour
  bool big;    // a wall or the floor, cut for the bake
};

std::vector<RoomPart> sampleRoom();

}  // namespace hf::test
