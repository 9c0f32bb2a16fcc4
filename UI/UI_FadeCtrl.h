#pragma once
// The black screen fade. Each fade is a sequence that the caller starts on one of its own
// components, and either waits for or not; both start from their fixed end value.
#include <functional>

#include "core/sequence.h"
#include "scene/component.h"
#include "widgets/image_view.h"

class UI_FadeCtrl : public hf::Component {
  HF_COMPONENT(UI_FadeCtrl)

 public:
  static hf::Ref<UI_FadeCtrl> instance;

  hf::Ref<hf::ImageView> img_fade;

  // To black over fadeTime seconds; the image stays shown. The callback may be empty.
  hf::Sequence FadeOut(float fadeTime, std::function<void()> callback);
  // From black over fadeTime seconds; the image is hidden at the end.
  hf::Sequence FadeIn(float fadeTime, std::function<void()> callback);

  void awake() override;
  void describe(hf::Fields& f) override;
};

// A linear fade of an image's black between two opacities, by frame time over a duration. The
// title's fade and the screen fades share it.
hf::Sequence fadeImage(hf::Ref<hf::ImageView> image, float from, float to, float seconds);
