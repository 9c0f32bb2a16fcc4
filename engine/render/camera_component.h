#pragma once
// A camera on an object: it looks along the object's forward (+z) with its up (+y). Draws while
// enabled and active in the hierarchy. Screen points are pixels of the whole screen from the
// bottom left (the render system knows the screen's size).
#include "render/camera.h"
#include "render/render_world.h"
#include "scene/component.h"

namespace hf {

class Camera : public Component {
  HF_COMPONENT(Camera)
 public:
  // The camera's settings; the pose is the transform's. Changes reach the screen next frame.
  CameraDesc& settings() { return settings_; }
  const CameraDesc& settings() const { return settings_; }
  bool orthographic() const { return settings_.projection == Projection::orthographic; }
  void setOrthographic(bool on) {
    settings_.projection = on ? Projection::orthographic : Projection::perspective;
  }
  // The settings with the current pose.
  CameraDesc desc() const;

  Ray screenPointToRay(Vec2 screenPoint) const;
  // x, y in pixels from the bottom left, z the distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec2 screenSize() const;

  RenderId id() const { return id_; }
  void sync(RenderWorld& world);

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override { shown_ = true; }
  void onDisable() override { shown_ = false; }
  void onDestroy() override;

 private:
  CameraDesc settings_;
  RenderId id_ = 0;
  bool shown_ = false;
};

}  // namespace hf
