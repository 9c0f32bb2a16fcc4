#pragma once
// The gallery's frame board: frames on the wall, to be hung in the answer order by swapping two
// at a time. It stays shut until one of its frames is shown; half a second later its start list
// runs, once, and the frames take taps. Solved, it stays locked.
#include "core/ref.h"
#include "puzzles/PieceSwap.h"
#include "scene/component.h"

class MyEventCtrl;

class Puzzle_S29_Locker_Manager02 : public hf::Component {
  HF_COMPONENT(Puzzle_S29_Locker_Manager02)

 public:
  static constexpr double kOpenDelay = 0.5;
  static hf::Ref<Puzzle_S29_Locker_Manager02> instance;

  hf::Ref<MyEventCtrl> myEvent_start;
  hf::Ref<MyEventCtrl> myEvent_clear;
  puzzle::Order frameList;  // lifted, waiting to be swapped
  hf::Ref<hf::Transform> frame_obj_clear;
  puzzle::Order frame_cur;    // the frames in their current order
  puzzle::Order frame_clear;  // the answer
  bool main_isMoving = true;
  bool isBox = false;
  bool zoom = false;
  float delayTimer = puzzle::kHighlightRefreshSeconds;

  void ActiveBox();
  void ClearInfo();
  void ChangeObjectOrderMoon(hf::Transform* firstObject, hf::Transform* secondObject);

  void awake() override;
  void onEnable() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  bool orderRead_ = false;
};
