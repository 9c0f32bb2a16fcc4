/*
 * Ties an object's camera settings to its entry in the render world. Waking hands the component to
 * the render system; sync() adds the entry on its first call and refreshes it on later ones, and
 * destruction takes it out. The point conversions build a fresh desc() just as sync() does, so
 * they follow the current pose rather than the last one synced.
 */
#include "render/camera_component.h"

#include "render/render_system.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(Camera);

namespace {

// The camera's data as scene files give it.
struct CameraFields {
  CameraDesc& d;
  void describe(Fields& f) {
    bool ortho = d.projection == Projection::orthographic;
    f("orthographic", ortho);
    d.projection = ortho ? Projection::orthographic : Projection::perspective;
    f("orthographicSize", d.orthographicSize);
    f("fieldOfView", d.fieldOfView);
    f("nearClipPlane", d.nearPlane);
    f("farClipPlane", d.farPlane);
    Vec4 rect{d.viewport.x, d.viewport.y, d.viewport.width, d.viewport.height};
    f("rect", rect);
    d.viewport = {rect.x, rect.y, rect.z, rect.w};
    // Signed and 64 bits wide so that both spellings fit: -1 and 4294967295 each narrow to
    // 0xFFFFFFFF.
    std::int64_t mask = d.layerMask;
    f("cullingMask", mask);  // -1 or a 32-bit mask
    d.layerMask = std::uint32_t(mask);
    f("depth", d.depth);
    f("clearFlags", d.clear);  // 0 colour and depth, 1 depth only, 2 nothing
    f("backgroundColor", d.clearColor);
    f("blurBehind", d.blurBehind);
  }
};

}  // namespace

void Camera::describe(Fields& f) {
  CameraFields{settings_}.describe(f);
}

void Camera::awake() {
  RenderSystem::of(runtime()).track(this);
}

void Camera::onDestroy() {
  // An id of 0 means sync() has not added the camera, so there is nothing to remove.
  if (id_) RenderSystem::of(runtime()).world().removeCamera(id_);
  id_ = 0;
}

CameraDesc Camera::desc() const {
  CameraDesc d = settings_;
  d.world = transform().localToWorld();
  d.enabled = shown_ && settings_.enabled;
  return d;
}

Vec2 Camera::screenSize() const {
  return RenderSystem::of(runtime()).screenSize();
}

Ray Camera::screenPointToRay(Vec2 point) const {
  return hf::screenPointToRay(desc(), point, screenSize());
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  return hf::worldToScreen(desc(), world, screenSize());
}

void Camera::sync(RenderWorld& world) {
  if (!id_) {
    id_ = world.addCamera(desc());
    return;
  }
  world.setCamera(id_, desc());
}

}  // namespace hf
