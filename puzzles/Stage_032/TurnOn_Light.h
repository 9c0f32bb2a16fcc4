#pragma once
// A button that works once: pressed, it stays down and lights the first `count` LEDs of its row
// green, all together, over a second.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

class TurnOn_Light : public Touch_Event {
  HF_COMPONENT(TurnOn_Light)

 public:
  static constexpr float kLightSeconds = 1;

  hf::Ref<hf::Transform> led_obj;                // its children are the LEDs
  std::vector<hf::Ref<hf::Transform>> led_objs;  // at start
  int count = 0;
  hf::Color led_light{0, 0, 0, 1};  // the lamp green, whatever the scene says
  float moveX = 0, moveY = 0, moveZ = 0;
  float duration = 0.2f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  bool isMoving = false;
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnMoveComplete();

  void start() override;
  void describe(hf::Fields& f) override;
};
