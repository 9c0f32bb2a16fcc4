/*
 * Registers the marker and describes its two transforms, neither as required.
 */
#include "room/ZoomPosition.h"

HF_REGISTER_COMPONENT(ZoomPosition);

void ZoomPosition::describe(hf::Fields& f) {
  f("tr_camera", tr_camera);
  f("tr_target", tr_target);
}
