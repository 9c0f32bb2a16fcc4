/*
 * Fades a message card in and out by writing a canvas group's alpha from frame time. Show sets the
 * text and starts OnShow; Click_Close starts OnClose, which deactivates the card and then clears
 * isShow.
 */
#include "UI/UI_EndingText.h"

#include <algorithm>

#include "core/clock.h"
#include "scene/object.h"

hf::Ref<UI_EndingText> UI_EndingText::instance;

void UI_EndingText::awake() {
  if (!instance) instance = this;
}

void UI_EndingText::describe(hf::Fields& f) {
  f("canvas_root", canvas_root, hf::Fields::required);
  f("tmp_text", tmp_text, hf::Fields::required);
  f.method("Click_Close", [this] { Click_Close(); });
}

void UI_EndingText::Show(std::string message) {
  isShow = true;
  tmp_text->setText(std::move(message));
  startSequence(OnShow());
}

void UI_EndingText::Click_Close() {
  startSequence(OnClose());
}

hf::Sequence UI_EndingText::OnShow() {
  canvas_root->object().setActive(true);
  double elapsed = 0;
  do {
    // On the first pass elapsed is 0, so the card becomes active fully transparent; at 0.25 s
    // alpha is 0.5.
    canvas_root->alpha = float(std::clamp(elapsed / 0.5, 0.0, 1.0));
    elapsed += hf::frameTime().delta;
    co_await hf::nextFrame();
  } while (elapsed < 0.5);
}

hf::Sequence UI_EndingText::OnClose() {
  double elapsed = 0;
  while (elapsed < 0.2) {
    // Counts down from 1 whatever alpha was before: 0.05 s in, it is 1 - 0.25 = 0.75.
    canvas_root->alpha = 1 - float(std::clamp(elapsed / 0.2, 0.0, 1.0));
    elapsed += hf::frameTime().delta;
    co_await hf::nextFrame();
  }
  canvas_root->object().setActive(false);
  isShow = false;
}

HF_REGISTER_COMPONENT(UI_EndingText);
