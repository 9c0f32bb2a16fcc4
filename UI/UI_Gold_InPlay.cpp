#include "UI/UI_Gold_InPlay.h"

#include "UI/ParticleImage.h"
#include "UI/gold_count.h"
#include "foundation/AudioCtrl.h"
#include "scene/object.h"

hf::Ref<UI_Gold_InPlay> UI_Gold_InPlay::instance;

namespace {
int counting = 0;  // counts running on the in-play counter

hf::Sequence ShowWhenLoaded(hf::Ref<hf::Label> label) {
  while (!Manager_Gold::instance)
    co_await hf::nextFrame();
  while (!Manager_Gold::instance->isLoadGold)
    co_await hf::nextFrame();
  if (counting == 0) label->setText(GoldText(Manager_Gold::instance->myGold));
}
}  // namespace

void UI_Gold_InPlay::awake() {
  if (!instance) instance = this;
}

void UI_Gold_InPlay::onEnable() {
  // A count stopped by hiding the counter has given its guard back; its sum is in the wallet.
  startSequence(ShowWhenLoaded(tmp_gold));
}

void UI_Gold_InPlay::describe(hf::Fields& f) {
  f("tmp_gold", tmp_gold, hf::Fields::required);
  f("particleImage_gold", particleImage_gold);
  f.method("Click_Shop", [this] { Click_Shop(); });
}

void UI_Gold_InPlay::RefleshGold() {
  if (counting > 0 || !Manager_Gold::instance) return;
  tmp_gold->setText(GoldText(Manager_Gold::instance->myGold));
}

void UI_Gold_InPlay::AddGold(int addGold, hf::Ref<hf::Transform> startTransform,
                             bool isHideTrasform) {
  if (!object().activeInHierarchy()) {
    // No coins can fly on a hidden counter; the gold still arrives.
    Manager_Gold::instance->AddGold(addGold);
    if (isHideTrasform && startTransform) startTransform->object().setActive(false);
    return;
  }
  startSequence(OnAddGold_Animation(addGold, startTransform, isHideTrasform));
}

// The coins fly at once; a second later the label counts up by 1 a frame. The wallet holds the
// sum from the start, so hiding the counter during the count loses nothing.
hf::Sequence UI_Gold_InPlay::OnAddGold_Animation(int addGold, hf::Ref<hf::Transform> startTransform,
                                                 bool isHideTrasform) {
  {
    CountGuard guard(counting);
    auto& wallet = *Manager_Gold::instance;
    int shown = wallet.myGold;
    int target = shown + addGold;
    wallet.SaveGold(target);
    if (particleImage_gold) {
      particleImage_gold->object().setActive(true);
      if (startTransform) particleImage_gold->setStart(*startTransform);
      particleImage_gold->play();
    }
    co_await hf::waitSeconds(1);
    while (shown < target) {
      ++shown;
      tmp_gold->setText(GoldText(shown));
      co_await hf::nextFrame();
    }
  }
  RefleshGold();
  if (particleImage_gold) {
    while (particleImage_gold->isPlaying())
      co_await hf::nextFrame();
    particleImage_gold->object().setActive(false);
  }
  if (isHideTrasform && startTransform) startTransform->object().setActive(false);
}

void UI_Gold_InPlay::UseGold(int useGold) {
  startSequence(OnUseGold_Animation(useGold));
}

hf::Sequence UI_Gold_InPlay::OnUseGold_Animation(int useGold) {
  int shown = Manager_Gold::instance->myGold;
  int target = shown - useGold;
  while (shown > target) {
    --shown;
    tmp_gold->setText(GoldText(shown));
    co_await hf::nextFrame();
  }
}

void UI_Gold_InPlay::Click_Shop() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
}

HF_REGISTER_COMPONENT(UI_Gold_InPlay);
