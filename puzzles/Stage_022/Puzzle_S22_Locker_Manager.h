#pragma once
// The four-symbol lock: it opens when its four selectors show their answers together, checked
// when a press has come back. Its LED turns green over a second, then the clear list starts.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MeshColor;
class MyEventCtrl;

class Puzzle_S22_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S22_Locker_Manager)

 public:
  static constexpr int kSelectors = 4;
  static constexpr float kLedSeconds = 1;

  static hf::Ref<Puzzle_S22_Locker_Manager> instance;

  std::vector<hf::Ref<hf::Object>> ClearInfo;  // the answer symbols now shown
  bool isMoving = false;                       // a press runs, or the lock is open
  hf::Ref<MyEventCtrl> eventClear;
  hf::Ref<MeshColor> meshRenderer_led;

  void ClearSafeRockPassWord();

  void awake() override;
  void describe(hf::Fields& f) override;
};
