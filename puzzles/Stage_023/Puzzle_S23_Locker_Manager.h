#pragma once
// The cargo hold's matching pairs. Tiles light at a press; once two have ended their presses they
// are judged: the same shape keeps both lit and out of play, different shapes fade both back and
// free them. The fourth matched pair solves it. Judging locks every tile, so a failed pair fades
// back before a new pair can begin.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class Transform;
}

class Puzzle_S23_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S23_Locker_Manager)

 public:
  static constexpr int kPairs = 4;

  static hf::Ref<Puzzle_S23_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  // The frames of the tiles lit and not yet judged, in the order their presses ended.
  std::vector<hf::Ref<hf::Transform>> ClearInfo;
  // One entry per matched pair: the parent of the frame that completed it.
  std::vector<hf::Ref<hf::Transform>> ClearObj;
  bool main_isMoving = false;  // judging, or solved for good

  // After a match: the fourth one plays the clear sound and starts the clear list.
  void ClearRock();

  void awake() override;
  void describe(hf::Fields& f) override;
};
