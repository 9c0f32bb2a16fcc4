#pragma once
// The renderer's part of the frame loop. Every Runtime gets one render system, which keeps the
// RenderWorld that the scene components (MeshRenderer, Camera, Light, RenderSettings) feed. At the
// draw phase it brings the world up to date with the transforms, calls the interface painters and,
// once drawing has started (a GL context exists), draws the frame.
#include <functional>
#include <memory>
#include <vector>

#include "core/ref.h"
#include "render/batch2d.h"
#include "render/quality.h"
#include "render/render_world.h"
#include "scene/component.h"

namespace hf {

class Runtime;
class Renderer;
class MeshRenderer;
class Camera;
class Light;
class RenderSettings;
class VideoTextures;

// A component that feeds the world by its own means (particles, 3D text, world sprites): the
// render system calls sync() at every frame's draw, after the meshes.
class WorldDrawer : public Component {
 public:
  virtual void sync(RenderWorld& world) = 0;
};

class RenderSystem {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem();

  // The render system of a runtime.
  static RenderSystem& of(Runtime& runtime);

  RenderWorld& world() { return world_; }

  // The screen in pixels (default 540 x 960); cameras turn screen points into rays with it.
  void setScreenSize(int width, int height);
  Vec2 screenSize() const { return screen_; }

  // Makes the renderer: the GL ES 3.0 context must be current now and at every later frame.
  // Until then frames update the world but draw nothing. Also makes this system's named video
  // textures the ones that video players find (see video_texture.h).
  void startDrawing();
  // Lets the renderer and its GPU resources go (with the context still current).
  void stopDrawing();
  Renderer* renderer() { return renderer_.get(); }
  // While off, frames keep the world and the painters up to date but the renderer draws nothing
  // (the last picture stays): for runs that only need the game's state, thousands of frames long.
  void setDrawing(bool on) { drawing_ = on; }

  // Applied at the next frame drawn.
  void setQuality(const Quality& quality);
  const Quality& quality() const { return quality_; }

  // Interface painters add their quads in the order they were added, every frame, right before
  // the frame is drawn. Returns a handle for removePainter.
  int addPainter(std::function<void(Batch2D&)> painter);
  void removePainter(int handle);

  // The draw phase: sync, paint, draw. Called by the frame loop.
  void draw();
  // Pushes components' transforms and states into the world (draw() does this first).
  void sync();

  // Components register here when they wake.
  void track(MeshRenderer* c);
  void track(Camera* c);
  void track(Light* c);
  void track(RenderSettings* c);
  void track(WorldDrawer* c);

  // The textures that videos play into by name.
  VideoTextures& videoTextures() { return *videoTextures_; }

 private:
  RenderWorld world_;
  bool drawing_ = true;
  Vec2 screen_{540, 960};
  Quality quality_;
  std::unique_ptr<Renderer> renderer_;
  Batch2D batch_;
  std::vector<std::pair<int, std::function<void(Batch2D&)>>> painters_;
  int nextPainter_ = 1;
  std::vector<Ref<MeshRenderer>> meshes_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Light>> lights_;
  std::vector<Ref<RenderSettings>> settings_;
  std::vector<Ref<WorldDrawer>> drawers_;
  std::shared_ptr<VideoTextures> videoTextures_;
};

}  // namespace hf
