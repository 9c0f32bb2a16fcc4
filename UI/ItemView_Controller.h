#pragma once
// Turns the close-up's turntable by drags on the panel and zooms its camera by pinches and the
// wheel, within 0.5 to 1.25 times the field of view it had at start.
#include "core/math.h"
#include "render/camera_component.h"
#include "scene/component.h"
#include "widgets/pointer.h"

class ItemView_Controller : public hf::Component, public hf::PointerHandler {
  HF_COMPONENT(ItemView_Controller)

 public:
  float rotationSpeed = 10;
  float zoomSpeed = 5;
  hf::Ref<hf::Camera> _camera;
  hf::Ref<hf::Transform> _target;
  float fov_min = 0, fov_max = 0;

  // d: the screen movement since the last drag event, in pixels.
  void OnDrag(hf::Vec2 d);
  // s: the wheel's vertical notches.
  void OnScroll(float s);
  void Zoom(float amount);

  bool handlesDrag() const override;
  bool handlesScroll() const override;
  void onDrag(const hf::PointerEvent& e) override;
  void onScroll(const hf::PointerEvent& e) override;

  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;
};
