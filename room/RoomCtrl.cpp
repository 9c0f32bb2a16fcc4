#include "room/RoomCtrl.h"

#include <charconv>

#include "UI/ScreenState.h"
#include "UI/UI_FadeCtrl.h"
#include "core/log.h"
#include "foundation/Manager_Game.h"
#include "room/DissolveManager.h"
#include "room/PlayInterface.h"
#include "room/RoomBake.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"
#include "room/TurnRoom.h"
#include "room/UI_ZoomPocusCtrl.h"
#include "scene/object.h"
#include "scene/template.h"

HF_REGISTER_COMPONENT(RoomCtrl);

hf::Ref<RoomCtrl> RoomCtrl::instance;

std::string RoomCtrl::RoomTemplate(int stage) {
  return "Prefabs/rooms/STAGE_" + std::to_string(stage);
}

bool RoomCtrl::RoomExists(int stage) {
  return !hf::resourceFile(RoomTemplate(stage), ".lua").empty();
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
  if (loading_.running()) {
    hf::log::info("stage {} asked for while a room loads: ignored", stage);
    return;
  }
  // The item tables are read for the new stage as the room is built, before the room says so.
  if (Manager_Game::instance) Manager_Game::instance->myStage = stage;
  loading_ = startSequence(LoadSequence(stage));
}

hf::Sequence RoomCtrl::LoadSequence(int stage) {
  if (UI_FadeCtrl::instance) co_await UI_FadeCtrl::instance->FadeOut(kFadeSeconds, nullptr);

  isTweenObject = false;
  obj_prefab = RoomTemplate(stage);
  hf::Object* room = MakeRoom();
  if (!room) {
    // The menu stays, and comes back to light.
    hf::log::error("stage {} cannot be opened: its room {} is missing or faulty", stage,
                   obj_prefab);
    if (UI_FadeCtrl::instance) startSequence(UI_FadeCtrl::instance->FadeIn(kFadeSeconds, nullptr));
    co_return;
  }
  room->setParent(&tr_roomRoot->object(), true);
  hf::Ref<RoomBake> bake = RoomBake::Begin(*room);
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

// The room of obj_prefab, or nullptr when the template is missing, has errors or holds no stage;
// the reasons are in the log. A room built with errors is destroyed at the end of the frame.
hf::Object* RoomCtrl::MakeRoom() {
  std::vector<hf::TemplateError> errors;
  auto tpl = hf::templates().load(obj_prefab, &errors);
  for (auto& e : errors)
    hf::log::error("{}", e.text());  // asked for, the loader leaves the logging to its caller
  if (!tpl) return nullptr;
  hf::Object* room = hf::instantiate(runtime(), tpl->root, nullptr, tpl->path, &errors);
  if (room && errors.empty() && room->getComponent<StageManager>()) return room;
  if (room) hf::destroy(room);
  if (errors.empty()) hf::log::error("{} holds no StageManager", obj_prefab);
  return nullptr;
}

void RoomCtrl::DeletRoom() {
  LeaveRoom();
}

void RoomCtrl::LeaveRoom() {
  // Not the sequence that is calling this, which goes on to show what comes next.
  auto running = [](const hf::SequenceHandle& h) {
    return h.running() && h.state().get() != hf::currentSequence();
  };
  if (running(loading_)) loading_.stop();
  if (running(pendingClear)) pendingClear.stop();
  PlayInterface::CloseInPlay();
  UnwindCamera();
  if (TurnRoom::instance) TurnRoom::instance->StopTurnRoom();
  isTweenObject = false;
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
  hf::Object& root = tr_roomRoot->object();
  for (std::size_t i = 0; i < root.childCount(); ++i)
    hf::destroy(&root.child(i));
}

// The object in close-up goes back into the room before the room goes, and the camera climbs
// back through every zoom level while their spots still exist.
void RoomCtrl::UnwindCamera() {
  Touch_Control* touch = Touch_Control::instance.get();
  if (!touch) return;
  if (touch->view_check) touch->Set_ObjectView_Close();
  touch->action_zoom = nullptr;  // a focus ring still up moves no camera afterwards
  if (UI_ZoomPocusCtrl::instance && UI_ZoomPocusCtrl::instance->obj_root)
    UI_ZoomPocusCtrl::instance->obj_root->setActive(false);
  while (!touch->list_zoomInfo.empty())
    touch->Set_Camera_ZoomOut();
  touch->Set_Camera_ZoomOut();  // with no level left: the world pose and the plain buttons
  touch->isView = false;
}

void RoomCtrl::describe(hf::Fields& f) {
  f("tr_roomRoot", tr_roomRoot, hf::Fields::required);
  f("isTestMode", isTestMode);
  // A stage button passes its stage as text.
  f.method("Load_Room", [this](const std::string& stage) {
    int n = -1;
    auto [end, error] = std::from_chars(stage.data(), stage.data() + stage.size(), n);
    if (error != std::errc{} || end != stage.data() + stage.size() || n < 0) {
      hf::log::error("Load_Room: \"{}\" is not a stage number", stage);
      return;
    }
    Load_Room(n);
  });
}
