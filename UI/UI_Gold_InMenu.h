#pragma once
// The main menu's gold counter. Shows the wallet's amount, and counts gains up by 1 and prices
// down by 10 a frame; the wallet has the exact result from the count's start.
#include "core/sequence.h"
#include "scene/component.h"
#include "widgets/image_view.h"
#include "widgets/label.h"

class UI_Gold_InMenu : public hf::Component {
  HF_COMPONENT(UI_Gold_InMenu)

 public:
  static hf::Ref<UI_Gold_InMenu> instance;

  hf::Ref<hf::Label> tmp_gold;      // the amount, in decimal without separators
  hf::Ref<hf::Object> obj_root;     // shown with the menu
  hf::Ref<hf::ImageView> img_gold;  // the coin; may be empty

  void RefleshGold();
  void Show();
  void Hide();
  // Starts the count-up on this counter.
  void AddGold(int addGold);
  hf::Sequence OnAddGold_Animation(int addGold);
  void UseGold(int useGold);
  hf::Sequence OnUseGold_Animation(int useGold);
  void Click_Shop();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
