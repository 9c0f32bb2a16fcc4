#pragma once
// The main menu's mailbox screen: opens over the menu, refreshes the list of the administrator's
// posts and owns the red dot on the menu's mailbox button, which the online side lights while
// posts are waiting.
#include "scene/component.h"
#include "scene/object.h"

class UI_Menu_Mailbox : public hf::Component {
  HF_COMPONENT(UI_Menu_Mailbox)

 public:
  static hf::Ref<UI_Menu_Mailbox> instance;

  hf::Ref<hf::Object> obj_root;       // the screen; the mailbox list lies under it
  hf::Ref<hf::Object> _postUIButton;  // the menu's mailbox button; its first child is the dot

  void Show();
  void Click_Close();
  void OpenInGameUI_Post();
  void SetPostIconAlert(bool isActive);
  // SetPostIconAlert on the live screen; nothing when the scene has none (the title scene).
  static void SetPostIconAlertIfShown(bool isActive);
  bool IsOpen() const { return obj_root && obj_root->activeSelf(); }

  void describe(hf::Fields& f) override;
  void awake() override;
};
