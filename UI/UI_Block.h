#pragma once
// The full-screen input blocker: one flag, not a counter. Every call sets the state outright and
// the last call wins, which the bracket pattern of its users (on at the start of an animation,
// off at its end) relies on.
#include "scene/component.h"
#include "scene/object.h"

class UI_Block : public hf::Component {
  HF_COMPONENT(UI_Block)

 public:
  static hf::Ref<UI_Block> instance;

  hf::Ref<hf::Object> obj_block;  // above everything else; catches every touch while shown
  bool isBlock = false;

  void SetActiveBlock(bool active);

  void awake() override;
  void describe(hf::Fields& f) override;
};
