/*
 * Polls the back key each frame and hands a press to Press, which tries one layer after another
 * and stops at the first that takes it: the screens over everything, the popup, then the handler
 * for the current game state. The handlers choose by the menuState and playState recorded in
 * ScreenState and by the panels' own open flags. CloseMenuScreen serves both the menu and the
 * room.
 */
#include "UI/BackKeyCtrl.h"

#include "UI/ItemView_Manager.h"
#include "UI/ScreenLinks.h"
#include "UI/ScreenState.h"
#include "UI/UI_Block.h"
#include "UI/UI_Control.h"
#include "UI/UI_ItemView.h"
#include "UI/UI_PauseMenu.h"
#include "UI/UI_PopupWindow.h"
#include "device/application.h"
#include "device/input.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "foundation/ui_text_keys.h"
#include "room/Touch_Control.h"

HF_REGISTER_COMPONENT(BackKeyCtrl);

void BackKeyCtrl::describe(hf::Fields& f) {
  f("screenState", screenState);
}

void BackKeyCtrl::update() {
  if (hf::input().backPressed()) Press();
}

ScreenState* BackKeyCtrl::State() const {
  // Null when neither reference is set, so callers test the result.
  return screenState ? screenState.get() : ScreenState::instance.get();
}

void BackKeyCtrl::Press() {
  // An open consent form takes the press here without closing, so nothing below it reacts.
  if (ScreenLinks::TakeBackKey()) return;
  if (UI_PopupWindow::instance && UI_PopupWindow::instance->isShow) {
    UI_PopupWindow::instance->Close_Init();  // no callback runs
    return;
  }
  // With no game manager the press counts as one on the title and asks to quit.
  auto state =
      Manager_Game::instance ? Manager_Game::instance->state : Manager_Game::PlayState::Title;
  switch (state) {
    case Manager_Game::PlayState::Title:
      Check_State_Title();
      break;
    case Manager_Game::PlayState::Menu:
      Check_State_Menu();
      break;
    case Manager_Game::PlayState::Play:
      Check_State_Play();
      break;
  }
}

void BackKeyCtrl::Check_State_Title() {
  AskToQuit();
}

// True means the press was used, even if the settings stay open: with the leaderboard over them,
// one press closes the leaderboard and keeps Menu_Setting, and a later one closes the settings and
// records None.
bool BackKeyCtrl::CloseMenuScreen() {
  ScreenState* s = State();
  if (!s) return false;
  switch (s->menuState) {
    case MenuState::Menu_Shop:
      ScreenLinks::CloseShop();
      break;
    case MenuState::Menu_Setting:
      // One press a layer: the screen stays recorded until it is the one that closes.
      if (!ScreenLinks::CloseSetting()) return true;
      break;
    case MenuState::Menu_Post:
      ScreenLinks::ClosePost();
      break;
    case MenuState::Menu_DailyCheck:
      ScreenLinks::CloseDailyGift();
      break;
    default:
      return false;
  }
  // Left set, it would send the next press to a screen already closed instead of on to the stage
  // page or the quit question.
  s->menuState = MenuState::None;
  return true;
}

void BackKeyCtrl::Check_State_Menu() {
  ScreenState* s = State();
  MenuState menu = s ? s->menuState : MenuState::None;
  if (menu == MenuState::None) {
    if (ScreenLinks::StagePageOpen()) {
      ScreenLinks::CloseStagePage();
    } else {
      AskToQuit();
    }
    return;
  }
  CloseMenuScreen();  // Menu_Main, never set, does nothing
}

void BackKeyCtrl::Check_State_Play() {
  if (UI_Block::instance && UI_Block::instance->isBlock) return;
  ScreenState* s = State();
  // Only the settings and the shop open over a room (from the pause menu).
  if (s && (s->menuState == MenuState::Menu_Setting || s->menuState == MenuState::Menu_Shop)) {
    // Tested before the pause menu below, or the press could resume the game beneath the open
    // screen.
    CloseMenuScreen();
    return;
  }
  if (ScreenLinks::HintVideoOpen()) {
    ScreenLinks::CloseHintVideo();
  } else if (ItemView_Manager::instance && ItemView_Manager::instance->isShow) {
    if (UI_ItemView::Instance) UI_ItemView::Instance->Click_Close();
  } else if (UI_PauseMenu::instance && UI_PauseMenu::instance->isPause) {
    UI_PauseMenu::instance->Click_Resum();
  } else if (UI_Control::instance && UI_Control::instance->isObjectView) {
    UI_Control::instance->Click_ViewClose();
  } else if (s && s->playState == ScreenState::PlayState::Play_Zoom) {
    // Without the button's sound, and also while a scripted tween runs.
    if (Touch_Control::instance) Touch_Control::instance->Set_Camera_ZoomOut();
  } else if (s && s->playState == ScreenState::PlayState::Play_Search) {
    // Reached with nothing open over the room; in a play state other than these two the press has
    // no effect.
    if (UI_PauseMenu::instance) UI_PauseMenu::instance->Show_PauseMenu();
  }
}

void BackKeyCtrl::AskToQuit() {
  if (!UI_PopupWindow::instance) return;
  // The key itself is the text shown if the table is missing or lacks it.
  std::string text = ui_key::quitGame;
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find(text); it != texts.end()) text = it->second;
  }
  UI_PopupWindow::instance->Show_Popup_YESNO(text, [this] { QuitGame(); }, nullptr);
}

void BackKeyCtrl::QuitGame() {
  hf::app::requestQuit();
}
