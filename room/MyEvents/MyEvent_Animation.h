#pragma once
// Plays animations one after another, each once it has stopped.
#include <vector>
#include "room/MyEvents.h"

#include "motion/animation.h"

class MyEvent_Animation : public MyEvents {
  HF_COMPONENT(MyEvent_Animation)

 public:
  std::vector<hf::Ref<hf::Animation>> anims;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
