#pragma once
// An in-game mailbox button that opens popups by name, made from "Prefabs/InGameScene/UI/<name>"
// under a parent when none is there yet. The main menu uses its own mailbox screen instead.
#include <string>

#include "scene/component.h"
#include "scene/object.h"
#include "widgets/button.h"

namespace InGameScene {

class PostClick : public hf::Component {
  HF_COMPONENT(PostClick)

 public:
  static constexpr const char* kPrefabPath = "Prefabs/InGameScene/UI/";

  hf::Ref<hf::Object> _popupParentObject;
  hf::Ref<hf::Button> _postUIButton;

  void OpenInGameUI_Post();
  void SetPostIconAlert(bool isActive);
  // The popup component `type` under this object, else one made from the resource `name`;
  // shown, initialised when made, and opened. Null when there is neither.
  hf::Component* OpenUI(const std::string& type, const std::string& name);

  void describe(hf::Fields& f) override;
  void onEnable() override;

 private:
  bool hooked_ = false;
};

}  // namespace InGameScene
