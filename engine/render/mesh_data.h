#pragma once
// A triangle mesh on the CPU, as the geometry builders make it and the renderer uploads it.
//
// Winding: a triangle's front is the side from which its three vertices run counter-clockwise, seen
// in the left-handed world (+x right, +y up, +z forward). Through the engine's left-handed view and
// projection that is counter-clockwise on screen too, so the renderer keeps OpenGL's default
// glFrontFace(GL_CCW) and culls GL_BACK. In numbers: for a triangle (a, b, c) the outward normal is
// normalize(cross(c - a, b - a)); faceNormal() below computes it so nobody has to remember the
// sign.
//
// The four vertex arrays always have one entry per vertex. colors.rgb is a baked light multiplier
// (bounce light, 1 = none), colors.a the baked ambient occlusion (1 = open, 0 = shut); a mesh that
// has not been baked has (1, 1, 1, 1) everywhere. uvs run 0..1 with v up, unless a builder says
// that it measures them in world units.
#include "core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hf {

// An axis-aligned box; empty (min > max) until a point is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};
  bool empty() const { return min.x > max.x; }
  Vec3 size() const { return empty() ? Vec3(0) : max - min; }
  Vec3 centre() const { return (min + max) * 0.5f; }
  void add(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void add(const Bounds& b) {
    if (!b.empty()) add(b.min), add(b.max);
  }
};

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // unit length
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
  void clear();
  void reserve(std::size_t vertices, std::size_t indexCount);

  // Appends a vertex with colour (1, 1, 1, 1) and returns its index.
  std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
  // a, b, c counter-clockwise seen from the front.
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // a, b, c, d counter-clockwise seen from the front; split along a-c.
  void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

// The unit normal of the front of triangle (a, b, c); zero when it has no area.
Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c);

// Appends `from` to `into` and returns the index of its first vertex in `into`.
std::uint32_t append(MeshData& into, const MeshData& from);
// The same, with `from` moved by `transform` on the way.
std::uint32_t append(MeshData& into, const MeshData& from, const Mat4& transform);
// Moves every vertex; normals go through the inverse transpose, and a mirroring transform reverses
// the winding so that fronts stay fronts.
void transform(MeshData& mesh, const Mat4& transform);
// All meshes in one, in order.
MeshData merge(std::span<const MeshData> meshes);
// Turns every triangle to face the other way, normals included.
void flip(MeshData& mesh);
Bounds bounds(const MeshData& mesh);
// Sets every vertex colour, e.g. back to (1, 1, 1, 1) before a new bake.
void fillColors(MeshData& mesh, Vec4 color);

}  // namespace hf
