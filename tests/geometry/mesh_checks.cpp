/*
 * Tests whether a mesh is a closed surface facing outward. Vertices at nearly the same place are
 * first welded to one id, because seams and hard edges repeat positions and would otherwise look
 * open. Edges are then counted by direction between ids, while signed volumes are summed.
 */
#include "mesh_checks.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace hf::test {

std::string Closure::describe() const {
  return "open edges " + std::to_string(openEdges) + ", twisted edges " +
         std::to_string(twistedEdges) + ", volume " + std::to_string(volume);
}

Closure closure(const MeshData& mesh, float tolerance) {
  // Weld through a grid of cells as large as the tolerance, looking in neighbouring cells too.
  auto key = [](long x, long y, long z) {
    // Masking wraps negative cells into 21 bits, so far-apart cells can share a key; the distance
    // test below keeps their points apart.
    return (std::uint64_t(x & 0x1fffff) << 42) | (std::uint64_t(y & 0x1fffff) << 21) |
           std::uint64_t(z & 0x1fffff);
  };
  std::unordered_map<std::uint64_t, std::vector<int>> cells;
  std::vector<int> id(mesh.vertexCount());
  std::vector<Vec3> welded;
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    Vec3 p = mesh.positions[i];
    long cx = std::lround(p.x / tolerance), cy = std::lround(p.y / tolerance),
         cz = std::lround(p.z / tolerance);
    int found = -1;
    // Close points can round to different cells: at 0.4 and 0.6 tolerances they land in cells 0
    // and 1.
    for (long dx = -1; dx <= 1 && found < 0; ++dx)
      for (long dy = -1; dy <= 1 && found < 0; ++dy)
        for (long dz = -1; dz <= 1 && found < 0; ++dz) {
          auto it = cells.find(key(cx + dx, cy + dy, cz + dz));
          if (it == cells.end()) continue;
          for (int w : it->second)
            if (glm::distance(welded[w], p) <= tolerance) found = w;
        }
    if (found < 0) {
      found = int(welded.size());
      welded.push_back(p);
      cells[key(cx, cy, cz)].push_back(found);
    }
    id[i] = found;
  }
  std::map<std::pair<int, int>, int> directed;
  Closure c;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    int v[3] = {id[mesh.indices[t]], id[mesh.indices[t + 1]], id[mesh.indices[t + 2]]};
    Vec3 a = welded[v[0]], b = welded[v[1]], cc = welded[v[2]];
    c.volume += glm::dot(glm::dvec3(a), glm::cross(glm::dvec3(cc), glm::dvec3(b))) / 6.0;
    for (int e = 0; e < 3; ++e) {
      // An edge whose ends were welded together has no length and no partner, so it is left out.
      if (v[e] != v[(e + 1) % 3]) ++directed[{v[e], v[(e + 1) % 3]}];
    }
  }
  for (auto& [edge, count] : directed) {
    auto back = directed.find({edge.second, edge.first});
    int reverse = back == directed.end() ? 0 : back->second;
    // A sound edge runs once each way.
    if (count > 1)
      ++c.twistedEdges;
    else if (reverse == 0)
      ++c.openEdges;
  }
  return c;
}

}  // namespace hf::test
