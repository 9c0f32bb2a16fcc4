#pragma once
// One quality level's render settings, as scene data. The settings panel changes these values
// while the game runs and hands them to the renderer; nothing of them is stored.
#include "render/quality.h"
#include "scene/component.h"

class RenderPipelineAsset : public hf::Component {
  HF_COMPONENT(RenderPipelineAsset)

 public:
  float renderScale = 0.8f;  // fraction of the screen the 3D view is drawn at
  int msaaSampleCount = 1;   // 1 (edges smoothed after drawing) or 4
  bool supportsHDR = true;   // float targets and the filmic tone map
  int shadows = 2;           // best shadows drawn: 0 none, 1 hard, 2 soft
  bool bloom = true;         // glow around bright light

  // The renderer's quality for these settings.
  hf::Quality quality() const;

  void describe(hf::Fields& f) override;
};
