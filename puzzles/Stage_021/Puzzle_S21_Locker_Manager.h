#pragma once
// The engine room's carriers: levers turn wheels that carry objects from slot to slot. The slots
// are trigger volumes that count the objects sitting in their own places; at the end of a lever's
// turn, seven counted objects solve it once. Then a chain of three lights turns green, half a
// second each, and with the second the door goes and the clear list starts. The levers stay
// locked from then on.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"
#include "scene/transform.h"

namespace hf {
class MeshRenderer;
}
class MyEventCtrl;

class Puzzle_S21_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S21_Locker_Manager)

 public:
  static constexpr int kObjects = 7;
  static constexpr float kLightSeconds = 0.5f;

  static hf::Ref<Puzzle_S21_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> ClearInfo;  // the objects counted in their own slots
  bool isMoving = false;                          // kept set once solved
  hf::Ref<hf::Transform> red_led, red_line, red_led_next;
  hf::Ref<hf::Transform> Unlock_door;  // hidden at the solve
  hf::Ref<hf::MeshRenderer> material;  // red_led's renderer, whose material the first light is

  // Seven counted: solved, and the lights start.
  void ClearPuzzle();
  // The second light's step: the door goes, the clear list starts, the rest of the chain lights.
  hf::Sequence TurnOnLight();
  bool solved() const { return isClear_; }

  // A slot that belongs to clear_obj has `other` staying in it: clear_obj counts when it is
  // that object, and stops counting when another is.
  void SlotHolds(const hf::Ref<hf::Transform>& clear_obj, hf::Transform& other);

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Lights();
  bool isClear_ = false;
};
