#include "room/RoomCtrl.h"

#include "UI/UI_FadeCtrl.h"
#include "foundation/Manager_Game.h"
#include "room/DissolveManager.h"
#include "room/PlayInterface.h"
#include "room/RoomBake.h"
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
  hf::Ref<RoomBake> bake;
  if (hf::Object* room = hf::instantiate(runtime(), obj_prefab)) {
    room->setParent(&tr_roomRoot->object(), true);
    bake = RoomBake::Begin(*room);
  }
  PlayInterface::SetStageItems();
  PlayInterface::InitInventory();
  PlayInterface::CloseMenu();
  co_await hf::waitSeconds(kSetUpSeconds);
  // The room's light is traced meanwhile; the fade waits for it, never the window.
  co_await hf::waitUntil([bake] { return !bake || bake->Ready(); });
  if (bake) bake->Apply();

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
