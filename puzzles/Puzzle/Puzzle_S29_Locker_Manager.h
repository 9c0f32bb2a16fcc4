#pragma once
// The gallery's board of six pieces. A tapped piece lifts and the free slots it can reach light
// up; a tap on one of them carries the piece there, a tap on another piece puts the first back
// and lifts that one. The board is solved when every piece stands on its own target slot.
//
// The slot tap is read here, from the pointer, since slots are not tappable objects: only while
// a piece is lifted, and never through the interface. The move hints follow the zoomed view:
// leaving it hides them, and they come back 0.4 s after zooming in again.
#include <vector>

#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class Transform;
}

class Puzzle_S29_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S29_Locker_Manager)

 public:
  static constexpr int kPieces = 6;
  static constexpr float kHintDelay = 0.4f;  // seconds after zooming in

  static hf::Ref<Puzzle_S29_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> eventClear;
  hf::Ref<hf::Transform> position_obj;                     // the parent of every slot
  std::vector<hf::Ref<hf::Transform>> position_objs_info;  // its children, taken at start
  std::vector<hf::Ref<hf::Transform>> position_objs;       // the slots offered now
  std::vector<hf::Ref<hf::Transform>> check_obj;           // the move being built: piece, then slot
  std::vector<hf::Ref<hf::Transform>> clear_check;         // targets with their own piece on them
  bool zoom = false;
  float delayTimer = kHintDelay;
  bool isMoving = false;    // a piece is selected, moving, or the board is solved
  bool isStart = false;     // the hints came back since the last zoom-in
  bool isMoving_s = false;  // switching from one lifted piece to another

  // The slot under a tap joins the move when it is offered.
  void CheckPosition();
  void ClearCheck();

  bool IsSlot(const hf::Transform* t) const;
  // The highlight of every offered slot.
  void HighlightOffered(bool on);
  // The highlight of every slot of the board.
  void HighlightAllSlots(bool on);

  void awake() override;
  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  void FollowZoom();
};
