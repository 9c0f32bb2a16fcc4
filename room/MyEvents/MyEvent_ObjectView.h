#pragma once
// Lifts an object into the close-up; closing it is the player's, through the close button.
#include "room/MyEvents.h"

class MyEvent_ObjectView : public MyEvents {
  HF_COMPONENT(MyEvent_ObjectView)

 public:
  hf::Ref<hf::Object> obj_target;
  float viewDistance = 6;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
