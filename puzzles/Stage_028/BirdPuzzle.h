#pragma once
// A watcher: 0.2 s after its two objects are first both shown, the clear sound and five lists,
// in order, once per room.
#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;

class BirdPuzzle : public hf::Component {
  HF_COMPONENT(BirdPuzzle)

 public:
  static constexpr double kDelay = 0.2;

  hf::Ref<MyEventCtrl> myEvent_clear1, myEvent_clear2, myEvent_clear3, myEvent_clear4,
      myEvent_clear5;
  hf::Ref<hf::Object> acttive_obj1, acttive_obj2;
  bool isStart = false;

  void ClearPuzzle();
  void update() override;
  void describe(hf::Fields& f) override;
};
