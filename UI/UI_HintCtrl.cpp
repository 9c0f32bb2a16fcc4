/*
 * Sells and runs the search hint and opens the hint video panel. Click_Search checks the wallet,
 * takes the price, logs the use and starts StartHint, which steps the finder through its scan. The
 * prices on the labels and the price charged both come from Manager_Gold.
 */
#include "UI/UI_HintCtrl.h"

#include <string>

#include "UI/FindHint.h"
#include "UI/UI_Block.h"
#include "UI/UI_HintMenual.h"
#include "UI/hint_shared.h"
#include "foundation/AudioCtrl.h"
#include "foundation/Manager_Gold.h"
#include "room/PlayInterface.h"
#include "scene/fields.h"

hf::Ref<UI_HintCtrl> UI_HintCtrl::instance;

void UI_HintCtrl::awake() {
  if (!instance) instance = this;
}

void UI_HintCtrl::describe(hf::Fields& f) {
  f("startdelay", startdelay);
  f("enddelay", enddelay);
  f("tmp_priceSearch", tmp_priceSearch);
  f("tmp_priceManual", tmp_priceManual);
  f.method("Click_Search", [this] { Click_Search(); });
  f.method("Click_Manual", [this] { Click_Manual(); });
}

void UI_HintCtrl::start() {
  // Without a wallet the labels keep the text they already have.
  if (!Manager_Gold::instance) return;
  if (tmp_priceSearch)
    tmp_priceSearch->setText(std::to_string(Manager_Gold::instance->useGold_hintSearch));
  if (tmp_priceManual)
    tmp_priceManual->setText(std::to_string(Manager_Gold::instance->useGold_hintMenual));
}

void UI_HintCtrl::Click_Search() {
  Manager_Gold& gold = *Manager_Gold::instance;
  int price = gold.useGold_hintSearch;
  // Tested before anything else happens, so a short wallet is neither charged nor logged and no
  // scan starts.
  if (!gold.IsAvailableGold(price)) {
    ShowGoldShort();
    return;
  }
  gold.UseGold(price);
  PlayInterface::LogEvent("Stage_" + std::to_string(HintStage()) + "_Eye", "EYE", "done");
  startSequence(StartHint());
}

void UI_HintCtrl::Click_Manual() {
  if (UI_HintMenual::instance) UI_HintMenual::instance->Show();
}

// The finder is looked up at each step: a room change may not take it, but a scene change can.
hf::Sequence UI_HintCtrl::StartHint() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_grow);
  if (FindHint::instance) FindHint::instance->Scanner();
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(true);
  // With the default delays the targets light up at 1 s, go dark at 3 s, and the last cleanup runs
  // at 4 s.
  co_await hf::waitSeconds(startdelay);
  if (FindHint::instance) FindHint::instance->Find_Click();
  co_await hf::waitSeconds(enddelay);
  if (FindHint::instance) FindHint::instance->Off_Light();
  // Has its own check, so a finder lost during the waits does not keep input blocked.
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  co_await hf::waitSeconds(startdelay);
  if (FindHint::instance) FindHint::instance->DelEfSc();
}

HF_REGISTER_COMPONENT(UI_HintCtrl);
