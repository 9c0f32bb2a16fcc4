#pragma once
// The title scene: the title picture of the language, the title music, the title animation, then
// a blinking prompt; a tap fades to black and loads the main scene.
#include "core/sequence.h"
#include "motion/animation.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/sprite.h"

class TitleCtrl : public hf::Component {
  HF_COMPONENT(TitleCtrl)

 public:
  hf::Ref<hf::Animation> anim_title;
  hf::Ref<hf::Object> obj_touchScreen;  // the blinking prompt
  hf::Ref<hf::Object> obj_button;       // the full-screen touch button
  hf::Sprite sp_title_kor;
  hf::Sprite sp_title_eng;
  hf::Ref<hf::ImageView> img_fade;
  hf::Ref<hf::ImageView> img_title;

  // The click handler of the touch button.
  void Cilck_Screen();
  // Sizes the main camera for tall screens.
  void CameraSetting();
  // The fade to black that ends in the load of "Play".
  hf::Sequence FadeOut(float fadeTime);

  void onEnable() override;
  void describe(hf::Fields& f) override;

  static constexpr float kTallAspect = 1.77f;
  static constexpr float kSizePerAspect = 17.5f;
  static constexpr double kBlinkSeconds = 0.5;

 private:
  hf::Sequence Run();
  bool started_ = false;
};
