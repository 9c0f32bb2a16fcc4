#pragma once
// The render-quality panel: a quality level, a render scale of three, anti-aliasing, HDR and the
// main light's soft shadows. Each change reaches the renderer at once. Nothing is stored, so
// every start of the main scene begins from the levels as shipped, at render scale 0.8.
#include <array>
#include <string>
#include <vector>

#include "foundation/RenderPipelineAsset.h"
#include "render/light_component.h"
#include "scene/component.h"
#include "widgets/dropdown.h"
#include "widgets/toggle.h"

class URPSettingManager : public hf::Component {
  HF_COMPONENT(URPSettingManager)

 public:
  // One per quality level, in the order of the drop-down's options; the first is current at start.
  std::vector<hf::Ref<RenderPipelineAsset>> RenderPipelineAssets;
  hf::Ref<hf::Dropdown> Dropdown;  // the quality level choice; may be empty
  // Interface text keys of the levels' names, shown as the drop-down's options in the current
  // language; when empty the options stay as the scene gives them.
  std::vector<std::string> levelNameKeys;
  hf::Ref<hf::Toggle> Anti;
  hf::Ref<hf::Toggle> HDR;
  std::vector<hf::Ref<hf::Toggle>>
      RenderScale;  // one per entry of renderScaleOptions, a radio group
  std::array<float, 3> renderScaleOptions{1.2f, 0.8f, 0.4f};
  int value = 0;
  hf::Ref<hf::Light> mainLight;  // may be empty (a scene without a room light)
  hf::Ref<hf::Toggle> mainLightShadowsToggle;

  void SetPipeline(int num);
  void ToggleAntiAliasing();
  void ToggleHDR();
  void OnToggleValueChanged(int index, bool isOn);
  void ToggleMainLightShadows();
  // Brings the panel's controls and the current level into line, and applies the level.
  void publicSetting();

  // The current level, or nullptr when `value` names none.
  RenderPipelineAsset* current() const;

  void describe(hf::Fields& f) override;
  void awake() override;

 private:
  // Hands the current level to the renderer.
  void Apply();
  void ListenOnce();
  bool listening_ = false;
};
