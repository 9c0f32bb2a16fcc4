/*
 * Keeps an on/off state in step with its graphic; clicks and the bound setIsOn method share
 * setIsOn(), which calls the listeners.
 */
#include "widgets/toggle.h"

namespace hf {

void Toggle::describe(Fields& f) {
  Selectable::describe(f);
  // Data sets the state without calling anyone.
  f("isOn", isOn_);
  f("graphic", graphic);
  f("onValueChanged", onValueChanged);
  // Any text but "true" or "1" turns it off.
  f.method("setIsOn", [this](const std::string& v) { setIsOn(v == "true" || v == "1"); });
}

void Toggle::awake() {
  Selectable::awake();
  // Brings the graphic in line with the state set by data, which bypassed the setters.
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on ? "true" : "false");
}

void Toggle::addListener(std::function<void(bool)> listener) {
  onValueChanged.addListener([fn = std::move(listener)](const std::string& v) { fn(v == "true"); });
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace hf
