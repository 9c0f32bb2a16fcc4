/*
 * Switches the main light by activating or deactivating its whole object, through the first
 * controller to awake.
 */
#include "room/RoomLightCtrl.h"

HF_REGISTER_COMPONENT(RoomLightCtrl);

hf::Ref<RoomLightCtrl> RoomLightCtrl::instance;

void RoomLightCtrl::awake() {
  if (!instance) instance = this;
}

void RoomLightCtrl::SetActive_Light(bool active) {
  light_main->object().setActive(active);
}

void RoomLightCtrl::describe(hf::Fields& f) {
  f("light_main", light_main, hf::Fields::required);
}
