/*
 * Opens and closes the mailbox screen and sets the alert dot on the menu's mailbox button. Show
 * records the menu state, turns the root on, opens the post list and then logs the event.
 */
#include "UI/UI_Menu_Mailbox.h"

#include "UI/ScreenState.h"
#include "foundation/AudioCtrl.h"
#include "online/FireBaseManager.h"
#include "online/InGameUI_Post.h"
#include "online/StaticManager.h"

hf::Ref<UI_Menu_Mailbox> UI_Menu_Mailbox::instance;

namespace {
void PlayLight() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
}
}  // namespace

void UI_Menu_Mailbox::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("_postUIButton", _postUIButton, hf::Fields::required);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
}

void UI_Menu_Mailbox::awake() {
  if (!instance) instance = this;
}

void UI_Menu_Mailbox::Show() {
  if (ScreenState::instance) ScreenState::instance->menuState = MenuState::Menu_Post;
  PlayLight();
  obj_root->setActive(true);
  // The list lies under obj_root, so it is opened once the root is active.
  OpenInGameUI_Post();
  if (FireBaseManager* analytics = StaticManager::FireBase())
    analytics->LogEvent("Mailbox", "MAILBOX_OPEN", "done");
}

void UI_Menu_Mailbox::Click_Close() {
  PlayLight();
  obj_root->setActive(false);
}

void UI_Menu_Mailbox::OpenInGameUI_Post() {
  if (auto& list = InGameScene::UI::PopupUI::InGameUI_Post::instance) list->Open();
}

void UI_Menu_Mailbox::SetPostIconAlert(bool isActive) {
  // The dot is found by position, so it must stay the button's first child; a button without
  // children is left alone.
  if (_postUIButton && _postUIButton->childCount() > 0) _postUIButton->child(0).setActive(isActive);
}

// Static, so that callers need not test for a mailbox in the current scene themselves.
void UI_Menu_Mailbox::SetPostIconAlertIfShown(bool isActive) {
  if (instance) instance->SetPostIconAlert(isActive);
}

HF_REGISTER_COMPONENT(UI_Menu_Mailbox);
