/*
 * Turns world and interface positions into screen points. ScreenPointOf takes an interface
 * element's point straight from its corners and sends everything else through WorldToScreen, which
 * asks WorldCamera for a camera on each call.
 */
#include "UI/screen_points.h"

#include "UI/ItemView_Manager.h"
#include "render/camera_component.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/rect_transform.h"

hf::Camera* WorldCamera(hf::Runtime& runtime) {
  hf::Camera* skip =
      ItemView_Manager::instance ? ItemView_Manager::instance->camera_itemView.get() : nullptr;
  for (auto& root : runtime.roots()) {
    for (auto* camera : root->getComponentsInChildren<hf::Camera>()) {
      if (camera != skip && camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

hf::Vec2 WorldToScreen(hf::Runtime& runtime, hf::Vec3 world) {
  hf::Camera* camera = WorldCamera(runtime);
  if (!camera) return hf::Vec2(world);
  return hf::Vec2(camera->worldToScreenPoint(world));
}

hf::Vec2 ScreenPointOf(hf::Transform& transform) {
  if (auto* rect = transform.object().getComponent<hf::RectTransform>()) {
    hf::Vec2 c[4];
    rect->screenCorners(c);
    // The midpoint of two opposite corners: (10, 20) and (110, 60) give (60, 40).
    return (c[0] + c[2]) * 0.5f;
  }
  return WorldToScreen(transform.runtime(), transform.position());
}
