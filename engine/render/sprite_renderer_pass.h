#pragma once
// Draws the sprite sets of a RenderWorld inside a camera pass, with the lit shading of meshes
// (see SpriteSet in render_world.h). Internal to the renderer.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/program.h"
#include "render/renderer_state.h"

namespace hf {

struct SpriteSet;

// What a billboard needs of the camera that draws it.
struct SpriteCamera {
  Vec3 eye{0}, forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
};

class SpritePass {
 public:
  SpritePass();
  ~SpritePass();
  SpritePass(const SpritePass&) = delete;
  SpritePass& operator=(const SpritePass&) = delete;

  const Program& program() const { return *program_; }
  const LitUniforms& uniforms() const { return uniforms_; }

  // Sets the blending, depth writes and culling of the set, uploads its quads (back to front when
  // it sorts them) and draws them. The program must be in use with the camera, the lights and the
  // set's material uniforms set. Returns the triangles drawn.
  std::uint64_t draw(const SpriteSet& set, const SpriteCamera& camera);

 private:
  std::unique_ptr<Program> program_;
  LitUniforms uniforms_;
  int billboard_ = -1, cameraRight_ = -1, cameraUp_ = -1, billboardScale_ = -1, normal_ = -1,
      alphaCutoff_ = -1;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<std::uint32_t> indices_;
  std::vector<std::pair<float, std::uint32_t>> order_;
};

}  // namespace hf
