/*
 * Adds one click listener to the first button found below it; exitType at that moment settles
 * whether clicks destroy or hide the panel.
 */
#include "UI/ExitButton.h"

#include "widgets/button.h"

void ExitButton::onEnable() {
  // Set only once a button is found, so repeated enabling adds no second listener, while an object
  // without a button tries again.
  if (wired_) return;
  auto* button = object().getComponentInChildren<hf::Button>(true);
  if (!button) return;
  wired_ = true;
  if (exitType == ExitType::Exit) {
    button->onClick.addListener([this](const std::string&) { CloseUI(); });
  } else {
    button->onClick.addListener([this](const std::string&) { SetActivefalseUI(); });
  }
}

void ExitButton::CloseUI() {
  if (parentObject) hf::destroy(parentObject.get());
}

void ExitButton::SetActivefalseUI() {
  hf::Object* parent = object().parent();
  if (parent && parent->parent()) parent->parent()->setActive(false);
}

void ExitButton::describe(hf::Fields& f) {
  f("exitType", exitType);
  f("parentObject", parentObject);
}

HF_REGISTER_COMPONENT(ExitButton);
