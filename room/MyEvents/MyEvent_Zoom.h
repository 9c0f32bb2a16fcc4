#pragma once
// Zooms the camera into a spot, after the focus ring has appeared, or goes one level back.
#include "room/MyEvents.h"
#include "scene/transform.h"

class MyEvent_Zoom : public MyEvents {
  HF_COMPONENT(MyEvent_Zoom)

 public:
  enum class ZoomType { ZoomIn = 0, ZoonOut = 1 };

  hf::Ref<hf::Transform> tr_zoom_camera;  // where the camera stands
  hf::Ref<hf::Transform> tr_zoom_target;  // what it looks at
  ZoomType _zoom_type = ZoomType::ZoomIn;

  hf::Sequence PlayEvent() override;
  void describe(hf::Fields& f) override;
};
