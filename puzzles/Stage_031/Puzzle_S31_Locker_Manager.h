#pragma once
// The archive's cabinet of doors: solved when every door of open_Info stands open and every door
// of close_Info is shut. Doors in neither list do not count. One door turns at a time, and the
// lists are judged when it has finished turning.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class Transform;
}

class Puzzle_S31_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S31_Locker_Manager)

 public:
  static hf::Ref<Puzzle_S31_Locker_Manager> instance;

  std::vector<hf::Ref<hf::Transform>> open_Info;   // each carries a door
  std::vector<hf::Ref<hf::Transform>> close_Info;  // each carries a door
  hf::Ref<MyEventCtrl> myEvent_clear;
  bool isRotating = false;  // a door turns, or the cabinet is solved
  bool isOpen = false;      // every door of open_Info is open
  bool isClose = false;     // every door of close_Info is closed

  void OpenCheck();
  void CloseCheck();
  void StageClear();

  void awake() override;
  void describe(hf::Fields& f) override;
};
