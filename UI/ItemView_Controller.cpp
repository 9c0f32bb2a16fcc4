/*
 * Turns drags into rotation of the turntable, and the wheel and pinches into changes of the
 * camera's field of view. Both zoom inputs meet in Zoom, which keeps the limits; a smaller field
 * of view is a closer look.
 */
#include "UI/ItemView_Controller.h"

#include <algorithm>

#include "UI/ItemView_Manager.h"
#include "core/clock.h"
#include "device/input.h"
#include "scene/object.h"

void ItemView_Controller::describe(hf::Fields& f) {
  f("rotationSpeed", rotationSpeed);
  f("zoomSpeed", zoomSpeed);
}

void ItemView_Controller::start() {
  // The manager must exist, with its camera and turntable set, before this runs.
  auto& manager = *ItemView_Manager::instance;
  _camera = manager.camera_itemView;
  _target = manager.tr_target;
  float fov = _camera->settings().fieldOfView;
  // A camera at 60 degrees may go from 30 to 75.
  fov_max = fov * 1.25f;
  fov_min = fov * 0.5f;
}

void ItemView_Controller::OnDrag(hf::Vec2 d) {
  float dt = float(hf::frameTime().delta);
  _target->rotate({-d.y * rotationSpeed * dt, 0, 0}, true);
  _target->rotate({0, -d.x * rotationSpeed * dt, 0}, true);
}

void ItemView_Controller::OnScroll(float s) {
  Zoom(-s * zoomSpeed);
}

void ItemView_Controller::Zoom(float amount) {
  auto& fov = _camera->settings().fieldOfView;
  fov = std::clamp(fov + amount, fov_min, fov_max);
}

// A pinch: two fingers down. Spreading them zooms in.
void ItemView_Controller::update() {
  auto& in = hf::input();
  // The camera is empty until start has run; a third finger suspends the pinch.
  if (in.touchCount() != 2 || !_camera) return;
  const hf::Touch& a = in.touch(0);
  const hf::Touch& b = in.touch(1);
  // Taking off each finger's last movement gives the earlier distance. From 200 to 203 pixels at
  // speed 5, the view narrows by 15 degrees.
  float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  float now = glm::length(a.position - b.position);
  Zoom((before - now) * zoomSpeed);
}

bool ItemView_Controller::handlesDrag() const {
  return true;
}
bool ItemView_Controller::handlesScroll() const {
  return true;
}
void ItemView_Controller::onDrag(const hf::PointerEvent& e) {
  OnDrag(e.delta);
}
// Only the wheel's vertical part counts.
void ItemView_Controller::onScroll(const hf::PointerEvent& e) {
  OnScroll(e.scroll.y);
}

HF_REGISTER_COMPONENT(ItemView_Controller);
