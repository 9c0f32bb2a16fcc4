#pragma once
// The hall of electricity's door lock: four dials; open, its LED glows green, and then the door
// swings by about 120 degrees about its own y with a metal sound.
#include "core/math.h"
#include "motion/easing_field.h"
#include "puzzles/DigitDial.h"

namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S18_Locker_Manager2 : public DigitDialManager {
  HF_COMPONENT(Puzzle_S18_Locker_Manager2)

 public:
  static constexpr float kLightSeconds = 0.5f;
  static constexpr float kOpenSeconds = 0.5f;

  static hf::Ref<Puzzle_S18_Locker_Manager2> instance;

  hf::Ref<hf::Transform> rock;  // the door
  hf::EasingField curve;
  hf::Ref<hf::Transform> red_led;
  hf::Ref<hf::MeshRenderer> material;  // red_led's

  void OnOpen();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 protected:
  void OnSolved() override;

 private:
  hf::Quat solvedRotation_{1, 0, 0, 0};  // the door's, at the solve
};
