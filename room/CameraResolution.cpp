#include "room/CameraResolution.h"

#include <algorithm>

#include "render/camera_component.h"
#include "render/render_settings.h"
#include "scene/runtime.h"

HF_REGISTER_COMPONENT(CameraResolution);

hf::ViewportRect CameraResolution::Column(float r, float w, float h) {
  if (r <= kWideAspect) return {};
  float a = std::min((w / h) / r, 1.0f);
  float b = std::min((h / w) * r, 1.0f);
  return {(1 - a) / 2, (1 - b) / 2, a, b};
}

// The renderer clears the whole screen to the scene's background before the cameras draw; with
// onPreCull that background is black, so the bars beside the column are.
void CameraResolution::awake() {
  auto* camera = getComponent<hf::Camera>();
  if (!camera) return;
  hf::Vec2 screen = camera->screenSize();
  camera->settings().viewport = Column(screen.x / screen.y);
  if (!onPreCull) return;
  if (auto* settings = runtime().findComponent<hf::RenderSettings>())
    settings->background = hf::Color(0, 0, 0, 1);
}

void CameraResolution::describe(hf::Fields& f) {
  f("onPreCull", onPreCull);
}
