#pragma once
// A piece of the gallery's board. It lifts out of the board along its own x when tapped and
// scans for the slots it can reach with rays along the world's up, down, forward and back: up
// and down offer the nearest thing in their direction when it is a slot; forward and back offer
// the slots among the first three things they record, when the first of them is a slot. A piece
// in the way hides the slot it stands on, since its collider is larger than the slot's.
//
// The piece's trigger tells the board whether it stands on its own target.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "physics/physics.h"
#include "room/Touch_Event.h"

namespace hf {
class Transform;
}

class Puzzle_S29_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S29_Locker_Puzzle)

 public:
  static constexpr int kSideHits = 3;  // hits recorded forward and back

  // The first piece created: a move takes its motion values.
  static hf::Ref<Puzzle_S29_Locker_Puzzle> instance;

  hf::EasingField curve;
  hf::Tween moveTween;  // the lift
  float moveZ = 0.5f;   // lift, along its own x
  float duration = 0.25f;
  float change_duration = 0.4f;
  hf::Vec3 curPos{0};                    // where it stood when last lifted
  hf::Ref<hf::Transform> transform_obj;  // its target slot
  // The manager's offered slots, once this piece has offered one.
  std::vector<hf::Ref<hf::Transform>>* position_objs = nullptr;
  bool isSelect = false;
  float rayLength = 2;
  float raySpread = 0.5f;
  std::vector<hf::RaycastHit> hits_up, hits_down, hits_forward, hits_back;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // Offers the hit's object when it is a slot of the board.
  void AddPosition(const hf::RaycastHit& hit);
  // Ends of a lift: the piece is the lifted one (after a switch, the switch is over).
  void OnMoveComplete();
  void OnMoveComplete_S();
  // Carries the lifted piece to the chosen slot, with this piece's motion values.
  void ChangePos();
  void ClearHits();
  // The highlight of its marker, its first child.
  void SetMarker(bool on);

  void awake() override;
  void onTriggerEnter(hf::Component& other) override;
  void onTriggerExit(hf::Component& other) override;
  void describe(hf::Fields& f) override;

 private:
  void Lift(void (Puzzle_S29_Locker_Puzzle::*done)());
  void Scan();
  // A switch: the lifted piece goes back to where it stood.
  void PutBack(Puzzle_S29_Locker_Puzzle& lifted);
};
