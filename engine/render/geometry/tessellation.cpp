#include "render/geometry/tessellation.h"

#include <algorithm>
#include <cmath>

namespace hf::geometry {

int arcSegments(float radius, float degrees, float tolerance, int minimum) {
  if (radius <= tolerance) return minimum;
  float step = 2.0f * std::acos(1.0f - tolerance / radius);  // radians per chord
  // A radius so large against the tolerance that 1 - tolerance / radius rounds to 1 gives no
  // step at all: the arc then takes the most segments, rather than an infinite count.
  if (!(step > 0.0f)) return degrees != 0 ? 256 : minimum;
  float n = std::ceil(glm::radians(std::fabs(degrees)) / step - 1e-3f);
  return std::clamp(static_cast<int>(std::min(n, 256.0f)), minimum, 256);
}

void addFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 &pa = mesh.positions[a], &pb = mesh.positions[b], &pc = mesh.positions[c];
  if (pa == pb || pb == pc || pc == pa) return;
  Vec3 n = glm::cross(pc - pa, pb - pa);
  Vec3 want = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  if (glm::dot(n, want) < 0) std::swap(b, c);
  mesh.addTriangle(a, b, c);
}

void addStrip(MeshData& mesh, std::uint32_t rowA, std::uint32_t rowB, int columns,
              bool wrapColumns) {
  int cells = wrapColumns ? columns : columns - 1;
  for (int c = 0; c < cells; ++c) {
    int c1 = (c + 1) % columns;
    std::uint32_t a = rowA + c, b = rowA + c1, d = rowB + c, e = rowB + c1;
    // Split along the shorter diagonal: flatter on curved cells, no slivers on collapsed ones.
    Vec3 pa = mesh.positions[a], pb = mesh.positions[b];
    Vec3 pd = mesh.positions[d], pe = mesh.positions[e];
    if (glm::dot(pe - pa, pe - pa) <= glm::dot(pd - pb, pd - pb)) {
      addFacing(mesh, a, b, e);
      addFacing(mesh, a, e, d);
    } else {
      addFacing(mesh, a, b, d);
      addFacing(mesh, b, e, d);
    }
  }
}

void addGrid(MeshData& mesh, std::uint32_t first, int rows, int columns, bool wrapColumns) {
  for (int r = 0; r + 1 < rows; ++r)
    addStrip(mesh, first + r * columns, first + (r + 1) * columns, columns, wrapColumns);
}

}  // namespace hf::geometry
