/*
 * Forwards calls from the room to the in-play interface, the save data and the event log through
 * their shared instances. Many of these functions test the instance first and do nothing without
 * it, so a room can run in a bare scene; others, such as GetItem, UseItem, ShowTalk and AddGold,
 * need theirs to exist. SetStageItems, ShowTitleCard and ShowClear have a fallback that does the
 * essential part directly. CloseInPlay resets the whole interface in one go.
 */
#include "room/PlayInterface.h"

#include "UI/FindHint.h"
#include "UI/ItemView_Manager.h"
#include "UI/ScreenState.h"
#include "UI/UI_Block.h"
#include "UI/UI_ClearPopup.h"
#include "UI/UI_Control.h"
#include "UI/UI_CursorCtrl.h"
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_Dialogue_Normal.h"
#include "UI/UI_EndingText.h"
#include "UI/UI_Gold_InPlay.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_ItemView.h"
#include "UI/UI_MenuCtrl.h"
#include "UI/UI_PauseMenu.h"
#include "UI/UI_StartPopup.h"
#include "UI/UI_TipCtrl.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "motion/animation.h"
#include "online/FireBaseManager.h"
#include "online/StaticManager.h"
#include "room/MyVolumeCtrl.h"
#include "room/RoomCtrl.h"
#include "room/StageManager.h"
#include "room/TurnRoom.h"
#include "scene/runtime.h"
#include "widgets/canvas_group.h"

