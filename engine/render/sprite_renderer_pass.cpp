/*
 * Draws sprite sets as indexed triangles, with a vertex shader of its own and the fragment shader
 * of lit meshes. The constructor builds the program, the uniform locations and one vertex array;
 * draw() then sets the set's uniforms and GL state, orders the quads, refills the shared buffers
 * and issues one draw call. Blending, depth writes and culling stay as draw() left them, so the
 * code that runs next must set its own.
 */
#include "render/sprite_renderer_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "render/gl.h"
#include "render/render_world.h"
#include "render/shader_sources.h"

namespace hf {
namespace {

// Billboards grow out of their centres along the camera's plane; fixed quads keep their corners.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_offset;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
uniform vec3 u_viewForward;
uniform int u_billboard;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
uniform float u_billboardScale;
uniform vec3 u_spriteNormal;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  if (u_billboard != 0) {
    world.xyz += (u_cameraRight * a_offset.x + u_cameraUp * a_offset.y) * u_billboardScale;
    v_normal = -u_viewForward;
  } else {
    v_normal = normalize(u_normalMatrix * u_spriteNormal);
  }
  v_world = world.xyz;
  v_uv = a_uv;
  v_color = a_color;
  v_shadow = u_lightViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

// The mean scale of a matrix's axes: how much a billboard grows with its object.
float uniformScale(const Mat4& m) {
  // Columns 0 to 2 are the transformed axes, so their lengths are the scales: 2, 2 and 5 give 3.
  return (glm::length(Vec3(m[0])) + glm::length(Vec3(m[1])) + glm::length(Vec3(m[2]))) / 3.0f;
}

}  // namespace

SpritePass::SpritePass() {
  program_ = std::make_unique<Program>("sprites", kSpriteVertex,
                                       std::string(shaders::kDissolve) + shaders::kLitFragment,
                                       std::vector<std::string>{"SPRITE"});
  uniforms_.find(*program_);
  billboard_ = program_->location("u_billboard");
  cameraRight_ = program_->location("u_cameraRight");
  cameraUp_ = program_->location("u_cameraUp");
  billboardScale_ = program_->location("u_billboardScale");
  normal_ = program_->location("u_spriteNormal");
  alphaCutoff_ = program_->location("u_alphaCutoff");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array records the index buffer binding and, through each pointer call, the vertex
  // buffer bound at that time, so both are bound before the attributes are set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  using V = SpriteVertex;
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(V, position));
  attribute(1, 2, offsetof(V, offset));
  attribute(2, 2, offsetof(V, uv));
  attribute(3, 4, offsetof(V, color));
  glBindVertexArray(0);
}

SpritePass::~SpritePass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

std::uint64_t SpritePass::draw(const SpriteSet& set, const SpriteCamera& camera) {
  // Four vertices make a quad; an incomplete last group is neither uploaded nor drawn.
  const std::size_t quads = set.vertices.size() / 4;
  if (!quads) return 0;
  const Program& p = *program_;
  const bool cutout = set.alphaCutoff > 0;
  p.set(billboard_, set.billboard ? 1 : 0);
  p.set(cameraRight_, camera.right);
  p.set(cameraUp_, camera.up);
  p.set(billboardScale_, uniformScale(set.world));
  p.set(normal_, set.normal);
  p.set(alphaCutoff_, set.alphaCutoff);

  // The colour leaves the shader premultiplied; the view's alpha (luma for FXAA) is kept.
  if (cutout || set.material.blend == BlendMode::opaque) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  } else {
    glEnable(GL_BLEND);
    // Blended quads leave depth unwritten; otherwise a transparent quad would hide whatever is
    // drawn later behind it.
    glDepthMask(GL_FALSE);
    GLenum destination =
        set.material.blend == BlendMode::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // A red of 1 at alpha 0.25 arrives as 0.25: transparent adds it to 0.75 of the background,
    // additive to all of it.
    glBlendFuncSeparate(GL_ONE, destination, GL_ZERO, GL_ONE);
  }
  if (set.material.doubleSided || set.billboard) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  // Labels and posters lie on the surface that carries them: pull them forward in depth.
  if (!set.billboard) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull toward the viewer: the first grows with the polygon's slope in depth,
    // the second is a constant step.
    glPolygonOffset(-1.0f, -4.0f);
  }

  order_.clear();
  // Cutout sets from SpriteRenderer also carry BlendMode::transparent, hence the separate test.
  // Additive sums come out the same in whichever order, so those quads keep theirs.
  if (set.sortQuads && set.material.blend == BlendMode::transparent && !cutout) {
    for (std::uint32_t q = 0; q < quads; ++q) {
      const SpriteVertex* v = &set.vertices[std::size_t(q) * 4];
      Vec3 local = (v[0].position + v[1].position + v[2].position + v[3].position) * 0.25f;
      Vec3 world = Vec3(set.world * Vec4(local, 1));
      // Depth of the quad's centre along the view direction, not its distance from the eye.
      order_.push_back({glm::dot(world - camera.eye, camera.forward), q});
    }
    // Far first; equal depths keep the older quad behind.
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
  } else {
    for (std::uint32_t q = 0; q < quads; ++q)
      order_.push_back({0.0f, q});
  }
  indices_.clear();
  for (const auto& [depth, q] : order_) {
    std::uint32_t a = q * 4;
    // Corners run round the quad, so both triangles share the diagonal from a to a + 2: quad 2
    // gives 8, 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
  }

  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads * 4 * sizeof(SpriteVertex)), set.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint32_t)),
               indices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
  // Left on, the offset would shift the depth of whatever is drawn next.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return quads * 2;
}

}  // namespace hf
