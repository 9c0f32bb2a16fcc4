/*
 * Turns one level's scene data into the quality record that the renderer takes.
 */
#include "foundation/RenderPipelineAsset.h"

#include <algorithm>

hf::Quality RenderPipelineAsset::quality() const {
  hf::Quality q;
  q.renderScale = renderScale;
  q.samples = msaaSampleCount;
  q.hdr = supportsHDR;
  // Scene data holds a plain int, so it is brought into the enum's range before the cast: 5
  // becomes 2 and -1 becomes 0.
  q.shadows = hf::ShadowMode(std::clamp(shadows, 0, 2));
  q.bloom = bloom;
  return q;
}

void RenderPipelineAsset::describe(hf::Fields& f) {
  f("renderScale", renderScale);
  f("msaaSampleCount", msaaSampleCount);
  f("supportsHDR", supportsHDR);
  f("shadows", shadows);
  f("bloom", bloom);
}

HF_REGISTER_COMPONENT(RenderPipelineAsset);
