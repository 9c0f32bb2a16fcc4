#pragma once
// Clears the stage: turning stops, the clear light shows, the clear popup opens. Once per room:
// a second pass of its list clears nothing again.
#include "room/MyEvents.h"

class MyEvent_Clear : public MyEvents {
  HF_COMPONENT(MyEvent_Clear)

 public:
  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;

 private:
  bool cleared_ = false;
};
