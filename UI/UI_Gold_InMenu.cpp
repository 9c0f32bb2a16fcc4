#include "UI/UI_Gold_InMenu.h"

#include "UI/gold_count.h"
#include "foundation/AudioCtrl.h"
#include "scene/object.h"

hf::Ref<UI_Gold_InMenu> UI_Gold_InMenu::instance;

namespace {
int counting = 0;  // counts running on the menu counter
}  // namespace

void UI_Gold_InMenu::awake() {
  if (!instance) instance = this;
}

void UI_Gold_InMenu::start() {
  startSequence(ShowWhenLoaded(tmp_gold, counting));
}

void UI_Gold_InMenu::describe(hf::Fields& f) {
  f("tmp_gold", tmp_gold, hf::Fields::required);
  f("obj_root", obj_root, hf::Fields::required);
  f("img_gold", img_gold);
  f.method("Click_Shop", [this] { Click_Shop(); });
}

void UI_Gold_InMenu::RefleshGold() {
  ShowWalletAmount(*tmp_gold, counting);
}

void UI_Gold_InMenu::Show() {
  obj_root->setActive(true);
  if (Manager_Gold::instance) tmp_gold->setText(GoldText(Manager_Gold::instance->myGold));
}

void UI_Gold_InMenu::Hide() {
  obj_root->setActive(false);
}

void UI_Gold_InMenu::AddGold(int addGold) {
  startSequence(OnAddGold_Animation(addGold));
}

void UI_Gold_InMenu::UseGold(int useGold) {
  startSequence(OnUseGold_Animation(useGold));
}

// +1 a frame from the wallet's amount to amount + gain.
hf::Sequence UI_Gold_InMenu::OnAddGold_Animation(int addGold) {
  {
    CountGuard guard(counting);
    SavedChange c = SaveChange(addGold);
    co_await CountLabel(tmp_gold, c.from, c.to, 1);
  }
  RefleshGold();
}

// −10 a frame from the wallet's amount until at or below amount − price; then the exact amount.
hf::Sequence UI_Gold_InMenu::OnUseGold_Animation(int useGold) {
  {
    CountGuard guard(counting);
    SavedChange c = SaveChange(-std::int64_t(useGold));
    co_await CountLabel(tmp_gold, c.from, c.to, -10);
  }
  RefleshGold();
}

void UI_Gold_InMenu::Click_Shop() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
  // The shop screen comes with the menus; until then the button only sounds.
}

HF_REGISTER_COMPONENT(UI_Gold_InMenu);
