#pragma once
// The blue grid's reset button: it throws the grid in play away and puts a fresh copy of its
// template (the whole grid in its start state, manager included) in its place. Nothing of the
// grid takes presses until `startObj` has been shown once, and the button does nothing once the
// grid is solved. The fresh grid takes presses a second after it appears, by when its manager
// has registered in place of the old one.
#include <string>

#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

namespace hf {
class Transform;
}

class ResetBtn_Manager : public Touch_Event {
  HF_COMPONENT(ResetBtn_Manager)

 public:
  static constexpr double kRestartDelay = 1;

  static hf::Ref<ResetBtn_Manager> instance;

  hf::Ref<hf::Object> currentTarget;  // the grid in play
  hf::Ref<hf::Transform> startObj;    // shown once, the grid has power
  hf::Ref<hf::Transform> parent;      // where a fresh grid goes
  hf::Ref<hf::Object> newTargetPrefab;
  hf::Vec3 curPos{0};
  float duration = 0.2f;
  float moveZ = 0;
  hf::EasingField curve;
  bool isMoving = false;
  bool isStart = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnMoveComplete();
  void NewTransform();
  void Restart();

  void awake() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Tween moveTween_;
  std::string targetName_;
};
