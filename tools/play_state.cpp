#include "tools/play_state.h"

#include "device/preferences.h"
#include "foundation/Manager_Game.h"
#include "scene/runtime.h"

namespace {

const char* stateName(Manager_Game::PlayState state) {
  switch (state) {
    case Manager_Game::PlayState::Title:
      return "Title";
    case Manager_Game::PlayState::Menu:
      return "Menu";
    case Manager_Game::PlayState::Play:
      return "Play";
  }
  return "?";
}

}  // namespace

hf::Json describeState(hf::Runtime& runtime) {
  hf::Json out = hf::Json::object();
  out["scene"] = runtime.sceneName();
  if (Manager_Game* game = Manager_Game::instance.get()) {
    out["state"] = stateName(game->state);
    out["stage"] = game->myStage;
  }
  if (hf::preferences().hasKey("my.gold")) out["gold"] = hf::preferences().getInt("my.gold");
  return out;
}
