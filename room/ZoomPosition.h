#pragma once
// A marker for placing zoom spots while authoring a room: where the camera stands and what it
// looks at. It does nothing in the game; tools may draw tr_camera as a cyan sphere of radius 1 and
// tr_target as a red one.
#include "scene/component.h"
#include "scene/transform.h"

class ZoomPosition : public hf::Component {
  HF_COMPONENT(ZoomPosition)

 public:
  hf::Ref<hf::Transform> tr_camera;
  hf::Ref<hf::Transform> tr_target;

  static constexpr float kMarkerRadius = 1;

  void describe(hf::Fields& f) override;
};
