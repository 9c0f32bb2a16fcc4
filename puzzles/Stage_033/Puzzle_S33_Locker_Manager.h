#pragma once
// The prism room's colour buttons. Each button steps neutral, green, yellow and round again; the
// puzzle is solved at the end of the press that leaves every button under blue_btn green, every
// one under yellow_btn yellow and every one under cur_btn neutral (an empty group is satisfied).
// One button moves at a time.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
class Puzzle_S33_Locker_Puzzle;
namespace hf {
class SpriteRenderer;
class Transform;
}  // namespace hf

class Puzzle_S33_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S33_Locker_Manager)

 public:
  static constexpr float kBlinkSeconds = 0.2f;  // each fade of the LED
  static constexpr int kBlinks = 3;
  static constexpr float kLampSeconds = 1;  // mid_led's glow
  static constexpr float kSettleSeconds = 0.5f;

  static hf::Ref<Puzzle_S33_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  hf::Ref<hf::SpriteRenderer> sp_led;  // the status LED
  hf::Ref<hf::Transform> mid_led;      // a lamp that glows on success
  hf::Ref<hf::Transform> blue_btn, yellow_btn, cur_btn;
  // The children of the three, in sibling order, taken at start.
  std::vector<hf::Ref<hf::Transform>> blue_btns, yellow_btns, cur_btns;
  bool isMoving = false;  // a button moves, or the puzzle is solved
  bool allBlue = false, allYellow = false, allCur = false;

  void ClearCheckBlue();
  void ClearCheckYellow();
  void ClearCheckCur();
  bool AllGroupsRight() const { return allBlue && allYellow && allCur; }
  void StartBlinkEffect();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
