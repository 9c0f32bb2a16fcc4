#pragma once
// The glazier's rose window: rings turned by dragging them about their centre. Each frame the
// manager watches the primary pointer itself; at a press in the room it arms the ring under the
// finger (its piece and its highlight), which then follows the drag and snaps on release. Three
// rings at their answers solve it once; a solved window arms no ring, so its rings stay still.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

class MyEventCtrl;

class Puzzle_S8_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S8_Locker_Manager)

 public:
  static constexpr int kRings = 3;

  static hf::Ref<Puzzle_S8_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> eventClear;
  // The ring holders, the children of Circles in sibling order; child 0 of each is its ring.
  std::vector<hf::Ref<hf::Transform>> CirclesInfo;
  std::vector<hf::Ref<hf::Transform>> ClearInfo;  // the rings at their answers
  hf::Ref<hf::Transform> Circles;
  hf::Ref<hf::Transform> targetObj;  // the holder of the ring last armed
  bool isDragging = false;           // a touch is down

  // Arms the ring under the pointer, unless the window is solved.
  void SetScript();
  // Solves the window once three rings are in place.
  void StageClear();
  bool solved() const { return isClear_; }

  void awake() override;
  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  bool isClear_ = false;
};
