#pragma once
// The close-up's orbit camera: a one-finger drag longer than 2 % of the screen's width spins it
// about `target`, with a spin that decays. Pitch is held within rotationLimit (degrees), yaw is
// free. Taking a drag tells the touch loop, so that its release reaches no object.
#include "core/math.h"
#include "render/camera_component.h"
#include "scene/component.h"
#include "scene/transform.h"

class CameraMotionControls : public hf::Component {
  HF_COMPONENT(CameraMotionControls)

 public:
  float rotationSpeed = 0.1f;   // scales the yaw
  float rotationSmoothing = 2;  // how fast the spin decays, per second
  float rotationSensitivity = 1;
  hf::Vec2 rotationLimit{5, 80};  // pitch bounds, degrees
  float zAxisDistance = 0.45f;    // orbit radius, world units; set on each open
  hf::Ref<hf::Transform> target;  // orbited; its local position is the centre (scene)

  hf::Ref<hf::Camera> camera;  // its own, found at creation
  // Its own transform, found at creation (the method of the same name is hf::Component's).
  hf::Ref<hf::Transform> transform;

  float xVelocity = 0, yVelocity = 0;          // spin per frame
  float xRotationAxis = 0, yRotationAxis = 0;  // accumulated yaw input and pitch, degrees
  hf::Vec2 _startPos{0};
  float _distance = 0;
  float _dragStartDistance = 0;  // screen width x kDragShare, pixels
  bool isRotation = false;       // an orbit drag is under way

  static constexpr float kDragShare = 0.02f;
  static constexpr float kVelocityDivisor = 15;
  static constexpr float kTargetDrop = 0.25f;
  static constexpr float kReferenceRate = 60;  // frames a second the spin's numbers are set for

  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;
  void describe(hf::Fields& f) override;
};
