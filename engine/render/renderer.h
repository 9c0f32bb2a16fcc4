#pragma once
// Draws a RenderWorld and an interface batch into a picture of the screen's size. The 3D view is
// drawn again only when the world, the quality or the size changed since the last frame; otherwise
// the kept view is copied and only the interface is drawn over it, so a still room costs almost
// nothing. Needs a current OpenGL ES 3.0 context for its whole life (its programs compile once, in
// the constructor).
#include <cstdint>
#include <memory>

#include "render/batch2d.h"
#include "render/image.h"
#include "render/quality.h"

namespace hf {

class RenderWorld;

struct FrameStats {
  bool viewDrawn = false;    // the 3D view was drawn this frame (not kept)
  bool shadowDrawn = false;  // the shadow map was drawn this frame
  int draws = 0;             // mesh draws in the 3D passes
  std::uint64_t triangles = 0;
  int interfaceDraws = 0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Applied when the next frame is drawn.
  void setQuality(const Quality& quality);
  const Quality& quality() const;
  // False when the GPU cannot draw into float targets: HDR is then always off.
  bool hdrSupported() const;

  // Draws a frame of width x height screen pixels into the renderer's picture.
  void render(const RenderWorld& world, const Batch2D& interface, int width, int height);
  // Makes the next frame draw the 3D view again (a texture's pixels changed, say).
  void invalidate();
  // Copies the picture to the window's framebuffer, scaled to fit and centred with black bars.
  // The window is swapped by its owner.
  void present(int windowWidth, int windowHeight);

  // The last picture as RGBA rows from the top.
  Image readPixels() const;
  const FrameStats& stats() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Where a screen of the given size lands in a window when it is scaled to fit and centred:
// x, y from the bottom left, width, height, in window pixels.
Rect letterbox(Vec2 screen, Vec2 window);

}  // namespace hf
