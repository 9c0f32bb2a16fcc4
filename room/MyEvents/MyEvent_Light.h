/*
 * A list step that sets the room's light to a fixed state, off by default.
 */
#pragma once
// Switches the main light.
#include "room/MyEvents.h"

class MyEvent_Light : public MyEvents {
  HF_COMPONENT(MyEvent_Light)

 public:
  bool isLightON = false;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
