#pragma once
// On a screen wider than 16:9, draws its camera into a centred 9:16 column; with onPreCull the
// whole screen is cleared to black first, so the bars stay black.
#include "core/math.h"
#include "render/camera.h"
#include "scene/component.h"

class CameraResolution : public hf::Component {
  HF_COMPONENT(CameraResolution)

 public:
  bool onPreCull = false;

  static constexpr float kWideAspect = 1.77f;

  // The column for aspect w : h on a screen of width / height r; unchanged (full screen) when the
  // screen is not wider than kWideAspect.
  static hf::ViewportRect Column(float r, float w = 9, float h = 16);

  void awake() override;
  void describe(hf::Fields& f) override;
};
