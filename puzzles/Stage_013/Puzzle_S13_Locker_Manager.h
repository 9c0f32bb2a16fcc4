#pragma once
// The bank vault's strongbox: four dials; open, its lid swings up by about 90 degrees about its
// own x. No list plays and nothing blocks input: the lid is the whole effect.
#include "motion/easing_field.h"
#include "puzzles/DigitDial.h"

namespace hf {
class Transform;
}

class Puzzle_S13_Locker_Manager : public DigitDialManager {
  HF_COMPONENT(Puzzle_S13_Locker_Manager)

 public:
  static constexpr float kOpenSeconds = 0.5f;

  static hf::Ref<Puzzle_S13_Locker_Manager> instance;

  hf::Ref<hf::Transform> rock;  // the lid
  hf::EasingField curve;

  void awake() override;
  void describe(hf::Fields& f) override;

 protected:
  void OnSolved() override;
};
