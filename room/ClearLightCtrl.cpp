/*
 * Switches one root object of lights on and off, reached through a single shared instance.
 */
#include "room/ClearLightCtrl.h"

#include "scene/object.h"

HF_REGISTER_COMPONENT(ClearLightCtrl);

hf::Ref<ClearLightCtrl> ClearLightCtrl::instance;

void ClearLightCtrl::awake() {
  // Destroys the older one's whole object, not just its component; the test against `this`
  // prevents self-destruction.
  if (ClearLightCtrl* old = instance.get(); old && old != this) hf::destroy(&old->object());
  instance = this;
}

void ClearLightCtrl::Show_Light() {
  obj_root->setActive(true);
}

void ClearLightCtrl::Hide_Light() {
  obj_root->setActive(false);
}

void ClearLightCtrl::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
}
