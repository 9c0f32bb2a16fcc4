/*
 * Reads the primary pointer for managers that poll it each frame: first whether a press belongs to
 * the room, then what lies under it.
 */
#include "puzzles/RoomPointer.h"

#include "device/input.h"
#include "render/camera_component.h"
#include "room/Touch_Control.h"
#include "widgets/widget_system.h"

namespace puzzle {

bool pointerPressedOnRoom(hf::Runtime& runtime) {
  const hf::Input& in = hf::input();
  // The touch count is tested first because the interface check below reads touch 0.
  if (!in.pointerPressed() || in.touchCount() == 0) return false;
  return !hf::WidgetSystem::of(runtime).isPointerOverInterface(in.touch(0).fingerId);
}

std::optional<hf::RaycastHit> roomHitUnderPointer() {
  if (!Touch_Control::instance || !Touch_Control::instance->camera_main) return std::nullopt;
  hf::Ray ray =
      Touch_Control::instance->camera_main->screenPointToRay(hf::input().pointerPosition());
  return hf::Physics::raycast(ray.origin, ray.direction);
}

}  // namespace puzzle
