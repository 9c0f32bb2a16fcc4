#pragma once
// Wires the first button among its children to close a panel: Exit destroys parentObject,
// ActiveFalse hides the object two levels above this one (its parent's parent).
#include "scene/component.h"
#include "scene/object.h"

class ExitButton : public hf::Component {
  HF_COMPONENT(ExitButton)

 public:
  enum class ExitType { Exit = 0, ActiveFalse = 1 };

  ExitType exitType = ExitType::Exit;
  hf::Ref<hf::Object> parentObject;  // what an Exit button destroys; may be empty

  void CloseUI();
  void SetActivefalseUI();

  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  bool wired_ = false;
};
