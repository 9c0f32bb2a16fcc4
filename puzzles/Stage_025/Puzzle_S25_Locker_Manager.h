#pragma once
// The six-symbol lock: its selectors do not move, and it opens at the touch that makes the
// sixth one show its answer. The sprite LED flashes green, then the clear list starts.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class SpriteRenderer;
}

class Puzzle_S25_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S25_Locker_Manager)

 public:
  static constexpr int kSelectors = 6;
  static constexpr float kFlashSeconds = 0.2f;

  static hf::Ref<Puzzle_S25_Locker_Manager> instance;

  std::vector<hf::Ref<hf::Object>> ClearInfo;
  bool isMoving = false;  // the lock is open
  hf::Ref<MyEventCtrl> myEvent_clear;
  hf::Ref<hf::SpriteRenderer> sp_led;

  void ClearSafeRockPassWord();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Open();
};
