#pragma once
// Two sets of four selectors behind one clear: hearts and diamonds. A set that shows its answer
// lights its own LED, chimes and freezes its four selectors; when both sets are done the lock
// plays the clear sound and starts the clear list, once.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class Transform;
}

class Puzzle_S16_Locker_Manager2 : public hf::Component {
  HF_COMPONENT(Puzzle_S16_Locker_Manager2)

 public:
  static constexpr int kSetSize = 4;
  static constexpr hf::Color kSetLit{0, 2, 0, 2};

  static hf::Ref<Puzzle_S16_Locker_Manager2> instance;

  std::vector<hf::Ref<hf::Object>> HeartClear;  // answer symbols shown, per set
  std::vector<hf::Ref<hf::Object>> DiamondClear;
  bool H_clear = false;
  bool D_clear = false;
  hf::Ref<hf::Transform> h_led, d_led;  // each set's LED mesh
  hf::Ref<hf::Transform> h_ojb, d_ojb;  // whose children carry each set's selectors
  bool isMoving = false;                // a press runs
  hf::Ref<MyEventCtrl> myEvent_clear;

  // The set that has just shown its answer: its LED, its chime, its selectors frozen.
  void ClearSafeRockPassWord(bool heart);
  void StageClear();

  void awake() override;
  void describe(hf::Fields& f) override;
};
