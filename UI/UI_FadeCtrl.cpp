#include "UI/UI_FadeCtrl.h"

#include <algorithm>

#include "core/clock.h"
#include "scene/object.h"

hf::Ref<UI_FadeCtrl> UI_FadeCtrl::instance;

void UI_FadeCtrl::awake() {
  if (!instance) instance = this;
}

void UI_FadeCtrl::describe(hf::Fields& f) {
  f("img_fade", img_fade, hf::Fields::required);
}

hf::Sequence fadeImage(hf::Ref<hf::ImageView> image, float from, float to, float seconds) {
  image->object().setActive(true);
  image->color = hf::Color(0, 0, 0, from);
  double t = 0;
  float alpha = from;
  // Each frame until its own end value is reached: the opacity follows t, clamped to 0..1. The
  // fade keeps its own count, so another fade of the same image cannot hold it open.
  while (alpha != to) {
    t += hf::frameTime().delta / seconds;
    float k = float(std::clamp(t, 0.0, 1.0));
    alpha = from + (to - from) * k;
    image->color.a = alpha;
    co_await hf::nextFrame();
  }
}

hf::Sequence UI_FadeCtrl::FadeOut(float fadeTime, std::function<void()> callback) {
  co_await fadeImage(img_fade, 0, 1, fadeTime);
  if (callback) callback();
}

hf::Sequence UI_FadeCtrl::FadeIn(float fadeTime, std::function<void()> callback) {
  co_await fadeImage(img_fade, 1, 0, fadeTime);
  img_fade->object().setActive(false);
  if (callback) callback();
}

HF_REGISTER_COMPONENT(UI_FadeCtrl);
