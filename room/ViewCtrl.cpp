/*
 * Switches the close-up camera on with a given orbit radius, and off with its local pose reset.
 */
#include "room/ViewCtrl.h"

#include "room/CameraMotionControls.h"

HF_REGISTER_COMPONENT(ViewCtrl);

void ViewCtrl::On(float distance) {
  // Set before activation, so the camera never comes on with the previous object's radius.
  cameraContrls->zAxisDistance = distance;
  cam->object().setActive(true);
}

void ViewCtrl::Off() {
  hf::Object& o = cam->object();
  o.setActive(false);
  o.transform().setLocalPosition(hf::Vec3(0));
  o.transform().setLocalRotation(hf::Quat(1, 0, 0, 0));
}

void ViewCtrl::describe(hf::Fields& f) {
  f("cam", cam, hf::Fields::required);
  f("cameraContrls", cameraContrls, hf::Fields::required);
}
