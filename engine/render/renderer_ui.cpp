// The interface batch, drawn over the kept view in submission order.
#include <cmath>

#include "render/gl.h"
#include "render/renderer_state.h"

namespace hf {

// Uploads all vertices once, then draws each command's range in order, so later commands cover
// earlier ones.
void Renderer::State::drawInterface(const Batch2D& b) {
  if (b.empty()) return;
  const auto& vertices = b.vertices();
  glBindVertexArray(batchVao);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo);
  std::size_t bytes = vertices.size() * sizeof(Batch2D::Vertex);
  if (bytes > batchCapacity) {
    // Twice the need is reserved, so a slowly growing interface seldom reallocates: 10,000 bytes
    // reserve 20,000. The buffer never shrinks.
    batchCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batchCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());

  output->bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Premultiplied colour; the picture's alpha stays opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  batch->use();
  batch->set("u_screen", Vec2(float(width), float(height)));
  batch->set("u_texture", 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch2D::Command& c : b.commands()) {
    if (c.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Rounded outwards to keep partly covered pixels: x 10.4 with width 5.2 gives 10 to 16. A
      // negative size would be an OpenGL error, hence the max with 0.
      int x0 = int(std::floor(c.clip->x)), y0 = int(std::floor(c.clip->y));
      int x1 = int(std::ceil(c.clip->x + c.clip->width));
      int y1 = int(std::ceil(c.clip->y + c.clip->height));
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    // Commands without a texture use the white one, so one program serves both kinds.
    glBindTexture(GL_TEXTURE_2D, c.texture ? c.texture->handle() : white->handle());
    glDrawArrays(GL_TRIANGLES, GLint(c.firstVertex), GLsizei(c.vertexCount));
    ++stats.interfaceDraws;
  }
  // A scissor left on would also cut later clears and blits.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace hf
