/*
 * Applies a room's settings to the main scene when the room comes up. awake takes over the shared
 * instance; start then hands both halves to TurnRoom, sets the light and the ambient colours, and
 * runs the start events last, so that they act on a room already set up.
 */
#include "room/StageManager.h"

#include <fmt/format.h>

#include "foundation/Manager_Game.h"
#include "render/render_settings.h"
#include "room/MyEventCtrl.h"
#include "room/PlayInterface.h"
#include "room/RoomLightCtrl.h"
#include "room/TurnRoom.h"
#include "scene/runtime.h"

HF_REGISTER_COMPONENT(StageManager);

hf::Ref<StageManager> StageManager::instance;

namespace {
// The ground's half of the ambient light is dimmer than the sky's.
constexpr float kGroundShare = 0.6f;
}  // namespace

void StageManager::awake() {
  // The older room's root object goes with everything under it, not just its component.
  if (StageManager* old = instance.get(); old && old != this) hf::destroy(&old->object());
  instance = this;
}

void StageManager::start() {
  // The root needs both halves as its first two children, in this order.
  tr_front = &object().child(0).transform();
  tr_back = &object().child(1).transform();
  if (Manager_Game::instance) Manager_Game::instance->myStage = myStage;
  if (TurnRoom::instance) TurnRoom::instance->Init_StageRoom(*tr_front, *tr_back);
  if (RoomLightCtrl::instance) RoomLightCtrl::instance->SetActive_Light(isStartLightOn);
  if (auto* settings = runtime().findComponent<hf::RenderSettings>()) {
    settings->ambientSky = ambientColor;
    // Only the colour channels are dimmed: a sky red of 0.5 gives a ground red of 0.3, and alpha
    // is kept.
    hf::Color ground = ambientColor;
    ground.r *= kGroundShare;
    ground.g *= kGroundShare;
    ground.b *= kGroundShare;
    settings->ambientGround = ground;
  }
  if (myEventCtrl) myEventCtrl->DoStartEvgent();
}

void StageManager::onApplicationPause(bool paused) {
  if (!paused) return;
  PlayInterface::LogEvent(fmt::format("Stage_{}_out", myStage), "STAGE_OUT", "done");
}

void StageManager::describe(hf::Fields& f) {
  f("myEventCtrl", myEventCtrl);
  f("isStartLightOn", isStartLightOn);
  f("ambientColor", ambientColor);
  f("myStage", myStage);
  f("myBGM", myBGM);
}
