#pragma once
// The clock room's three clocks, each turned by a button in 45 degree steps. Three dials at
// their answers solve it once: seen from the front half, the wall sinks and the room turns to
// the back before the clear list starts; seen from the back, the list starts at once. Presses go
// one at a time through isMoving, and none counts once the clocks are solved.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

class MyEventCtrl;

class Puzzle_S5_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S5_Locker_Manager)

 public:
  static constexpr int kDials = 3;

  static hf::Ref<Puzzle_S5_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> ClearInfo;  // the dials at their answers
  bool isMoving = false;
  bool isClear = false;

  void ClearCheck();
  void StageClear();

  void awake() override;
  void describe(hf::Fields& f) override;
};
