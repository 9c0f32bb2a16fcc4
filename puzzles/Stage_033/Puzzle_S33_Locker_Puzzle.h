#pragma once
// A colour button of the prism room: each press moves it in and back and steps its glow neutral,
// green, yellow, neutral. The groups are judged at the bottom of the press; the result acts when
// the button is back.
#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S33_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S33_Locker_Puzzle)

 public:
  hf::Ref<hf::Transform> target;        // itself, taken at start
  hf::Ref<hf::MeshRenderer> material;   // its own renderer, whose material glows
  hf::Color current_color{0, 0, 0, 1};  // neutral: its emission at start
  hf::Color blue_light{0, 0, 0, 1};     // green
  hf::Color yellow_color{0, 0, 0, 1};
  bool isCur = true, isBlue = false, isYellow = false;
  float moveX = 0, moveY = 0, moveZ = 0;
  float duration = 0.2f;
  hf::EasingField curve;
  hf::Vec3 curPos{0};
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // The bottom of the press: the groups are judged.
  void ReturnToOriginalPosition();
  void OnMoveComplete() { ReturnToOriginalPosition(); }

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  void StepColor();
  // The button is back: the solve, or the next press.
  void OnReturned();
};
