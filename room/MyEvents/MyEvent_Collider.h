#pragma once
// Switches colliders on, then others off, one at a time, each after a wait of activeSec.
#include <vector>
#include "room/MyEvents.h"

#include "physics/collider.h"

class MyEvent_Collider : public MyEvents {
  HF_COMPONENT(MyEvent_Collider)

 public:
  std::vector<hf::Ref<hf::Collider>> col_active;
  std::vector<hf::Ref<hf::Collider>> col_inactive;
  float activeSec = 0;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
