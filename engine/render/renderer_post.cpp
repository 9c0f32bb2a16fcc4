// Targets and full-screen passes: the blur behind a close-up, bloom, tone map, outline and FXAA.
#include <algorithm>
#include <cmath>

#include "render/gl.h"
#include "render/renderer_state.h"

namespace hf {
namespace {

// Sizes are raised to at least 1, so a tiny view still gets valid targets: a view 3 pixels wide
// gives 3 / 8 = 0 for the smallest bloom level, which becomes 1.
std::unique_ptr<RenderTarget> target(int w, int h, ColorFormat format, bool depth = false,
                                     int samples = 1) {
  return std::make_unique<RenderTarget>(
      RenderTargetDesc{std::max(w, 1), std::max(h, 1), format, depth, samples, true, false});
}

}  // namespace

// Only issues the draw. The caller has already bound the target, called use() and set the uniforms
// and textures.
void Renderer::State::fullscreen(const Program& program) {
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Replaces every target that depends on the size or the quality, so their old pictures are lost
// and the 3D view has to be drawn again. Reads applied, width and height, which must be set first.
void Renderer::State::ensureTargets() {
  float scale = std::clamp(applied.renderScale, 0.25f, 2.0f);
  viewWidth = std::max(1, int(std::lround(width * scale)));
  viewHeight = std::max(1, int(std::lround(height * scale)));
  ColorFormat hdr = applied.hdr && hdrSupported ? ColorFormat::rgba16f : ColorFormat::rgba8;
  // Any count above 1 becomes 4, so 2 and 8 both give four samples.
  int samples = applied.samples > 1 ? 4 : 1;
  scene = target(viewWidth, viewHeight, hdr, true, samples);
  blurA = target(viewWidth / 2, viewHeight / 2, hdr);
  blurB = target(viewWidth / 2, viewHeight / 2, hdr);
  bloom[0] = target(viewWidth / 4, viewHeight / 4, hdr);
  bloom[1] = target(viewWidth / 4, viewHeight / 4, hdr);
  bloom[2] = target(viewWidth / 8, viewHeight / 8, hdr);
  bloom[3] = target(viewWidth / 8, viewHeight / 8, hdr);
  mapped = target(viewWidth, viewHeight, ColorFormat::rgba8);
  smoothed = target(viewWidth, viewHeight, ColorFormat::rgba8);
  outlineMask = target(viewWidth, viewHeight, ColorFormat::rgba8);
  output = target(width, height, ColorFormat::rgba8);
  // The targets view may have pointed at were just destroyed, so it is pointed at a live one.
  view = mapped.get();
}

namespace {

// Blurs `a` in place through `b`, both the same size: a horizontal then a vertical pass.
void blurTwice(Renderer::State& s, RenderTarget& a, RenderTarget& b, float step) {
  s.blur->use();
  b.bind();
  bindTexture(*s.blur, "u_source", 0, a.colorTexture());
  // One step is a number of texels turned into texture coordinates: step 2 at width 480 gives 2 /
  // 480.
  s.blur->set("u_direction", Vec2(step / float(a.width()), 0));
  s.fullscreen(*s.blur);
  a.bind();
  bindTexture(*s.blur, "u_source", 0, b.colorTexture());
  s.blur->set("u_direction", Vec2(0, step / float(a.height())));
  s.fullscreen(*s.blur);
}

void downsample(Renderer::State& s, unsigned source, int sourceWidth, int sourceHeight,
                RenderTarget& into, float threshold) {
  into.bind();
  s.bloomDown->use();
  bindTexture(*s.bloomDown, "u_source", 0, source);
  s.bloomDown->set("u_texel", Vec2(1.0f / float(sourceWidth), 1.0f / float(sourceHeight)));
  s.bloomDown->set("u_threshold", threshold);
  s.fullscreen(*s.bloomDown);
}

}  // namespace

// Runs in the middle of drawCameras: takes what the earlier cameras drew, blurs it at half size
// and writes it back over the scene's colour. Depth is not written while the depth test is off.
// The viewport and scissor do not survive, so the caller sets them afterwards.
void Renderer::State::blurBehind(float radius) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  scene->resolve();
  downsample(*this, scene->colorTexture(), viewWidth, viewHeight, *blurA, 0);
  // Two rounds reach about twice the 9-tap kernel's span at half size.
  float step = std::max(0.5f, radius * 0.5f / 6.5f);
  blurTwice(*this, *blurA, *blurB, step);
  blurTwice(*this, *blurA, *blurB, step);
  scene->bind();
  copy->use();
  bindTexture(*copy, "u_source", 0, blurA->colorTexture());
  fullscreen(*copy);
  glEnable(GL_DEPTH_TEST);
}

void Renderer::State::postProcess() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  scene->resolve();
  // Taken from the target itself, so it also covers HDR that was asked for but not supported.
  const bool ldr = scene->desc().color != ColorFormat::rgba16f;
  if (applied.bloom) {
    // Linear light above 1 glows; a picture already mapped glows only near white.
    downsample(*this, scene->colorTexture(), viewWidth, viewHeight, *bloom[0], ldr ? 0.8f : 1.0f);
    blurTwice(*this, *bloom[0], *bloom[1], 1);
    downsample(*this, bloom[0]->colorTexture(), bloom[0]->width(), bloom[0]->height(), *bloom[2],
               0);
    blurTwice(*this, *bloom[2], *bloom[3], 1);
  }
  mapped->bind();
  toneMap->use();
  bindTexture(*toneMap, "u_scene", 0, scene->colorTexture());
  bindTexture(*toneMap, "u_bloomNear", 1, bloom[0]->colorTexture());
  bindTexture(*toneMap, "u_bloomFar", 2, bloom[2]->colorTexture());
  toneMap->set("u_bloom", applied.bloom ? 0.6f : 0.0f);
  toneMap->set("u_exposure", applied.exposure);
  toneMap->set("u_mapped", ldr ? 1 : 0);
  fullscreen(*toneMap);

  // Drawn after the tone map, so outline colours are not changed by exposure, and before FXAA, so
  // their edges are smoothed too.
  if (anyOutline) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    outline->use();
    bindTexture(*outline, "u_mask", 0, outlineMask->colorTexture());
    outline->set("u_texel", Vec2(1.0f / float(viewWidth), 1.0f / float(viewHeight)));
    // The width follows the view's height: 1080 rows give 9 texels, and views of 480 rows or fewer
    // get 4.
    outline->set("u_radius", std::max(4.0f, float(viewHeight) / 120.0f));
    fullscreen(*outline);
    glDisable(GL_BLEND);
  }

  view = mapped.get();
  // FXAA stands in for multisampling. With more than one sample the pass is skipped and mapped
  // stays the view.
  if (applied.samples <= 1) {
    smoothed->bind();
    fxaa->use();
    bindTexture(*fxaa, "u_source", 0, mapped->colorTexture());
    fxaa->set("u_texel", Vec2(1.0f / float(viewWidth), 1.0f / float(viewHeight)));
    fullscreen(*fxaa);
    view = smoothed.get();
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace hf
