#pragma once
// Moves, turns or shakes an object. A move without return and a turn to target angles play once
// per room; a relative turn turns again on every play. While the tween runs RoomCtrl's
// isTweenObject is set, so the zoom-back and close buttons wait.
#include "motion/easing_field.h"
#include "motion/timeline.h"
#include "motion/tween.h"
#include "room/MyEvents.h"
#include "scene/transform.h"

class MyEvent_Tween : public MyEvents {
  HF_COMPONENT(MyEvent_Tween)

 public:
  enum class TweenType { Move = 0, Rotation = 1, Shake = 2 };
  enum class ShakeType { ShakeRot = 0, ShakePos = 1 };

  TweenType tweenType = TweenType::Move;
  hf::Ref<hf::Transform> target;
  float duration = 0;                     // seconds of one tween (of each leg of a shake)
  float rotX = 0, rotY = 0, rotZ = 0;     // degrees
  bool isTurn = false;                    // Rotation: relative (true) or to these angles
  float moveX = 0, moveY = 0, moveZ = 0;  // along the target's own axes, scaled with it
  bool isReturn = false;                  // Move: back to the start after arriving
  float shakeX = 0, shakeY = 0, shakeZ = 0;
  ShakeType shakeType = ShakeType::ShakeRot;
  hf::EasingField curve;

  hf::Tween moveTween;
  hf::Tween rotateTween;
  hf::Timeline shakeSequence;
  hf::Vec3 curPos{0};
  hf::Quat curRot{1, 0, 0, 0};
  bool isMoving = false, isRotating = false, isShaking = false;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;

  // Each returns whether it started a tween.
  bool TweenMove();
  void OnMoveComplete();
  void ReturnToOriginalPosition();
  bool TweenRotation();
  void OnRotationComplete();
  bool ShakePosition();

 private:
  // The last tween started of the sort tweenType names.
  hf::Tween LastTween() const;
};
