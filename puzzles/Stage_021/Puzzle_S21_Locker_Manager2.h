#pragma once
// The engine room's middle lock: its buttons (every child of this object) are pressed in their
// sibling order and stay in. Each button has a lock of its own, so several may move at once; the
// order is recorded at the press and judged at the first completed press after the last one.
// Solved, the LED, then the line of light and the next lock's LED come on, and the bar in the
// way vanishes. Wrong, half a second later every button comes back out.
//
// A reset brings every button to exactly where it rested when the room was made, and each takes
// touches again only once it is there: a press on a button still on its way back is dropped.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S21_Locker_Manager2 : public hf::Component {
  HF_COMPONENT(Puzzle_S21_Locker_Manager2)

 public:
  static constexpr double kResetDelay = 0.5;
  static constexpr float kLightSeconds = 0.5f;

  static hf::Ref<Puzzle_S21_Locker_Manager2> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> ClearInfo;   // pressed in this attempt, each once
  std::vector<hf::Ref<hf::Transform>> ClearCheck;  // the children, in sibling order
  bool isMoving = false;                           // decided: solved, or a reset pending
  hf::Ref<hf::Transform> red_led, red_line, red_led_next, Unlock_door;
  hf::Ref<hf::MeshRenderer> material;  // red_led's

  // A button went in: recorded unless it is there already.
  void Press(hf::Transform& button);
  void ClearPuzzle();
  void TurnOnLight();
  void ReStart();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Lights();
};
