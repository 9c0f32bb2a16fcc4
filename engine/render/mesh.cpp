/*
 * Holds a triangle mesh that reaches the GPU only when first drawn. The constructor copies the
 * data and works out bounds and index count without touching GL, so it needs no context. The first
 * draw calls upload, which interleaves the attributes, fills the buffers and drops the CPU copy; a
 * non-zero vao_ marks that as done.
 */
#include "render/mesh.h"

#include <cmath>

#include "render/gl.h"

namespace hf {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec4 color;
};

}  // namespace

// Returns an axis-aligned box around the transformed one without visiting its eight corners. Half
// extents are summed through the absolute matrix columns: (2, 1, 1) turned 90 degrees about z
// becomes (1, 2, 1). An empty box is returned as it is.
Bounds transformBounds(const Bounds& box, const Mat4& m) {
  if (box.empty()) return box;
  Vec3 c = Vec3(m * Vec4(box.centre(), 1));
  Vec3 e = box.size() * 0.5f;
  Vec3 r{0};
  for (int i = 0; i < 3; ++i) {
    r += glm::abs(Vec3(m[i])) * e[i];
  }
  Bounds out;
  out.add(c - r);
  out.add(c + r);
  return out;
}

Mesh::Mesh(const MeshData& data) : pending_(data) {
  for (const Vec3& p : data.positions)
    bounds_.add(p);
  // Indices without positions would point at nothing, so such a mesh counts as empty and draw
  // skips it.
  indexCount_ = data.positions.empty() ? 0 : static_cast<std::uint32_t>(data.indices.size());
}

void Mesh::upload() const {
  const MeshData& data = pending_;
  std::vector<Vertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    v.position = data.positions[i];
    // Attribute lists may be shorter than the positions; the gaps get an upward normal, a zero uv
    // and white.
    v.normal = i < data.normals.size() ? data.normals[i] : Vec3(0, 1, 0);
    v.uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0);
    v.color = i < data.colors.size() ? data.colors[i] : Vec4(1);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must happen while vao_ is bound; draw then binds
  // vao_ alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * 4), data.indices.data(),
               GL_STATIC_DRAW);
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
  // glBufferData has copied everything by now, so the CPU data can go.
  pending_ = {};
}

Mesh::~Mesh() {
  // Zero names mean the mesh was never drawn, and then no GL call is made.
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
}

void Mesh::draw() const {
  if (!indexCount_) return;
  if (!vao_) upload();
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, GLsizei(indexCount_), GL_UNSIGNED_INT, nullptr);
}

}  // namespace hf
