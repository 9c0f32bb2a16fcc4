#pragma once
// Checks on built meshes shared by the geometry tests.
#include "render/mesh_data.h"

#include <string>

namespace hf::test {

struct Closure {
  int openEdges = 0;     // used by one triangle only
  int twistedEdges = 0;  // used twice in the same direction, or more than twice
  double volume = 0;     // enclosed volume by the mesh's winding: negative if inside out
  std::string describe() const;
};

// Welds vertices closer than `tolerance` and counts the edges that do not pair up.
Closure closure(const MeshData& mesh, float tolerance = 1e-5f);

}  // namespace hf::test
