#pragma once
// Shows the ending card and waits until it is closed.
#include "room/MyEvents.h"

class MyEvent_EndingText : public MyEvents {
  HF_COMPONENT(MyEvent_EndingText)

 public:
  int textId = 0;  // key of the narration table

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
