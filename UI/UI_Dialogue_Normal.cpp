/*
 * Shows one line of text at a time by restarting a clip over a label. A new line cuts off the one
 * still up, and Hide jumps a running clip to its last pose.
 */
#include "UI/UI_Dialogue_Normal.h"

#include <limits>

hf::Ref<UI_Dialogue_Normal> UI_Dialogue_Normal::instance;

void UI_Dialogue_Normal::awake() {
  if (!instance) instance = this;
}

void UI_Dialogue_Normal::describe(hf::Fields& f) {
  f("tmp_text", tmp_text, hf::Fields::required);
  f("anim_text", anim_text, hf::Fields::required);
}

void UI_Dialogue_Normal::Play_Dialogue(std::string str) {
  tmp_text->setText(std::move(str));
  if (anim_text->isPlaying()) anim_text->stop();
  anim_text->play();
}

void UI_Dialogue_Normal::Hide() {
  if (!anim_text->isPlaying()) return;
  // Copied before the stop, because sample needs the name once nothing is playing.
  std::string clip(anim_text->playingName());
  anim_text->stop();
  anim_text->sample(clip, std::numeric_limits<float>::max());  // its end: faded out
}

HF_REGISTER_COMPONENT(UI_Dialogue_Normal);
