#pragma once
// A narration line, shown and hidden by its animation; it does not wait for the player.
#include <string>

#include "motion/animation.h"
#include "scene/component.h"
#include "widgets/label.h"

class UI_Dialogue_Normal : public hf::Component {
  HF_COMPONENT(UI_Dialogue_Normal)

 public:
  static hf::Ref<UI_Dialogue_Normal> instance;

  hf::Ref<hf::Label> tmp_text;
  hf::Ref<hf::Animation> anim_text;

  // A second line restarts the animation with its text.
  void Play_Dialogue(std::string str);
  // Takes a line that is still up off the screen at once (the item close-up opens over it).
  void Hide();

  void awake() override;
  void describe(hf::Fields& f) override;
};