namespace PlayInterface {

// ---- the in-play interface: cursor, inventory, close-up models, buttons, dialogue, gold, tips --

void PlayCursor(CusorType type, int useItemId) {
  if (UI_CursorCtrl::instance) UI_CursorCtrl::instance->PlayCusor(type, useItemId);
}
void PlayGetGoldEffect() {
  if (UI_CursorCtrl::instance) UI_CursorCtrl::instance->PlayGetGoldEffect();
}

int SelectedItem() {
  // The -1 stands for a missing inventory, so callers can compare ids without testing for one.
  return UI_Inventory::instance ? UI_Inventory::instance->selectItemId : -1;
}
void GetItem(int itemId) {
  UI_Inventory::instance->Get_Item(itemId);
}
void UseItem(int itemId) {
  UI_Inventory::instance->Use_Item(itemId);
}
void InitInventory() {
  if (UI_Inventory::instance) UI_Inventory::instance->Init_Inventory();
}
void RefleshSlots() {
  if (UI_Inventory::instance) UI_Inventory::instance->Reflesh_Slots();
}
// Without the close-up (a bare scene) the stage's items are still read for the inventory.
void SetStageItems() {
  if (ItemView_Manager::instance) {
    ItemView_Manager::instance->Set_StageItem();
  } else if (JsonDataGame::instance) {
    JsonDataGame::instance->Load_ItemDataInStage();
  }
}

void SetButtonNormal() {
  if (UI_Control::instance) UI_Control::instance->Set_Button_Normal();
}
void SetButtonZoom() {
  if (UI_Control::instance) UI_Control::instance->Set_Button_Zoom();
}
void SetViewButton(bool shown) {
  if (UI_Control::instance) UI_Control::instance->Set_ViewButton(shown);
}
void SetPlaySearch() {
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::Play_Search;
}
void SetPlayZoom() {
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::Play_Zoom;
}

// A scene without the card (a bare test scene) gets the room handed over as the card's end does.
void ShowTitleCard() {
  if (UI_StartPopup::instance) {
    UI_StartPopup::instance->Show_Popup();
    return;
  }
  // The music needs both: StageManager names the track and AudioCtrl plays it.
  if (StageManager::instance && AudioCtrl::instance)
    AudioCtrl::instance->Play_BGM(StageManager::instance->myBGM);
  // DissolveManager::OnShow locked turning and blocked input before the reveal; with no card to
  // release them, both are undone here.
  if (TurnRoom::instance) {
    TurnRoom::instance->ZoomoutUnLockTurn();
    TurnRoom::instance->StartTurnRoom();
  }
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  if (Manager_Game::instance) Manager_Game::instance->state = Manager_Game::PlayState::Play;
  SetPlaySearch();
}

void ShowTalk(const std::vector<DialogueEventData>& lines, hf::Vec3 worldPosition) {
  UI_Dialogue_Event::instance->Show_Talk(lines, worldPosition);
}
void PlayNarration(const std::string& text) {
  UI_Dialogue_Normal::instance->Play_Dialogue(text);
}
void ShowEnding(const std::string& text) {
  UI_EndingText::instance->Show(text);
}
bool EndingShown() {
  // False without a card, so a loop that waits on this ends instead of hanging.
  return UI_EndingText::instance && UI_EndingText::instance->isShow;
}
void AddGold(int amount, hf::Transform& from) {
  UI_Gold_InPlay::instance->AddGold(amount, &from, true);
}
void ShowTip5() {
  if (UI_TipCtrl::instance) UI_TipCtrl::instance->Show_Tip5();
}

// A scene without the popup (a bare test scene) still keeps the clear.
void ShowClear() {
  // The stage number comes from StageManager, else from Manager_Game, and is -1 when neither
  // exists; it is used for this log line alone.
  hf::log::info("Stage {} clear", StageManager::instance   ? StageManager::instance->myStage
                                  : Manager_Game::instance ? Manager_Game::instance->myStage
                                                           : -1);
  if (UI_ClearPopup::instance) {
    UI_ClearPopup::instance->Show_Clear();
    return;
  }
  if (JsonSaveData::instance) JsonSaveData::instance->Save_ClearStage();
}

// ---- later screens and services: the least that lets a room be played and cleared ----------

void CloseMenu() {
  if (UI_MenuCtrl::instance) UI_MenuCtrl::instance->Close_Menu();
}

// Each part is tested first, so a scene that has only some of them can be closed too. Where a part
// runs sequences, they are stopped before its flags are cleared and its root is hidden; otherwise
// a waiting sequence could resume and change that state again.
void CloseInPlay() {
  if (auto& view = ItemView_Manager::instance; view && view->isShow) view->Close_ItemView();
  if (auto& panel = UI_ItemView::Instance; panel && panel->obj_root)
    panel->obj_root->setActive(false);
  if (UI_Control::instance) {
    UI_Control::instance->Set_ViewButton(false);
    UI_Control::instance->Set_Button_Normal();
  }
  if (MyVolumeCtrl::instance) MyVolumeCtrl::instance->SetActive_DepthOfField(false);
  if (auto& talk = UI_Dialogue_Event::instance) {
    talk->stopSequences();
    // A stopped sequence can no longer clear these flags, so left alone they could carry over into
    // the next talk.
    talk->isTalk = talk->isNext = talk->isSkip = false;
    talk->obj_root->setActive(false);
  }
  if (auto& line = UI_Dialogue_Normal::instance) {
    // Stopping the animation alone could leave the line partly visible; an alpha of 0 hides it
    // without switching the object off.
    line->anim_text->stop();
    if (auto* group = line->getComponent<hf::CanvasGroup>()) group->alpha = 0;
  }
  if (auto& tips = UI_TipCtrl::instance) {
    // The list holds pointers to the references, so *tip is the reference itself, which may be
    // empty, and the second arrow reaches the object.
    for (auto* tip :
         {&tips->obj_tip1, &tips->obj_tip2, &tips->obj_tip3, &tips->obj_tip4, &tips->obj_tip5})
      if (*tip) (*tip)->setActive(false);
  }
  if (auto& card = UI_StartPopup::instance) {
    card->stopSequences();
    card->obj_root->setActive(false);
  }
  if (auto& ending = UI_EndingText::instance; ending && ending->isShow) {
    ending->stopSequences();
    ending->canvas_root->object().setActive(false);
    // EndingShown reports this flag, so clearing it also releases a MyEvent_EndingText step still
    // waiting on the card.
    ending->isShow = false;
  }
  if (UI_PauseMenu::instance) UI_PauseMenu::instance->Close();
  // The sequences stopped above may have left input blocked, so the block is lifted last.
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
}

void AddHintTargets(const std::vector<hf::Ref<hf::Object>>& objects) {
  if (!FindHint::instance) return;
  auto& list = FindHint::instance->objectToSelect;
  // References to destroyed objects test false and are dropped before the new ones are added, or
  // the list would grow with every room. Two dead entries and three live ones plus two new targets
  // leave five; a target added twice stays in twice.
  std::erase_if(list, [](const hf::Ref<hf::Object>& o) { return !o; });  // rooms since left
  list.insert(list.end(), objects.begin(), objects.end());
}

// Every event goes through the online root's sign-in controller; a scene started without the
// root (a test of one screen) only logs it.
void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  hf::log::info("event {} {} {}", name, parameter, value);
  if (FireBaseManager* analytics = StaticManager::FireBase())
    analytics->LogEvent(name, parameter, value);
}

}  // namespace PlayInterface
