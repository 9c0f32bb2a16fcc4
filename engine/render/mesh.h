#pragma once
// A mesh for the GPU, made from MeshData. It keeps the vertices until it is first drawn, then
// uploads them once and lets the CPU copy go, so meshes can be built without a GL context (in
// tests of game logic, or before the window exists). Shared between instances through shared_ptr;
// destroy it while the renderer's context is current if it was ever drawn.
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
  // Binds the vertex array and draws every triangle, uploading first if needed. GL context only.
  void draw() const;

 private:
  void upload() const;
  mutable MeshData pending_;
  mutable unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::uint32_t indexCount_ = 0;
  Bounds bounds_;
};

}  // namespace hf
