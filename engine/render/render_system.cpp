/*
 * Runs the draw phase of each runtime: a registration at program start hooks draw() into the frame
 * loop, components hand themselves to track(), and draw() syncs them into the world, refills the
 * batch from the painters and passes both to the renderer. The renderer exists only between
 * startDrawing() and stopDrawing(); the rest works without it.
 */
#include "render/render_system.h"

#include <algorithm>

#include "render/camera_component.h"
#include "render/light_component.h"
#include "render/mesh_renderer.h"
#include "render/render_settings.h"
#include "render/renderer.h"
#include "render/video_texture.h"
#include "scene/runtime.h"
#include "scene/transform.h"

namespace hf {
namespace {

[[maybe_unused]] const bool registered = Runtime::addSystemFactory([](Runtime& runtime) {
  runtime.service<RenderSystem>();
  runtime.addSystem(Phase::draw, "render", [](Runtime& r) { RenderSystem::of(r).draw(); });
});

// remove_if keeps the order of the refs that stay, so the newest remains last, which the backward
// search through settings_ relies on.
template <class T>
void prune(std::vector<Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }),
             list.end());
}

}  // namespace

RenderSystem::RenderSystem(Runtime&) : videoTextures_(std::make_shared<VideoTextures>()) {}

// Defined here, where Renderer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
RenderSystem::~RenderSystem() = default;

// One system per runtime, destroyed with it.
RenderSystem& RenderSystem::of(Runtime& runtime) {
  return runtime.service<RenderSystem>();
}

void RenderSystem::setScreenSize(int width, int height) {
  screen_ = {float(std::max(width, 1)), float(std::max(height, 1))};
}

void RenderSystem::startDrawing() {
  if (renderer_) return;
  renderer_ = std::make_unique<Renderer>();
  // Quality may have been set before there was a renderer, so the stored copy is handed over here.
  renderer_->setQuality(quality_);
  VideoTextures::install(videoTextures_);
}

void RenderSystem::stopDrawing() {
  renderer_.reset();
}

void RenderSystem::setQuality(const Quality& quality) {
  quality_ = quality;
  if (renderer_) renderer_->setQuality(quality);
}

int RenderSystem::addPainter(std::function<void(Batch2D&)> painter) {
  painters_.push_back({nextPainter_, std::move(painter)});
  return nextPainter_++;
}

void RenderSystem::removePainter(int handle) {
  std::erase_if(painters_, [handle](const auto& p) { return p.first == handle; });
}

void RenderSystem::track(MeshRenderer* c) {
  meshes_.push_back(c);
}
void RenderSystem::track(Camera* c) {
  cameras_.push_back(c);
}
void RenderSystem::track(Light* c) {
  lights_.push_back(c);
}
void RenderSystem::track(RenderSettings* c) {
  settings_.push_back(c);
}
void RenderSystem::track(WorldDrawer* c) {
  drawers_.push_back(c);
}

void RenderSystem::sync() {
  // Emptied refs go first, because the loops below use each ref without checking it.
  prune(meshes_);
  prune(cameras_);
  prune(lights_);
  prune(settings_);
  prune(drawers_);
  // The newest active settings win.
  for (auto it = settings_.rbegin(); it != settings_.rend(); ++it) {
    if ((*it)->isActiveAndEnabled()) {
      (*it)->sync(world_);
      break;
    }
  }
  for (auto& c : cameras_)
    c->sync(world_);
  for (auto& l : lights_)
    l->sync(world_);
  for (auto& m : meshes_)
    m->sync(world_);
  for (auto& d : drawers_)
    d->sync(world_);
  videoTextures_->sync(world_);
}

void RenderSystem::draw() {
  sync();
  batch_.clear();
  // A painter may remove itself or add another while painting.
  auto painters = painters_;
  // The copy is fixed for this frame: a painter removed by an earlier one still runs once more,
  // and an added one starts next frame.
  for (auto& [handle, paint] : painters)
    paint(batch_);
  if (renderer_ && drawing_) renderer_->render(world_, batch_, int(screen_.x), int(screen_.y));
}

}  // namespace hf
