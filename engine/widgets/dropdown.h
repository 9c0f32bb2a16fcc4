#pragma once
// Dropdown: a choice among text options. The caption label shows the chosen option; a click
// opens a list made from the list template (a hidden panel holding one item template, whose first
// label shows an option and whose toggle or button picks it), over a blocker that closes the list
// when a touch lands outside it. setValue() calls the listeners only on a change and passes the
// index as text.
#include <functional>
#include <string>
#include <vector>

#include "widgets/label.h"
#include "widgets/selectable.h"

namespace hf {

class Dropdown : public Selectable {
  HF_COMPONENT(Dropdown)

 public:
  std::vector<std::string> options;
  Ref<Label> captionText;    // may be empty
  Ref<Object> listTemplate;  // may be empty: then the dropdown only shows its value
  Ref<Object> itemTemplate;  // inside listTemplate
  float itemSpacing = 0;     // canvas units between items
  EventBinding onValueChanged;

  void describe(Fields& f) override;
  void awake() override;
  void onDisable() override;
  void onPointerClick(const PointerEvent& e) override;

  int value() const { return value_; }
  // Clamped to the options; the caption follows.
  void setValue(int index);
  void setValueWithoutNotify(int index);
  void addListener(std::function<void(int)> listener);
  void refreshCaption();

  bool isOpen() const { return bool(blocker_); }
  void show();
  void hide();

 private:
  void choose(int index);
  void placeList(Object& list);
  int value_ = 0;
  Ref<Object> blocker_;
};

}  // namespace hf
