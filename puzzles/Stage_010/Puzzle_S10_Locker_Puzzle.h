#pragma once
// A switch of the lamp board. A press sends a pulse along its wire (the wire's children, shown
// while they travel `moveX` along their own x over `duration`); as it arrives the switch flips
// every lamp it is wired to: a dark one grows into view, a lit one shrinks away. Its presses
// alternate between a lighting step, after which the board checks, and a darkening one, which
// never solves it. Room turning is locked while the pulse runs.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "room/Touch_Event.h"

class Puzzle_S10_Locker_Manager;
namespace hf {
class Transform;
}

class Puzzle_S10_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S10_Locker_Puzzle)

 public:
  hf::Ref<Puzzle_S10_Locker_Manager> manager;
  std::vector<hf::Ref<hf::Object>> ConLight;  // each entry's parent is a lamp it flips
  hf::Ref<hf::Transform> Line;                // the wire: its children are the pulse
  bool isTouch = true;                        // ready for a lighting press
  bool OnLight = false;                       // its last step lit its lamps
  std::vector<hf::Vec3> curPos;               // where each pulse object stood
  float duration = 0.5f;
  float moveX = 1;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 position) override;
  void MoveLight();
  void OnMoveComplete();
  void LightOn();
  void LightOff();
  void ActivateObjectGradually(hf::Object& obj, float seconds);
  void ActivateObjectGraduallyFalse(hf::Object& obj, float seconds);

  void describe(hf::Fields& f) override;

 private:
  // Flips each wired lamp, in list order.
  void FlipLamps();
};
