#pragma once
// The board of lamps driven by switches: each switch flips the lamps it is wired to, and the
// board is solved by a lighting press that leaves exactly nine lamps lit. Solved while the room
// shows its back half, the wall sinks and the room turns to the other half before the clear
// list starts.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class Transform;
}

class Puzzle_S10_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S10_Locker_Manager)

 public:
  static constexpr int kLitToSolve = 9;

  hf::Ref<hf::Transform> Light_p;          // the parent of every lamp
  std::vector<hf::Ref<hf::Object>> Light;  // the lamps lit now, in the order they were lit
  hf::Ref<MyEventCtrl> myEvent_clear;
  bool main_isMoving = false;  // a pulse runs
  bool isClear = false;

  void Clear();
  void StageClear();
  // Hides every lamp; Light is left as it is. For scene bindings.
  void StartLightOff();

  void describe(hf::Fields& f) override;
};
