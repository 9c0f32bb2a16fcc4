#pragma once
// The game service's achievements screen, over the settings: one card for each chapter's
// achievement, unlocked when the whole chapter has been cleared, with the date it was.
#include <vector>

#include "scene/component.h"
#include "scene/object.h"

class UI_Menu_Achievement : public hf::Component {
  HF_COMPONENT(UI_Menu_Achievement)

 public:
  static hf::Ref<UI_Menu_Achievement> instance;

  hf::Ref<hf::Object> obj_root;
  // One card a chapter, in chapter order, each with an Icon image, a State label, and Check and
  // Lock marks.
  std::vector<hf::Ref<hf::Object>> obj_cards;

  void Show();
  void Click_Close();
  bool IsOpen() const { return obj_root && obj_root->activeSelf(); }

  void describe(hf::Fields& f) override;
  void awake() override;
};
