#pragma once
// Clears the stage: turning stops, the clear light shows, the clear popup opens.
#include "room/MyEvents.h"

class MyEvent_Clear : public MyEvents {
  HF_COMPONENT(MyEvent_Clear)

 public:
  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
