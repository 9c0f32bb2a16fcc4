/*
 * Turns button presses into calls on the room's input, the pause menu and the click sound, and
 * shows or hides the buttons for zoom and close-up. The two ways back do nothing while RoomCtrl
 * reports a running object tween; pause has no such check.
 */
#include "UI/UI_Control.h"

#include "UI/UI_FadeCtrl.h"
#include "UI/UI_PauseMenu.h"
#include "device/application.h"
#include "foundation/AudioCtrl.h"
#include "room/MyVolumeCtrl.h"
#include "room/RoomCtrl.h"
#include "room/Touch_Control.h"

using AudioData::UI_data;

hf::Ref<UI_Control> UI_Control::instance;

void UI_Control::awake() {
  if (!instance) instance = this;
  if (_text) hf::app::setTargetFrameRate(60);
}

// The flag is set before the fade controller is looked up, so enabling the component again never
// repeats the opening fade.
void UI_Control::onEnable() {
  if (faded_) return;
  faded_ = true;
  // The main scene opens from black.
  if (UI_FadeCtrl::instance) startSequence(UI_FadeCtrl::instance->FadeIn(0.5f, nullptr));
}

void UI_Control::describe(hf::Fields& f) {
  f("obj_zoomBackButton", obj_zoomBackButton, hf::Fields::required);
  f("obj_viewBack", obj_viewBack, hf::Fields::required);
  f("_text", _text);
  f.method("Click_Back", [this] { Click_Back(); });
  f.method("Click_ViewClose", [this] { Click_ViewClose(); });
  f.method("Click_Menu", [this] { Click_Menu(); });
}

static bool TweenRunning() {
  return RoomCtrl::instance && RoomCtrl::instance->isTweenObject;
}

void UI_Control::Click_Back() {
  if (TweenRunning()) return;
  AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  Touch_Control::instance->Set_Camera_ZoomOut();
}

// The panel and the depth of field go first, then Touch_Control closes the close-up itself.
void UI_Control::Click_ViewClose() {
  if (TweenRunning()) return;
  AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  Set_ViewButton(false);
  if (MyVolumeCtrl::instance) MyVolumeCtrl::instance->SetActive_DepthOfField(false);
  Touch_Control::instance->Set_ObjectView_Close();
}

void UI_Control::Click_Menu() {
  AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  if (UI_PauseMenu::instance) UI_PauseMenu::instance->Show_PauseMenu();
}

void UI_Control::Set_ViewButton(bool _act) {
  isObjectView = _act;
  obj_viewBack->setActive(_act);
}

// Touches the zoom-back button alone; the close-up's panel follows Set_ViewButton.
void UI_Control::Set_Button_Normal() {
  obj_zoomBackButton->setActive(false);
}

void UI_Control::Set_Button_Zoom() {
  obj_zoomBackButton->setActive(true);
}

HF_REGISTER_COMPONENT(UI_Control);
