/*
 * Draws in two stages. The 3D view is redrawn only when the world's revision, the size or the
 * quality changed or invalidate() was called, and is kept otherwise; then each render() copies
 * that view into the output target and draws the interface over it. present() and readPixels()
 * take their picture from the output, so they have nothing to give before the first render().
 * Construction, drawing and destruction need a current GL context.
 */
#include "render/renderer.h"

#include <algorithm>
#include <cstring>

#include "core/log.h"
#include "render/gl.h"
#include "render/renderer_state.h"
#include "render/shader_sources.h"
#include "render/sprite_renderer_pass.h"

namespace hf {
namespace {

// Compares whole names, so an extension whose name merely begins with the wanted one doesn't
// match.
bool hasExtension(const char* name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
    if (e && std::strcmp(e, name) == 0) return true;
  }
  return false;
}

std::unique_ptr<Program> make(const char* name, const char* vertex, std::string fragment) {
  return std::make_unique<Program>(name, vertex, fragment);
}

}  // namespace

void bindTexture(const Program& program, const char* uniform, int unit, unsigned texture) {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
  program.set(uniform, unit);
}

Renderer::Renderer() : state_(std::make_unique<State>()) {
  State& s = *state_;
  using namespace shaders;
  // The dissolve source goes in front of both fragment shaders, so surfaces and their shadows
  // share the same code.
  s.lit = make("lit", kLitVertex, std::string(kDissolve) + kLitFragment);
  s.shadow = make("shadow", kShadowVertex, std::string(kDissolve) + kShadowFragment);
  s.mask = make("outline mask", kShadowVertex, kMaskFragment);
  s.bloomDown = make("bloom", kFullscreenVertex, kBloomDownFragment);
  s.blur = make("blur", kFullscreenVertex, kBlurFragment);
  s.toneMap = make("tone map", kFullscreenVertex, kToneMapFragment);
  s.fxaa = make("fxaa", kFullscreenVertex, kFxaaFragment);
  s.outline = make("outline", kFullscreenVertex, kOutlineFragment);
  s.copy = make("copy", kFullscreenVertex, kCopyFragment);
  s.batch = make("interface", kBatchVertex, kBatchFragment);
  s.sprites = std::make_unique<SpritePass>();
  s.hdrSupported =
      hasExtension("GL_EXT_color_buffer_float") || hasExtension("GL_EXT_color_buffer_half_float");
  if (!s.hdrSupported) log::warn("no float render targets on this GPU: HDR stays off");

  glGenVertexArrays(1, &s.emptyVao);
  glGenVertexArrays(1, &s.batchVao);
  glGenBuffers(1, &s.batchVbo);
  glBindVertexArray(s.batchVao);
  // glVertexAttribPointer records the buffer bound at that moment in the bound vertex array, so
  // both are bound before the attributes are described.
  glBindBuffer(GL_ARRAY_BUFFER, s.batchVbo);
  using V = Batch2D::Vertex;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<void*>(offsetof(V, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V),
                        reinterpret_cast<void*>(offsetof(V, uv)));
  glEnableVertexAttribArray(2);
  // Colour bytes are normalised, so 255 reaches the shader as 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V),
                        reinterpret_cast<void*>(offsetof(V, color)));
  glBindVertexArray(0);

  const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
  s.white = std::make_shared<Texture>(1, 1, TextureFormat::rgba8, TextureOptions{false, false});
  s.white->update(0, 0, 1, 1, whitePixel);
}

// Raw GL names are deleted by hand; what State owns through smart pointers follows when state_ is
// destroyed after this body.
Renderer::~Renderer() {
  State& s = *state_;
  glDeleteVertexArrays(1, &s.emptyVao);
  glDeleteVertexArrays(1, &s.batchVao);
  glDeleteBuffers(1, &s.batchVbo);
}

