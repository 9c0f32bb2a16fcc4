/*
 * Keeps one game state for the whole run: the first component to wake takes the shared instance,
 * and a later one destroys its own object. The frame rate target is set once per component, on its
 * first enable.
 */
#include "foundation/Manager_Game.h"

#include "core/log.h"
#include "device/application.h"
#include "scene/object.h"

hf::Ref<Manager_Game> Manager_Game::instance;

void Manager_Game::Load_Stage(int stageNum) {
  hf::log::info("Load Stage {}", stageNum);
}

void Manager_Game::awake() {
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    hf::destroy(&object());
  }
  object().markPersistent();
}

void Manager_Game::onEnable() {
  if (capped_) return;
  capped_ = true;
  hf::app::setTargetFrameRate(60);
}

void Manager_Game::describe(hf::Fields& f) {
  f("state", state);
  f("myChapter", myChapter);
  f("myStage", myStage);
}

HF_REGISTER_COMPONENT(Manager_Game);
