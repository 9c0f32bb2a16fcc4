#pragma once
// The chess cafe's figures: each tap sinks a figure (selecting it) or raises it again (taking it
// out of the order); once every figure is down, the order they went down in is judged against
// their sibling order under Figure. Right, the LED glows and the figures can no longer be
// touched; wrong, all of them come back up together and the selection empties.
//
// One figure moves at a time, and none while a reset is pending or running: a tap then is
// dropped, so after a reset every figure stands exactly at its raised height.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S11_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S11_Locker_Manager)

 public:
  static constexpr float kRaisedHeight = 2.5f;  // world y
  static constexpr float kResetSeconds = 0.2f;
  static constexpr double kResetDelay = 0.3;
  static constexpr float kLightSeconds = 1;

  hf::Ref<hf::Transform> Figure;  // the parent of every figure
  hf::Ref<hf::Transform> red_led;
  hf::Ref<hf::MeshRenderer> material;  // red_led's
  hf::Ref<MyEventCtrl> eventClear;
  std::vector<hf::Ref<hf::Object>> Figures;     // selected so far, in order
  std::vector<hf::Ref<hf::Object>> ClearCheck;  // Figure's children, in sibling order
  bool isMoving = false;

  // Appends every child of Figure not yet in the answer.
  void ClearList();
  void Clear();
  void ReStart();
  // Every figure up to the raised height, where it stands, over `duration`.
  hf::Sequence MoveAllChildrenToPositionOverTime(float duration);

  void start() override;
  void describe(hf::Fields& f) override;
};
