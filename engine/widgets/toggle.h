#pragma once
// Toggle: an on/off control. A click flips it; setIsOn() calls the listeners only when the state
// changes (setIsOnWithoutNotify() never does). The graphic (a check mark) is drawn only while on.
// onValueChanged passes "true" or "false" to bound methods; addListener() takes a bool.
#include <functional>

#include "widgets/selectable.h"

namespace hf {

class Toggle : public Selectable {
  HF_COMPONENT(Toggle)

 public:
  EventBinding onValueChanged;
  Ref<Graphic> graphic;  // shown while on; may be empty

  void describe(Fields& f) override;
  void awake() override;
  void onPointerClick(const PointerEvent& e) override;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  void addListener(std::function<void(bool)> listener);

 private:
  void showGraphic();
  bool isOn_ = true;
};

}  // namespace hf