// Only stored: render() compares it with the applied quality and calls ensureTargets() on a
// difference.
void Renderer::setQuality(const Quality& quality) {
  state_->quality = quality;
}
const Quality& Renderer::quality() const {
  return state_->quality;
}
bool Renderer::hdrSupported() const {
  return state_->hdrSupported;
}
void Renderer::invalidate() {
  state_->forceRedraw = true;
}
const FrameStats& Renderer::stats() const {
  return state_->stats;
}

void Renderer::render(const RenderWorld& world, const Batch2D& interface, int width, int height) {
  State& s = *state_;
  s.stats = {};
  width = std::max(width, 1);
  height = std::max(height, 1);
  bool resized = width != s.width || height != s.height;
  bool requalified = !(s.quality == s.applied);
  s.width = width;
  s.height = height;
  if (resized || requalified || !s.output) {
    s.applied = s.quality;
    s.ensureTargets();
    s.forceRedraw = true;
  }
  // Clears obey the scissor and the depth mask, so both are reset before the passes begin.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  if (s.forceRedraw || world.revision() != s.drawnRevision) {
    // A shadow change moves the main revision too, so testing for it inside this branch misses
    // none. A new background colour, say, takes the revision from 7 to 8 and redraws the view but
    // leaves the shadow map alone.
    if (s.forceRedraw || world.shadowRevision() != s.shadowRevision) {
      s.drawShadowMap(world);
      s.shadowRevision = world.shadowRevision();
    }
    s.gatherLights(world);
    s.drawCameras(world);
    s.postProcess();
    s.drawnRevision = world.revision();
    s.forceRedraw = false;
    s.stats.viewDrawn = true;
  }
  // The kept view, scaled to the screen, then the interface over it.
  s.output->bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The view's alpha holds luma for FXAA; the picture stays opaque.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Closed only after the clear, which obeys the mask too and had to write alpha 1.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  s.copy->use();
  bindTexture(*s.copy, "u_source", 0, s.view->colorTexture());
  s.fullscreen(*s.copy);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  s.drawInterface(interface);
}

void Renderer::present(int windowWidth, int windowHeight) {
  State& s = *state_;
  if (!s.output) return;
  Rect r = letterbox({float(s.width), float(s.height)}, {float(windowWidth), float(windowHeight)});
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.output->framebuffer());
  // Edges are cut to whole pixels: 236.25 and 843.75 become 236 and 843.
  glBlitFramebuffer(0, 0, s.width, s.height, GLint(r.x), GLint(r.y), GLint(r.x + r.width),
                    GLint(r.y + r.height), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::readPixels() const {
  const State& s = *state_;
  Image image;
  if (!s.output) return image;
  image.width = s.width;
  image.height = s.height;
  std::vector<std::uint8_t> rows(std::size_t(s.width) * s.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.output->framebuffer());
  // Rows are read without padding, as the buffer is sized for; under an alignment of 8, a width of
  // 3 would pad each 12-byte row to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL reads from the bottom row up; the picture is stored from the top.
  image.rgba.resize(rows.size());
  std::size_t rowBytes = std::size_t(s.width) * 4;
  for (int y = 0; y < s.height; ++y) {
    std::memcpy(image.rgba.data() + std::size_t(y) * rowBytes,
                rows.data() + std::size_t(s.height - 1 - y) * rowBytes, rowBytes);
  }
  return image;
}

// Fits the whole screen into the window, centred, with its proportions kept. A 540 x 960 screen in
// a 1080 x 1080 window scales by min(2, 1.125) = 1.125 to 607.5 x 1080, leaving 236.25 on each
// side. An empty screen would mean dividing by zero, so it gets the whole window.
Rect letterbox(Vec2 screen, Vec2 window) {
  if (screen.x <= 0 || screen.y <= 0) return {0, 0, window.x, window.y};
  float scale = std::min(window.x / screen.x, window.y / screen.y);
  Vec2 size = screen * scale;
  return {(window.x - size.x) * 0.5f, (window.y - size.y) * 0.5f, size.x, size.y};
}

}  // namespace hf
