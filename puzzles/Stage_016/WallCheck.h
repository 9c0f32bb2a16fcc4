#pragma once
// A trigger volume beside the tile lines that switches itself off for the rest of the room when
// the wall object touches it.
#include "core/ref.h"
#include "scene/component.h"

class WallCheck : public hf::Component {
  HF_COMPONENT(WallCheck)

 public:
  hf::Ref<hf::Object> right_wall;

  void onTriggerEnter(hf::Component& other) override {
    if (right_wall && right_wall.get() == &other.object()) object().setActive(false);
  }
  void describe(hf::Fields& f) override { f("right_wall", right_wall); }
};
