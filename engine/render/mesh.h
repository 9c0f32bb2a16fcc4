#pragma once
// A mesh on the GPU, uploaded once from MeshData. Shared between instances through shared_ptr;
// create it while the renderer's GL context is current.
#include <cstdint>
#include <memory>

#include "render/mesh_data.h"

namespace hf {

// The box around a box moved by the matrix; empty stays empty.
Bounds transformBounds(const Bounds& box, const Mat4& m);

class Mesh {
 public:
  // Missing normals point up, missing uvs are 0, missing colours are white. An empty mesh draws
  // nothing.
  explicit Mesh(const MeshData& data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> make(const MeshData& data) { return std::make_shared<Mesh>(data); }

  const Bounds& bounds() const { return bounds_; }
  std::uint32_t indexCount() const { return indexCount_; }
  std::uint32_t triangleCount() const { return indexCount_ / 3; }
  // Binds the vertex array and draws every triangle.
  void draw() const;

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::uint32_t indexCount_ = 0;
  Bounds bounds_;
};

}  // namespace hf
