#include "UI/UI_Gold_InPlay.h"

#include "UI/ParticleImage.h"
#include "UI/gold_count.h"
#include "foundation/AudioCtrl.h"
#include "scene/object.h"

hf::Ref<UI_Gold_InPlay> UI_Gold_InPlay::instance;

namespace {
int counting = 0;  // counts running on the in-play counter
}  // namespace

void UI_Gold_InPlay::awake() {
  if (!instance) instance = this;
}

void UI_Gold_InPlay::onEnable() {
  // A count stopped by hiding the counter has given its guard back; its sum is in the wallet.
  startSequence(ShowWhenLoaded(tmp_gold, counting));
}

void UI_Gold_InPlay::describe(hf::Fields& f) {
  f("tmp_gold", tmp_gold, hf::Fields::required);
  f("particleImage_gold", particleImage_gold);
  f.method("Click_Shop", [this] { Click_Shop(); });
}

void UI_Gold_InPlay::RefleshGold() {
  ShowWalletAmount(*tmp_gold, counting);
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
    SavedChange c = SaveChange(addGold);
    if (particleImage_gold) {
      particleImage_gold->object().setActive(true);
      if (startTransform) particleImage_gold->setStart(*startTransform);
      particleImage_gold->play();
    }
    co_await hf::waitSeconds(1);
    co_await CountLabel(tmp_gold, c.from, c.to, 1);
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
  int amount = Manager_Gold::instance->myGold;
  co_await CountLabel(tmp_gold, amount, Manager_Gold::Sum(amount, -std::int64_t(useGold)), -1);
}

void UI_Gold_InPlay::Click_Shop() {
  AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
}

HF_REGISTER_COMPONENT(UI_Gold_InPlay);
