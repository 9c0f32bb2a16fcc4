/*
 * Shows the form and passes one answer to the callback given to Open; both buttons end in Answer,
 * which hides the form first.
 */
#include "online/UI_ConsentForm.h"

#include "foundation/AudioCtrl.h"

using AudioData::UI_data;

hf::Ref<UI_ConsentForm> UI_ConsentForm::instance;

void UI_ConsentForm::awake() {
  if (!instance) instance = this;
}

void UI_ConsentForm::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f.method("Click_Agree", [this] { Click_Agree(); });
  f.method("Click_Decline", [this] { Click_Decline(); });
}

void UI_ConsentForm::Open(std::function<void(hf::consent::Choice)> answered) {
  answered_ = std::move(answered);
  obj_root->setActive(true);
}

void UI_ConsentForm::Click_Agree() {
  Answer(hf::consent::Choice::personalised);
}

void UI_ConsentForm::Click_Decline() {
  Answer(hf::consent::Choice::nonPersonalised);
}

void UI_ConsentForm::Answer(hf::consent::Choice choice) {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  obj_root->setActive(false);
  // The callback is taken out before it is called, so it may call Open again without its new
  // callback being wiped, and a second click finds nothing to call.
  if (auto answered = std::move(answered_)) {
    answered_ = nullptr;
    answered(choice);
  }
}

HF_REGISTER_COMPONENT(UI_ConsentForm);
