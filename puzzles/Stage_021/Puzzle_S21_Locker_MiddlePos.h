#pragma once
// The slot the two carriers share. Whatever comes into it is what the next lever press takes
// (main_mid). It counts its own object as the other slots do, but attaches nothing: an object
// stays on the carrier that brought it until a lever takes it onto its own.
#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

class Puzzle_S21_Locker_MiddlePos : public hf::Component {
  HF_COMPONENT(Puzzle_S21_Locker_MiddlePos)

 public:
  static hf::Ref<Puzzle_S21_Locker_MiddlePos> instance;

  hf::Ref<hf::Transform> main_mid;   // what the lever takes
  hf::Ref<hf::Transform> Clear_Obj;  // what belongs here
  bool isChange_f = false;           // an object was seen staying here while a lever moved

  void awake() override;
  void onTriggerEnter(hf::Component& other) override;
  void onTriggerStay(hf::Component& other) override;
  void describe(hf::Fields& f) override;
};
