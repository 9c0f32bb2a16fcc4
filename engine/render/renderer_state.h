#pragma once
// The renderer's GPU state, shared by its source files. Internal.
#include <array>
#include <memory>
#include <vector>

#include "render/program.h"
#include "render/render_target.h"
#include "render/render_world.h"
#include "render/renderer.h"
#include "render/texture.h"

namespace hf {

struct FrameLights {
  int directionalCount = 0;
  std::array<Vec3, 3> toward{};
  std::array<Vec3, 3> color{};
  std::array<std::uint32_t, 3> directionalMask{};
  int pointCount = 0;
  std::array<Vec4, 8> pointPosition{};
  std::array<Vec3, 8> pointColor{};
  std::array<std::uint32_t, 8> pointMask{};
  ShadowMode shadows = ShadowMode::none;
  float shadowStrength = 1;
  Mat4 lightViewProjection{1};
};

// Uniform locations of the lit program that change per draw, looked up once.
struct LitUniforms {
  int model = -1, normalMatrix = -1, baseColor = -1, hasTexture = -1, metalness = -1,
      smoothness = -1, emission = -1, unlit = -1, dissolve = -1, dissolveEdge = -1,
      dissolveWidth = -1, dissolveByHeight = -1, dissolveHeight = -1, receiveShadows = -1,
      dirCount = -1, dirToward = -1, dirColor = -1, pointCount = -1, pointPosition = -1,
      pointColor = -1;
  void find(const Program& p);
};

class SpritePass;

struct Renderer::State {
  Quality quality;
  Quality applied;  // what the targets were built for
  bool hdrSupported = false;
  bool forceRedraw = true;
  std::uint64_t drawnRevision = 0, shadowRevision = 0;
  int width = 0, height = 0;  // the screen
  int viewWidth = 0, viewHeight = 0;
  FrameStats stats;

  std::unique_ptr<Program> lit, shadow, mask, bloomDown, blur, toneMap, fxaa, outline, copy, batch;
  unsigned emptyVao = 0, batchVao = 0, batchVbo = 0;
  std::size_t batchCapacity = 0;
  std::shared_ptr<Texture> white;
  std::unique_ptr<SpritePass> sprites;  // particles, 3D text and world sprites

  std::unique_ptr<RenderTarget> shadowMap;
  std::unique_ptr<RenderTarget> scene;         // cameras draw here, HDR or not, maybe multisampled
  std::unique_ptr<RenderTarget> blurA, blurB;  // half size, behind a close-up
  std::array<std::unique_ptr<RenderTarget>, 4> bloom;  // quarter and eighth size, and partners
  std::unique_ptr<RenderTarget> mapped, smoothed;      // after the tone map and after FXAA
  std::unique_ptr<RenderTarget> outlineMask;
  std::unique_ptr<RenderTarget> output;  // the screen-sized picture
  const RenderTarget* view = nullptr;    // which of mapped or smoothed holds the kept view

  LitUniforms litUniforms;
  FrameLights lights;
  bool shadowReady = false;  // the shadow map holds the casters of the main light
  bool anyOutline = false;

  // renderer_scene.cpp
  void drawShadowMap(const RenderWorld& world);
  void gatherLights(const RenderWorld& world);
  void drawCameras(const RenderWorld& world);
  // renderer_post.cpp
  void ensureTargets();
  void blurBehind(float radius);
  void postProcess();
  void fullscreen(const Program& program);
  // renderer_ui.cpp
  void drawInterface(const Batch2D& batch);
};

// Binds a texture to a unit and points the sampler uniform at it.
void bindTexture(const Program& program, const char* uniform, int unit, unsigned texture);

}  // namespace hf
