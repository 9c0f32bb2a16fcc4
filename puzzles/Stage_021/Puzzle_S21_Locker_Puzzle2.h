#pragma once
// A button of the engine room's middle lock: it goes in by moveX along the world's x and stays
// there, its outline dimming, until its lock is solved or reset.
#include "core/math.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"

namespace hf {
class MeshRenderer;
}

class Puzzle_S21_Locker_Puzzle2 : public Touch_Event {
  HF_COMPONENT(Puzzle_S21_Locker_Puzzle2)

 public:
  static constexpr hf::Color kPressedOutline{0.09411765f, 0, 0.078431375f, 1};  // 24, 0, 20
  static constexpr float kOutlineSeconds = 0.3f;
  static constexpr float kResetSeconds = 0.5f;

  float moveX = 0.15f;  // world units along the world's +x
  float duration = 0.2f;
  hf::EasingField curve;
  bool isMoving = false;  // from the press until it is back at rest
  hf::Ref<hf::Object> out_line;
  hf::Ref<hf::MeshRenderer> material;  // out_line's
  hf::Color current_color{0, 0, 0, 1};
  hf::Vec3 curPos{0};
  hf::Tween moveTween;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void OnMoveComplete();
  void ReStartColor();
  // The reset: whatever it was doing, back to where it rested when the room was made, and free
  // again once it is there.
  void ReturnToRest();

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Vec3 rest_{0};  // its local position when the room was made
  hf::Tween colorTween_;
};
