#pragma once
// A bounding volume hierarchy over triangles, for the bake's rays. Built once, then read from many
// threads at a time.
#include "core/math.h"

#include <cstdint>
#include <vector>

namespace hf::geometry {

class Bvh {
 public:
  struct Hit {
    float distance;
    std::uint32_t triangle;  // as numbered in build()
    bool front;              // the ray met the triangle's front (see mesh_data.h)
  };

  // Three corners per triangle. Triangles without area are left out.
  void build(const std::vector<Vec3>& corners);
  // The nearest triangle along origin + direction * t for 0 < t < maxDistance, either side.
  bool nearest(Vec3 origin, Vec3 direction, float maxDistance, Hit& hit) const;
  std::size_t triangleCount() const { return ids_.size(); }

 private:
  struct Node {
    Vec3 low;
    std::uint32_t first;  // first triangle of a leaf, or the left child (the right one follows it)
    Vec3 high;
    std::uint32_t count;  // triangles in a leaf; 0 for an inner node
  };
  struct Triangle {
    Vec3 a, ab, ac;
  };
  std::vector<Node> nodes_;
  std::vector<Triangle> triangles_;  // in leaf order
  std::vector<std::uint32_t> ids_;   // leaf order to build() order
};

}  // namespace hf::geometry
