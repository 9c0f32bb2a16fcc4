#pragma once
// Render quality, a plain value that may change at any time; the renderer applies a change at the
// start of the next frame it draws (rebuilding its targets) and redraws the view.
#include "render/light.h"

namespace hf {

struct Quality {
  float renderScale = 0.8f;  // the 3D view is drawn at this fraction of the screen (0.25..2)
  int samples = 1;           // multisampling: 1 (then FXAA smooths edges) or 4
  bool hdr = true;           // 16-bit float targets, filmic tone map; off: 8-bit, mapped per pixel
  // The best shadows drawn: a light's own mode is lowered to this (none turns all shadows off,
  // hard makes soft shadows hard).
  ShadowMode shadows = ShadowMode::soft;
  bool bloom = true;   // glow around emission and bright light, a quarter of the size
  float exposure = 1;  // multiplies the light before the tone map

  bool operator==(const Quality&) const = default;
};

}  // namespace hf
