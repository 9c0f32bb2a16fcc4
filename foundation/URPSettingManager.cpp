/*
 * Ties the panel's controls to the render settings of the current level, which `value` picks. The
 * toggle handlers write one setting into that level's asset and pass it on through Apply;
 * publicSetting mostly goes the other way and sets the controls from the asset. Controls are set
 * without notifying, so that showing a state does not run the handlers again. The main light's
 * shadows are the exception: they go to the light itself and are no part of the level.
 */
#include "foundation/URPSettingManager.h"

#include <charconv>
#include <string>

#include "core/log.h"
#include "foundation/ui_texts.h"
#include "render/render_system.h"

namespace {

constexpr int kDefaultScaleOption = 1;  // 0.8

}  // namespace

void URPSettingManager::describe(hf::Fields& f) {
  f("RenderPipelineAssets", RenderPipelineAssets, hf::Fields::required);
  f("Dropdown", Dropdown);
  f("levelNameKeys", levelNameKeys);
  f("Anti", Anti, hf::Fields::required);
  f("HDR", HDR, hf::Fields::required);
  f("RenderScale", RenderScale, hf::Fields::required);
  f("mainLight", mainLight);
  f("mainLightShadowsToggle", mainLightShadowsToggle, hf::Fields::required);
  f.method("SetPipeline", [this](const std::string& v) {
    int num = -1;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), num);
    // from_chars stops at the first character it cannot use, so the whole text has to be consumed.
    // "2" gives 2, while "2x", "high" and an empty text give -1, which SetPipeline refuses with a
    // log line.
    if (error != std::errc{} || end != v.data() + v.size()) num = -1;
    SetPipeline(num);
  });
  f.method("ToggleAntiAliasing", [this] { ToggleAntiAliasing(); });
  f.method("ToggleHDR", [this] { ToggleHDR(); });
  f.method("ToggleMainLightShadows", [this] { ToggleMainLightShadows(); });
}

void URPSettingManager::awake() {
  if (Dropdown && !levelNameKeys.empty()) {
    Dropdown->options.clear();
    for (const auto& key : levelNameKeys)
      Dropdown->options.push_back(uiText(key));
  }
  // Follows the rebuilding of the options, because the value is an index into them.
  if (Dropdown) Dropdown->setValueWithoutNotify(value);
  publicSetting();
}

RenderPipelineAsset* URPSettingManager::current() const {
  // Also covers an empty list, where 0 is already out of range. Callers have to expect nullptr.
  if (value < 0 || value >= int(RenderPipelineAssets.size())) return nullptr;
  return RenderPipelineAssets[value].get();
}

void URPSettingManager::Apply() {
  if (RenderPipelineAsset* asset = current())
    hf::RenderSystem::of(runtime()).setQuality(asset->quality());
}

void URPSettingManager::SetPipeline(int num) {
  if (num < 0 || num >= int(RenderPipelineAssets.size())) {
    hf::log::error("URPSettingManager: no quality level {}", num);
    return;
  }
  value = num;
  if (Dropdown) Dropdown->setValueWithoutNotify(num);
  publicSetting();
}

void URPSettingManager::ToggleAntiAliasing() {
  RenderPipelineAsset* asset = current();
  if (!asset) return;
  asset->msaaSampleCount = Anti->isOn() ? 4 : 1;
  Apply();
}

void URPSettingManager::ToggleHDR() {
  RenderPipelineAsset* asset = current();
  if (!asset) return;
  asset->supportsHDR = HDR->isOn();
  Apply();
}

void URPSettingManager::OnToggleValueChanged(int index, bool isOn) {
  RenderPipelineAsset* asset = current();
  if (!asset || index < 0 || index >= int(renderScaleOptions.size())) return;
  // The current scale was copied from this same array, so the exact float comparison below holds.
  // With 0.8 current, switching off toggle 1 lights it again, while for toggle 0 the call just
  // returns.
  if (!isOn) {
    // A radio choice is left by choosing another: tapping the lit one keeps it lit.
    if (asset->renderScale == renderScaleOptions[index] && index < int(RenderScale.size()))
      RenderScale[index]->setIsOnWithoutNotify(true);
    return;
  }
  asset->renderScale = renderScaleOptions[index];
  Apply();
  // The group is kept to one lit toggle by hand. It is done silently, or each toggle that goes out
  // would call back here.
  for (int i = 0; i < int(RenderScale.size()); ++i)
    RenderScale[i]->setIsOnWithoutNotify(i == index);
}

void URPSettingManager::ToggleMainLightShadows() {
  if (!mainLight) return;
  mainLight->shadows = mainLightShadowsToggle->isOn() ? hf::ShadowMode::soft : hf::ShadowMode::none;
}

void URPSettingManager::publicSetting() {
  RenderPipelineAsset* asset = current();
  if (asset) HDR->setIsOnWithoutNotify(asset->supportsHDR);
  // Every level starts at the middle scale, and the radio group shows it.
  if (asset) asset->renderScale = renderScaleOptions[kDefaultScaleOption];
  for (int i = 0; i < int(RenderScale.size()); ++i)
    RenderScale[i]->setIsOnWithoutNotify(i == kDefaultScaleOption);
  // The light follows the toggle here, not the toggle the light, so whatever shadows the light was
  // placed with give way to the panel's state.
  ToggleMainLightShadows();
  ListenOnce();
  if (asset) {
    // Any count but 1 shows as on. A level placed with 2 samples lights the toggle, and switching
    // it off and on again makes the count 4.
    Anti->setIsOnWithoutNotify(asset->msaaSampleCount != 1);
    hf::log::info("Anti-Aliasing Value: {}", asset->msaaSampleCount);
  }
  // Comes last, so that the renderer receives the default scale written into the asset above and
  // not the one it held before.
  Apply();
}

// The scale toggles call back with their index; a second listener would only repeat the same
// change, so they are bound once.
void URPSettingManager::ListenOnce() {
  if (listening_) return;
  listening_ = true;
  for (int i = 0; i < int(RenderScale.size()); ++i) {
    // The listener keeps a Ref and tests it, so a toggle that outlasts the panel calls nothing.
    // The index is captured by value, as the loop variable is gone by the time of the call.
    RenderScale[i]->addListener([self = hf::Ref<URPSettingManager>(this), i](bool on) {
      if (self) self->OnToggleValueChanged(i, on);
    });
  }
}

HF_REGISTER_COMPONENT(URPSettingManager);
