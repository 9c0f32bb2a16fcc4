#pragma once
// A slot of a carrier: a trigger volume that attaches whatever comes into it to parent_obj (the
// carrier it belongs to, so it goes round with it), keeping where it is. While an object stays
// in it, Clear_Obj counts if that is the object and stops counting if another one is; an object
// that leaves stays counted until another settles in its place.
#include "core/ref.h"
#include "scene/component.h"
#include "scene/transform.h"

class Puzzle_S21_Locker_CheckPos : public hf::Component {
  HF_COMPONENT(Puzzle_S21_Locker_CheckPos)

 public:
  hf::Ref<hf::Transform> parent_obj;
  hf::Ref<hf::Transform> Clear_Obj;

  void onTriggerEnter(hf::Component& other) override;
  void onTriggerStay(hf::Component& other) override;
  void describe(hf::Fields& f) override;
};
