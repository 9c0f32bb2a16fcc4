#pragma once
// Shows objects, then hides others, one at a time, each after a wait of activeSec.
#include <vector>
#include "room/MyEvents.h"

class MyEvent_Active : public MyEvents {
  HF_COMPONENT(MyEvent_Active)

 public:
  std::vector<hf::Ref<hf::Object>> obj_active;
  std::vector<hf::Ref<hf::Object>> obj_inactive;
  float activeSec = 0;  // seconds before each change

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
