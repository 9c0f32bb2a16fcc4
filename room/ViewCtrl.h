#pragma once
// The close-up camera's switch: shown with its orbit radius when an object is lifted into view,
// hidden and put back to its rest pose when the view closes.
#include "render/camera_component.h"
#include "scene/component.h"

class CameraMotionControls;

class ViewCtrl : public hf::Component {
  HF_COMPONENT(ViewCtrl)

 public:
  hf::Ref<hf::Camera> cam;                      // the close-up camera (scene)
  hf::Ref<CameraMotionControls> cameraContrls;  // its orbit (scene)

  void On(float distance);
  void Off();

  void describe(hf::Fields& f) override;
};
