/*
 * Turns the circling of a finger into a signed angle and shows a total angle as a turn from a rest
 * pose. beginSweep fixes the centre and the first vector, so it has to come before handleing_spin,
 * which measures each step from the vector the previous call left in prevDirection. The free
 * functions supply the pointer, the room camera and the object under the finger.
 */
#include "puzzles/RingSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "device/input.h"
#include "render/camera_component.h"
#include "room/RoomRay.h"
#include "room/Touch_Control.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "widgets/widget_system.h"

namespace puzzle {

hf::Vec3 spinVector(select_vector spin, float data) {
  switch (spin) {
    case select_vector::x:
      return {data, 0, 0};
    case select_vector::y:
      return {0, data, 0};
    case select_vector::z:
      return {0, 0, data};
  }
  return hf::Vec3(0);
}

float spinSense(select_vector spin, hf::Vec3 n) {
  switch (spin) {
    case select_vector::x:
      return n.z;
    case select_vector::y:
    case select_vector::z:
      return -n.z;
  }
  return 0;
}

hf::Vec3 screenPointOf(const hf::Camera& camera, hf::Vec3 world) {
  return camera.worldToScreenPoint(world);
}

hf::Camera* roomCamera() {
  if (!Touch_Control::instance) return nullptr;
  return Touch_Control::instance->camera_main.get();
}

hf::Vec3 pointer() {
  hf::Vec2 p = hf::input().pointerPosition();
  return {p.x, p.y, 0};
}

bool pointerPressedInRoom(hf::Runtime& runtime) {
  const hf::Input& in = hf::input();
  if (!in.pointerPressed() || in.touchCount() == 0) return false;
  return !hf::WidgetSystem::of(runtime).isPointerOverInterface(in.touch(0).fingerId);
}

hf::Transform* objectUnderPointer() {
  hf::Camera* camera = roomCamera();
  if (!camera) return nullptr;
  hf::Vec2 p = hf::input().pointerPosition();
  hf::Ray ray = camera->screenPointToRay(p);
  hf::Object* hit = RoomRay::FirstHit(
      ray.origin, ray.direction, std::numeric_limits<float>::infinity(), RoomRay::kRaycastLayers);
  return hit ? &hit->transform() : nullptr;
}

}  // namespace puzzle

// With depth 0, z spin and power 0.5, a finger going from (100, 0) to (0, 100) sweeps 90 degrees
// with normal z = 1 and sense -1, so rotatedata drops by 90 and the result by 45.
float RingSweepPiece::handleing_spin(hf::Vec3 _touch, hf::Vec3 _target) {
  hf::Vec3 d = _touch - _target;
  double lengths = std::sqrt(double(glm::dot(prevDirection, prevDirection)) * glm::dot(d, d));
  float angle = 0;
  // A zero vector has no direction, so the step then counts as 0 degrees instead of dividing by
  // zero.
  if (lengths >= 1e-15) {
    double c = std::clamp(double(glm::dot(prevDirection, d)) / lengths, -1.0, 1.0);
    angle = float(std::acos(c) * 57.29578);
  }
  hf::Vec3 n = glm::cross(prevDirection, d) * 100.0f;
  float length = glm::length(n);
  n = length > 1e-5f ? n / length : hf::Vec3(0);
  prevDirection = d;
  rotatedata += angle * Get_focVector(_spin, n);
  cud = rotatedata;
  return rotatedata * power;
}

void RingSweepPiece::awake() {
  if (!_targetobject) _targetobject = &transform();
  my_rot = _targetobject->localRotation();
}

void RingSweepPiece::beginSweep(const hf::Camera& camera, hf::Vec3 touch) {
  _targetpos = puzzle::screenPointOf(camera, _targetobject->position());
  prevDirection = touch - _targetpos;
  rotatedata = cud;
}

void RingSweepPiece::turnFromRest(float degrees) {
  // Set from my_rot rather than added to the current rotation, so repeated calls with one total do
  // not accumulate.
  _targetobject->setLocalEulerAngles(hf::quatToEuler(my_rot) + Get_Vector(_spin, degrees));
}

void RingSweepPiece::describe(hf::Fields& f) {
  f("_targetobject", _targetobject);
  f("power", power);
  f("_spin", _spin);
}
