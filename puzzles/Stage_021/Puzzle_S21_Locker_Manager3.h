#pragma once
// The lock whose symbols count as a set: each selector writes the index it shows into its entry
// of ClearInfo, and the lock opens when ClearInfo and ClearCheck hold the same values, whatever
// their order and however often each comes (the same count, and every value of each found in
// the other). Opened, three lights turn green one after another, the bolt is hidden, and the
// room drops its wall and turns to its other half.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S21_Locker_Manager3 : public hf::Component {
  HF_COMPONENT(Puzzle_S21_Locker_Manager3)

 public:
  static constexpr float kLightSeconds = 0.5f;

  static hf::Ref<Puzzle_S21_Locker_Manager3> instance;

  std::vector<int> ClearInfo;   // one entry per selector, from the scene until it is pressed
  std::vector<int> ClearCheck;  // the answer
  bool isMoving = false;        // a press runs, or the lock is open
  hf::Ref<hf::Transform> red_led, red_line, red_led_next;
  hf::Ref<hf::Transform> Unlock_door;  // hidden when the lock opens
  hf::Ref<MyEventCtrl> myEvent_clear;
  hf::Ref<MyEventCtrl> myEvent_clear_nextStage;
  hf::Ref<hf::MeshRenderer> material;  // red_led's, when it has a renderer

  void ClearPuzzle();
  // Whether the two lists hold the same values as sets, with the same count.
  static bool SameAsSets(const std::vector<int>& a, const std::vector<int>& b);

  void start() override;
  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Open();
  hf::Sequence TurnOnLight();
  void NextStage();
};
