#pragma once
// An object that slides by a fixed offset along its own axes at each touch, easing in as it
// nears the end, silently. A touch while it moves does nothing.
#include "core/sequence.h"
#include "room/Touch_Event.h"

class Test : public Touch_Event {
  HF_COMPONENT(Test)

 public:
  float xoffset = 0, yoffset = 0, zOffset = 0;
  float duration = 0.5f;
  bool isMoving = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Move();
};
