#include "room/RoomCtrl.h"

#include "UI/UI_FadeCtrl.h"
#include "core/log.h"
#include "foundation/Manager_Game.h"
#include "room/DissolveManager.h"
#include "room/PlayInterface.h"
#include "scene/object.h"
#include "scene/template.h"

HF_REGISTER_COMPONENT(RoomCtrl);

hf::Ref<RoomCtrl> RoomCtrl::instance;

std::string RoomCtrl::RoomTemplate(int stage) {
  return "Prefabs/rooms/STAGE_" + std::to_string(stage);
}

void RoomCtrl::awake() {
  if (!instance) instance = this;
}

void RoomCtrl::start() {
  if (!isTestMode) return;
  PlayInterface::SetStageItems();
  PlayInterface::RefleshSlots();
}

void RoomCtrl::Load_Room(int stage) {
  // The item tables are read for the new stage as the room is built, before the room says so.
  if (Manager_Game::instance) Manager_Game::instance->myStage = stage;
  startSequence(LoadSequence(stage));
}

hf::Sequence RoomCtrl::LoadSequence(int stage) {
  if (UI_FadeCtrl::instance) co_await UI_FadeCtrl::instance->FadeOut(kFadeSeconds, nullptr);

  isTweenObject = false;
  obj_prefab = RoomTemplate(stage);
  hf::Object* room = hf::instantiate(runtime(), obj_prefab);
  if (!room) {
    // The loader has said what is wrong with the template; the menu stays and comes back to light.
    hf::log::error("stage {} cannot be opened: its room {} is missing or faulty", stage,
                   obj_prefab);
    if (UI_FadeCtrl::instance) startSequence(UI_FadeCtrl::instance->FadeIn(kFadeSeconds, nullptr));
    co_return;
  }
  room->setParent(&tr_roomRoot->object(), true);
  PlayInterface::SetStageItems();
  PlayInterface::InitInventory();
  PlayInterface::CloseMenu();
  co_await hf::waitSeconds(kSetUpSeconds);

  if (UI_FadeCtrl::instance) startSequence(UI_FadeCtrl::instance->FadeIn(kFadeSeconds, nullptr));
  if (DissolveManager::instance) {
    co_await DissolveManager::instance->OnShow();
  } else {
    PlayInterface::ShowTitleCard();
  }
}

void RoomCtrl::DeletRoom() {
  hf::Object& root = tr_roomRoot->object();
  if (root.childCount() > 0) hf::destroy(&root.child(0));
}

void RoomCtrl::describe(hf::Fields& f) {
  f("tr_roomRoot", tr_roomRoot, hf::Fields::required);
  f("isTestMode", isTestMode);
}
