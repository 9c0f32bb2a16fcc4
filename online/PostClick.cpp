/*
 * Hooks a button to its mailbox alert and opens popups by type name. OpenUI looks under this
 * object first and instantiates a prefab only when that finds nothing; both paths then activate
 * and open the popup.
 */
#include "online/PostClick.h"

#include "online/InGameUI_Post.h"
#include "scene/template.h"

namespace InGameScene {

using UI::PopupUI::InGamePopupUI;

void PostClick::describe(hf::Fields& f) {
  f("_popupParentObject", _popupParentObject);
  f("_postUIButton", _postUIButton, hf::Fields::required);
}

void PostClick::onEnable() {
  // Enabling again must not add a second listener, or one click would be handled twice.
  if (hooked_) return;
  hooked_ = true;
  _postUIButton->onClick.addListener([this](const std::string&) { OpenInGameUI_Post(); });
}

void PostClick::OpenInGameUI_Post() {
  SetPostIconAlert(false);
}

void PostClick::SetPostIconAlert(bool isActive) {
  hf::Object& button = _postUIButton->object();
  // The alert mark is the button's first child; a button without children is left alone.
  if (button.childCount() > 0) button.child(0).setActive(isActive);
}

hf::Component* PostClick::OpenUI(const std::string& type, const std::string& name) {
  auto findIn = [&type](hf::Object& root) -> InGamePopupUI* {
    // The first component with a matching type name ends the search, and if it is no InGamePopupUI
    // the cast yields null.
    for (auto* c : root.getComponentsInChildren<hf::Component>(true))
      if (c->typeName() == type) return dynamic_cast<InGamePopupUI*>(c);
    return nullptr;
  };
  InGamePopupUI* popup = findIn(object());
  if (!popup) {
    hf::Object* made = hf::instantiate(runtime(), std::string(kPrefabPath) + name,
                                       _popupParentObject ? _popupParentObject.get() : &object());
    if (!made) return nullptr;
    made->transform().setLocalScale(hf::Vec3(1));
    popup = findIn(*made);
    if (!popup) return nullptr;
    // Init runs just for a popup made here, before its first Open; one that was found goes
    // straight to Open.
    popup->Init();
  }
  popup->object().setActive(true);
  popup->Open();
  return popup;
}

HF_REGISTER_COMPONENT(PostClick);

}  // namespace InGameScene
