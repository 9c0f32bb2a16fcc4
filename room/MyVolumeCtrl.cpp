/*
 * The first instance to wake becomes the shared one; MyEvent_ObjectView switches its blur on and
 * CloseInPlay switches it off.
 */
#include "room/MyVolumeCtrl.h"

HF_REGISTER_COMPONENT(MyVolumeCtrl);

hf::Ref<MyVolumeCtrl> MyVolumeCtrl::instance;

void MyVolumeCtrl::awake() {
  if (!instance) instance = this;
}

void MyVolumeCtrl::SetActive_DepthOfField(bool isActive) {
  if (auto* settings = volume.get()) settings->setDepthOfField(isActive);
}

void MyVolumeCtrl::describe(hf::Fields& f) {
  f("volume", volume);
}
