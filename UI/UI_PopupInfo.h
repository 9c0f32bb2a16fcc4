#pragma once
// The short self-hiding message toast: its clip shows it and hides it again.
#include <string>

#include "motion/animation.h"
#include "scene/component.h"
#include "widgets/label.h"

class UI_PopupInfo : public hf::Component {
  HF_COMPONENT(UI_PopupInfo)

 public:
  static hf::Ref<UI_PopupInfo> instance;

  hf::Ref<hf::Label> tmp_message;
  hf::Ref<hf::Animation> anim;

  // A second toast while one shows restarts the clip with the new text.
  void Show(std::string message);

  void awake() override;
  void describe(hf::Fields& f) override;
};
