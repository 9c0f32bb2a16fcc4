/*
 * Runs the pause menu of a room: opening it pauses the music, resuming brings the music back, and
 * going home hands over to the Leave sequence. The handle leaving_ ties the buttons together, as
 * each Click method returns early while that sequence runs. Leave waits for the fade before it
 * closes the menu, leaves the room and shows the main menu.
 */
#include "UI/UI_PauseMenu.h"

#include <string>

#include "UI/ScreenLinks.h"
#include "UI/UI_FadeCtrl.h"
#include "foundation/AudioCtrl.h"
#include "foundation/Manager_Game.h"
#include "room/PlayInterface.h"
#include "room/RoomCtrl.h"
#include "room/StageManager.h"

using AudioData::UI_data;

hf::Ref<UI_PauseMenu> UI_PauseMenu::instance;

namespace {

void Sound() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}

std::string StageName() {
  // The room's own stage number comes first and the game manager's is the fallback; with neither,
  // the name becomes "Stage_-1".
  int stage = StageManager::instance   ? StageManager::instance->myStage
              : Manager_Game::instance ? Manager_Game::instance->myStage
                                       : -1;
  return "Stage_" + std::to_string(stage);
}

}  // namespace

void UI_PauseMenu::awake() {
  if (!instance) instance = this;
  Close();
}

void UI_PauseMenu::describe(hf::Fields& f) {
  f("root_menu", root_menu, hf::Fields::required);
  f("isPause", isPause);
  f.method("Show_PauseMenu", [this] { Show_PauseMenu(); });
  f.method("Click_Resum", [this] { Click_Resum(); });
  f.method("Click_Shop", [this] { Click_Shop(); });
  f.method("Click_Setting", [this] { Click_Setting(); });
  f.method("Click_Home", [this] { Click_Home(); });
}

void UI_PauseMenu::Show_PauseMenu() {
  isPause = true;
  if (AudioCtrl::instance) AudioCtrl::instance->Pause_BGM();
  root_menu->setActive(true);
}

void UI_PauseMenu::Click_Resum() {
  if (leaving_.running()) return;
  isPause = false;
  Sound();
  if (AudioCtrl::instance) AudioCtrl::instance->Resume_BGM();
  root_menu->setActive(false);
}

void UI_PauseMenu::Click_Shop() {
  if (leaving_.running()) return;
  Sound();
  ScreenLinks::ShowShop();
  // For stage 3 the name sent is "Stage_3_Shop_2".
  PlayInterface::LogEvent(StageName() + "_Shop_2", "SHOP_INGAME_OPEN", "done");
}

void UI_PauseMenu::Click_Setting() {
  if (leaving_.running()) return;
  Sound();
  ScreenLinks::ShowSetting();
  PlayInterface::LogEvent("Setting", "SETTING_OPEN", "done");
}

void UI_PauseMenu::Click_Home() {
  if (leaving_.running()) return;
  // The state changes at the press, not when the fade ends.
  if (Manager_Game::instance) Manager_Game::instance->state = Manager_Game::PlayState::Menu;
  // Built before Leave starts, since Leave goes on to leave the room whose number is read here.
  std::string left = StageName();
  leaving_ = startSequence(Leave());
  PlayInterface::LogEvent(left + "_out", "STAGE_OUT", "done");
}

void UI_PauseMenu::Close() {
  isPause = false;
  if (root_menu) root_menu->setActive(false);
}

hf::Sequence UI_PauseMenu::Leave() {
  Sound();
  // Waiting keeps the swap of screens behind the fade; without a fade controller the steps below
  // follow at once.
  if (UI_FadeCtrl::instance) co_await UI_FadeCtrl::instance->FadeOut(kFadeSeconds, nullptr);
  Close();
  // The close-up, the zoom levels, turning and every bubble and card go with the room.
  if (RoomCtrl::instance) RoomCtrl::instance->LeaveRoom();
  ScreenLinks::ShowMenu();
  ScreenLinks::CloseStagePage();
  // Started on its own and not awaited, so Leave ends here and leaving_ stops holding back the
  // buttons while the picture fades in.
  if (UI_FadeCtrl::instance) startSequence(UI_FadeCtrl::instance->FadeIn(kFadeSeconds, nullptr));
}

HF_REGISTER_COMPONENT(UI_PauseMenu);
