/*
 * Sets the toast's text before starting its clip, and keeps no timer or queue, so the latest
 * message replaces the earlier one.
 */
#include "UI/UI_PopupInfo.h"

hf::Ref<UI_PopupInfo> UI_PopupInfo::instance;

void UI_PopupInfo::awake() {
  if (!instance) instance = this;
}

void UI_PopupInfo::describe(hf::Fields& f) {
  f("tmp_message", tmp_message, hf::Fields::required);
  f("anim", anim, hf::Fields::required);
}

void UI_PopupInfo::Show(std::string message) {
  tmp_message->setText(std::move(message));
  anim->play();
}

HF_REGISTER_COMPONENT(UI_PopupInfo);
