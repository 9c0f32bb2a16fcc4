/*
 * Turns a one-finger drag into a decaying orbit. update() measures the finger's travel and raises
 * isRotation; lateUpdate() turns finger movement into velocity while that flag is up, adds the
 * velocity to the angles, places the camera and damps the spin. The flag drops when a touch ends,
 * but the spin runs on until it has decayed.
 */
#include "room/CameraMotionControls.h"

#include <algorithm>

#include "core/clock.h"
#include "core/log.h"
#include "device/input.h"
#include "room/Touch_Control.h"

HF_REGISTER_COMPONENT(CameraMotionControls);

void CameraMotionControls::awake() {
  camera = getComponent<hf::Camera>();
  transform = &hf::Component::transform();
}

void CameraMotionControls::start() {
  xVelocity = yVelocity = 0;
  xRotationAxis = yRotationAxis = 0;
  _dragStartDistance = hf::input().screenSize().x * kDragShare;
}

// Decides when a finger in the close-up becomes an orbit drag.
void CameraMotionControls::update() {
  if (isRotation) return;
  const auto& touches = hf::input().touches();
  bool one = touches.size() == 1;
  for (const hf::Touch& t : touches) {
    if (t.phase == hf::TouchPhase::began && one) _startPos = t.position;
    if (t.phase == hf::TouchPhase::ended) _distance = 0;
    if (t.phase == hf::TouchPhase::moved && one) _distance = glm::distance(_startPos, t.position);
  }
  // On a screen 1000 pixels wide the threshold is 20, and the travel must exceed it. It is the
  // straight distance from the start, not the length of the path.
  if (_distance > _dragStartDistance) {
    _distance = 0;
    isRotation = true;
    if (Touch_Control::instance) Touch_Control::instance->isDragInViewState = true;
  }
}

void CameraMotionControls::lateUpdate() {
  const auto& touches = hf::input().touches();
  bool one = touches.size() == 1;
  for (const hf::Touch& t : touches) {
    hf::log::info("Touching at: ({}, {})", t.position.x, t.position.y);
    if (t.phase == hf::TouchPhase::began) {
      hf::log::info("Touch phase began at: ({}, {})", t.position.x, t.position.y);
    } else if (t.phase == hf::TouchPhase::moved && one && isRotation) {
      hf::log::info("Touch phase Moved");
      // With a sensitivity of 1, a move of 30 pixels adds 2 to the velocity. It adds to what is
      // left of an earlier spin.
      xVelocity += t.deltaPosition.x * rotationSensitivity / kVelocityDivisor;
      yVelocity -= t.deltaPosition.y * rotationSensitivity / kVelocityDivisor;
    } else if (t.phase == hf::TouchPhase::ended) {
      hf::log::info("Touch phase Ended");
      isRotation = false;
    }
  }
  // The spin is counted in frames of 60 a second: at another rate each frame carries its share,
  // so that a drag turns the view as far at 30 frames a second as at 60.
  float frames = float(hf::frameTime().delta) * kReferenceRate;
  // At 60 frames a second `frames` is 1; at 30 it is 2, so each frame adds twice as much.
  xRotationAxis += xVelocity * frames;
  yRotationAxis += yVelocity * frames;
  if (yRotationAxis < -360) yRotationAxis += 360;
  if (yRotationAxis > 360) yRotationAxis -= 360;
  // With the default limits a pitch of 0 is lifted to 5 here, so a reset view opens at the lower
  // bound.
  yRotationAxis = std::clamp(yRotationAxis, rotationLimit.x, rotationLimit.y);

  hf::Quat rotation = hf::eulerToQuat({yRotationAxis, xRotationAxis * rotationSpeed, 0});
  transform->setLocalRotation(rotation);
  hf::Vec3 centre = target ? target->localPosition() : hf::Vec3(0);
  // The same rotation carries the camera zAxisDistance back along its own z axis, which keeps the
  // orbited point on that axis at any angle. That point lies kTargetDrop below the target.
  transform->setLocalPosition(centre + hf::Vec3(0, -kTargetDrop, 0) +
                              rotation * hf::Vec3(0, 0, -zAxisDistance));

  // At 60 frames a second and a smoothing of 2, c is about 0.033, so some 97 % of the spin is
  // kept. The clamp stops a frame longer than half a second from reversing it.
  float c = std::clamp(float(hf::frameTime().delta) * rotationSmoothing, 0.0f, 1.0f);
  xVelocity *= 1 - c;
  yVelocity *= 1 - c;
}

void CameraMotionControls::onDisable() {
  xRotationAxis = yRotationAxis = 0;
}

void CameraMotionControls::describe(hf::Fields& f) {
  f("rotationSpeed", rotationSpeed);
  f("rotationSmoothing", rotationSmoothing);
  f("rotationSensitivity", rotationSensitivity);
  f("rotationLimit", rotationLimit);
  f("zAxisDistance", zAxisDistance);
  f("target", target);
}
