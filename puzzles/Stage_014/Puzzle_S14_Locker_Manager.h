#pragma once
// The key box's lid: it watches its objects every frame, and 1.5 s after the last of them was
// first seen shown it opens, once, with the clear sound, showing what lies inside. An object seen
// shown leaves the watch for good, even if it is hidden again.
#include <vector>

#include "motion/easing_field.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/component.h"

class Puzzle_S14_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S14_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S14_Locker_Manager> instance;
  static constexpr double kOpenDelay = 1.5;

  std::vector<hf::Ref<hf::Transform>> ClearInfo;  // still to be seen shown
  hf::Ref<hf::Transform> clear_obj;               // the lid
  hf::Ref<hf::Transform> key_obj;                 // shown when it opens
  hf::EasingField curve;
  float duration = 1;
  bool isRotating = false;

  void Clear();
  void MoveRot();

  void awake() override { puzzle::registerInstance(instance, this); }
  void update() override { Clear(); }
  void describe(hf::Fields& f) override;

 private:
  bool scheduled_ = false;
};
