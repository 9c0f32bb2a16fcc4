/*
 * Turns a stage's saved record into one of three button looks and handles two presses, starting
 * the stage and buying it. Set_Stage reads the record and goes through Set_Clear, Set_Normal or
 * Set_Lock to Look, which also stores myState. Click goes by that stored state, not by the record.
 * Click_Lock takes the gold, changes the look, then marks and saves the record, so look and record
 * agree afterwards.
 */
#include "UI/UI_Menu_StageItem.h"

#include <string>

#include "UI/ScreenLinks.h"
#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_PopupWindow.h"
#include "core/error.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Gold.h"
#include "foundation/ui_text_keys.h"
#include "room/RoomCtrl.h"
#include "scene/object.h"

using AudioData::EFFECT_data;
using AudioData::UI_data;

void UI_Menu_StageItem::describe(hf::Fields& f) {
  f("img_room", img_room, hf::Fields::required);
  f("tmp_num", tmp_num, hf::Fields::required);
  f("obj_icon_clear", obj_icon_clear, hf::Fields::required);
  f("obj_icon_lock", obj_icon_lock, hf::Fields::required);
  f("obj_edge_clear", obj_edge_clear, hf::Fields::required);
  f("obj_edge_normal", obj_edge_normal, hf::Fields::required);
  f("particle_select", particle_select);
  f("particle_unlock", particle_unlock);
  f("myState", myState);
  f("myStage", myStage, hf::Fields::required);
  f("mat", mat, hf::Fields::required);
  f.method("Click", [this] { Click(); });
  f.method("Click_Lock", [this] { Click_Lock(); });
}

// The argument only feeds the label; the record is found by myStage, so a wrong position
// misnumbers the button but does not change which stage it shows.
void UI_Menu_StageItem::Set_Stage(int stageNum) {
  tmp_num->setText(std::to_string(stageNum + 1));
  const SaveData_Stage& record = hf::at(JsonSaveData::instance->dic_stageSaveData, myStage);
  if (record.isClear) {
    Set_Clear();
  } else if (record.isUnlock) {
    Set_Normal();
  } else {
    Set_Lock();
  }
}

// The two edges are exact opposites, so a locked button shows the normal edge together with the
// lock icon.
void UI_Menu_StageItem::Look(MyState state, const char* picture, bool clear, hf::Color number) {
  img_room->sprite.load(mat + picture);
  obj_icon_clear->setActive(clear);
  obj_icon_lock->setActive(state == MyState::Lock);
  obj_edge_clear->setActive(clear);
  obj_edge_normal->setActive(!clear);
  tmp_num->color = number;
  myState = state;
}

void UI_Menu_StageItem::Set_Clear() {
  Look(MyState::Clear, "_clear", true, hf::Color(0, 1, 0, 1));
}
void UI_Menu_StageItem::Set_Normal() {
  Look(MyState::Normal, "_normal", false, hf::Color(1, 1, 1, 1));
}
void UI_Menu_StageItem::Set_Lock() {
  Look(MyState::Lock, "_lock", false, hf::Color(1, 0, 0, 1));
}

void UI_Menu_StageItem::Click() {
  if (myState == MyState::Lock) return;
  // The first room of a page is open from the start, even where the game does not have it yet.
  if (!RoomCtrl::RoomExists(myStage)) {
    ScreenLinks::NotAvailable("room " + std::to_string(myStage));
    return;
  }
  AudioCtrl::instance->Play_UI(UI_data::ui_button_normal);
  AudioCtrl::instance->Play_EFFECT(EFFECT_data::effect_start);
  if (particle_select) particle_select->play();
  RoomCtrl::instance->Load_Room(myStage);
}

void UI_Menu_StageItem::Click_Lock() {
  // A room the game does not have yet is not sold: the gold would buy a button that opens nothing.
  if (!RoomCtrl::RoomExists(myStage)) {
    ScreenLinks::NotAvailable("room " + std::to_string(myStage));
    return;
  }
  // Read once, so the check and the payment use the same amount.
  const int price = Manager_Gold::instance->useGold_stageUnlock;
  // Nothing has changed yet at this point, so a refusal leaves gold, look and record as they were.
  if (!Manager_Gold::instance->IsAvailableGold(price)) {
    UI_PopupWindow::instance->Show_Popup_OK(
        hf::at(JsonDataGame::instance->dic_UIText, std::string(ui_key::notGold)), nullptr);
    return;
  }
  UI_Gold_InMenu::instance->UseGold(price);
  AudioCtrl::instance->Play_EFFECT(EFFECT_data::effect_unlock);
  if (particle_unlock) particle_unlock->play();
  obj_icon_lock->setActive(false);
  // This moves myState off Lock, which lets Click start the stage without the page being shown
  // again.
  Set_Normal();
  // Set before the save so that the purchase is part of what is saved; Set_Stage reads the same
  // flag the next time the page is shown.
  hf::at(JsonSaveData::instance->dic_stageSaveData, myStage).isUnlock = true;
  JsonSaveData::instance->Save_StageData();
}

HF_REGISTER_COMPONENT(UI_Menu_StageItem);
