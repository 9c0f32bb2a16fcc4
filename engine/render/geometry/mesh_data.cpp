/*
 * Builds, joins and transforms indexed triangle meshes. Positions, normals, uvs and colors are
 * parallel arrays that must stay equally long, as one index addresses all four. Joining meshes
 * copies the vertices and shifts the copied indices by the number already there; transforming and
 * flipping keep normals and winding in agreement.
 */
#include "render/mesh_data.h"

#include <algorithm>

namespace hf {

void MeshData::clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
}

void MeshData::reserve(std::size_t vertices, std::size_t indexCount) {
  positions.reserve(vertices);
  normals.reserve(vertices);
  uvs.reserve(vertices);
  colors.reserve(vertices);
  indices.reserve(indexCount);
}

std::uint32_t MeshData::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  // Starts at all ones; fillColors can overwrite it later, but only for vertices that exist by
  // then.
  colors.emplace_back(1.0f);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void MeshData::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

// The corners go in order around the edge; the quad is split along a to c.
void MeshData::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

// The front is the side from which a, b, c run clockwise: (0,0,0), (1,0,0), (0,1,0) gives
// (0,0,-1). A triangle without area gives the zero vector.
Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::cross(c - a, b - a);
  float len = glm::length(n);
  return len > 0 ? n / len : Vec3(0);
}

// With 4 vertices already in `into`, a triangle 0 1 2 arrives as 4 5 6. `from` must be a different
// mesh, as a vector can't insert a range of itself.
std::uint32_t append(MeshData& into, const MeshData& from) {
  auto base = static_cast<std::uint32_t>(into.positions.size());
  into.positions.insert(into.positions.end(), from.positions.begin(), from.positions.end());
  into.normals.insert(into.normals.end(), from.normals.begin(), from.normals.end());
  into.uvs.insert(into.uvs.end(), from.uvs.begin(), from.uvs.end());
  into.colors.insert(into.colors.end(), from.colors.begin(), from.colors.end());
  into.indices.reserve(into.indices.size() + from.indices.size());
  for (std::uint32_t i : from.indices)
    into.indices.push_back(base + i);
  return base;
}

namespace {

// Moves the vertices from `first` on and the triangles from `firstIndex` on.
void transformTail(MeshData& mesh, std::size_t first, std::size_t firstIndex, const Mat4& m) {
  // The inverse transpose keeps normals perpendicular under uneven scaling, so the 3x3 part of m
  // must be invertible.
  Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(m)));
  for (std::size_t i = first; i < mesh.positions.size(); ++i) {
    mesh.positions[i] = Vec3(m * Vec4(mesh.positions[i], 1.0f));
    Vec3 n = normalMatrix * mesh.normals[i];
    float len = glm::length(n);
    mesh.normals[i] = len > 0 ? n / len : n;
  }
  // A mirroring matrix, such as a scale of (-1, 1, 1), turns the winding around; swapping two
  // corners restores it.
  if (glm::determinant(Mat3(m)) < 0) {
    for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3)
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

}  // namespace

std::uint32_t append(MeshData& into, const MeshData& from, const Mat4& m) {
  // Both sizes are taken before the copy, so that only the new tail is moved.
  std::size_t first = into.positions.size();
  std::size_t firstIndex = into.indices.size();
  std::uint32_t base = append(into, from);
  transformTail(into, first, firstIndex, m);
  return base;
}

void transform(MeshData& mesh, const Mat4& m) {
  transformTail(mesh, 0, 0, m);
}

MeshData merge(std::span<const MeshData> meshes) {
  MeshData out;
  std::size_t vertices = 0, indexCount = 0;
  // Counted up front so the arrays are allocated once.
  for (const MeshData& m : meshes)
    vertices += m.vertexCount(), indexCount += m.indices.size();
  out.reserve(vertices, indexCount);
  for (const MeshData& m : meshes)
    append(out, m);
  return out;
}

void flip(MeshData& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  for (Vec3& n : mesh.normals)
    n = -n;
}

Bounds bounds(const MeshData& mesh) {
  Bounds b;
  for (Vec3 p : mesh.positions)
    b.add(p);
  return b;
}

void fillColors(MeshData& mesh, Vec4 color) {
  std::fill(mesh.colors.begin(), mesh.colors.end(), color);
}

}  // namespace hf
