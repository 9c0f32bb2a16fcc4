/*
 * Sets the light to isLightON rather than toggling it, so a repeated pass asks for the same state.
 */
#include "room/MyEvents/MyEvent_Light.h"

#include "room/RoomLightCtrl.h"

HF_REGISTER_COMPONENT(MyEvent_Light);

hf::Sequence MyEvent_Light::PlayEvent() {
  RoomLightCtrl::instance->SetActive_Light(isLightON);
  co_await hf::nextFrame();
}

void MyEvent_Light::describe(hf::Fields& f) {
  f("isLightON", isLightON);
}
