#pragma once
// CanvasGroup: opacity and input for a whole subtree. Alpha multiplies with the groups above
// (unless ignoreParentGroups); a group that is not interactable turns off every control under it;
// one that does not block raycasts lets touches pass through all of its elements.
#include "motion/tweenable.h"
#include "scene/component.h"

namespace hf {

// Tweens and clips reach its alpha through the "alpha" channel.
class CanvasGroup : public Component, public Tweenable {
  HF_COMPONENT(CanvasGroup)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void describe(Fields& f) override;
  std::optional<float> tweenFloat(std::string_view name) const override;
  void setTweenFloat(std::string_view name, float value) override;
};

// A rectangle that cuts everything under it to its screen area (axis-aligned), as a scroll
// list's viewport does.
class RectMask : public Component {
  HF_COMPONENT(RectMask)
};

}  // namespace hf
