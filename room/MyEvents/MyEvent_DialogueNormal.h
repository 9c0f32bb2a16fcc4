#pragma once
// Shows one line of narration; does not wait for it to close.
#include "room/MyEvents.h"

class MyEvent_DialogueNormal : public MyEvents {
  HF_COMPONENT(MyEvent_DialogueNormal)

 public:
  int myTextId = 0;  // key of the narration table

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
