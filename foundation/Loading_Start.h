#pragma once
// The boot scene: clears a game state left from an earlier pass through the scenes and loads the
// title in the background behind a progress bar.
#include "core/sequence.h"
#include "scene/component.h"
#include "widgets/slider.h"

class Loading_Start : public hf::Component {
  HF_COMPONENT(Loading_Start)

 public:
  hf::Ref<hf::Slider> slider_loading;

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence LoadTitle();
  bool started_ = false;
};
