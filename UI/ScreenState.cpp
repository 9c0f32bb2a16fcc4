/*
 * Publishes the first component to awake as the shared instance and exposes both states as fields.
 */
#include "UI/ScreenState.h"

hf::Ref<ScreenState> ScreenState::instance;

void ScreenState::awake() {
  if (!instance) instance = this;
}

void ScreenState::describe(hf::Fields& f) {
  f("menuState", menuState);
  f("playState", playState);
}

HF_REGISTER_COMPONENT(ScreenState);
