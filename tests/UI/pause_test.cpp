// The pause menu, the back key and leaving a room, played with fingers and the back key on the
// test room.
#include "../room/room_fixture.h"
#include "UI/ExitButton.h"
#include "UI/ScreenState.h"
#include "UI/UI_Block.h"
#include "UI/UI_Control.h"
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_PauseMenu.h"
#include "UI/UI_PopupWindow.h"
#include "UI/UI_StartPopup.h"
#include "UI/UI_TipCtrl.h"
#include "device/application.h"
#include "room/PlayInterface.h"
#include "widgets/button.h"

using hf::test::RoomTest;
using hf::test::RoomTouches;

namespace {

using Play = ScreenState::PlayState;

class Pause : public RoomTouches {
 protected:
  void back() {
    hf::input().feed({hf::InputEvent::Kind::back, 0, {}});
    frames(1);
  }
  void press(const std::string& path) { RoomTest::tap(widgetAt(path)); }
  Touch_Control& touch() { return *Touch_Control::instance; }
  UI_PauseMenu& pause() { return *UI_PauseMenu::instance; }
  bool quitAsked() {
    return UI_PopupWindow::instance->isShow &&
           UI_PopupWindow::instance->tmp_contents->text() ==
               JsonDataGame::instance->dic_UIText["message_quitGame"];
  }
  // Into the cabinet by a finger, and a second level on top of it, both with the camera moved.
  void zoomTwice() {
    tap("Back/Cabinet");
    seconds(1.1);
    ASSERT_EQ(touch().list_zoomInfo.size(), 1u);
    touch().Set_Camera_ZoomIn(at("Back/Lamp").transform(), at("Back/Door").transform(), nullptr);
    touch().action_zoom();
    ASSERT_EQ(ScreenState::instance->playState, Play::Play_Zoom);
  }
  // The room left, as every way out must leave it: nothing of it on the screen or in the camera.
  void expectLeftClean() {
    EXPECT_EQ(at("Room").childCount(), 0u);  // destroyed at the end of the frame
    EXPECT_TRUE(touch().list_zoomInfo.empty());
    EXPECT_FALSE(touch().view_check);
    EXPECT_EQ(touch().myCameraState, MyCameraState::World);
    EXPECT_TRUE(touch().camera_main->orthographic());
    EXPECT_NEAR(glm::distance(touch().camera_main->transform().position(),
                              touch().cameraInitInfo.pos_normal),
                0, 1e-4);
    EXPECT_FALSE(UI_Block::instance->isBlock);
    EXPECT_FALSE(pause().isPause);
    EXPECT_FALSE(UI_Control::instance->isObjectView);
    for (const char* path :
         {"Interface/Pause/Root", "Interface/HUD/ViewBack", "Interface/HUD/ZoomBack",
          "Interface/HUD/Dialogue/Root", "Interface/TitleCard/Root", "ZoomFocus/Panel/Ring"})
      EXPECT_FALSE(runtime.find(path) && runtime.find(path)->activeInHierarchy()) << path;
    for (auto* tip : {&UI_TipCtrl::instance->obj_tip1, &UI_TipCtrl::instance->obj_tip5})
      EXPECT_FALSE((*tip)->activeInHierarchy());
    EXPECT_EQ(ScreenState::instance->playState, Play::None);
  }
};

TEST_F(Pause, BackStepsOutOfZoomsThenPausesAndResumes) {
  zoomTwice();
  back();
  EXPECT_EQ(touch().list_zoomInfo.size(), 1u);
  back();
  EXPECT_TRUE(touch().list_zoomInfo.empty());
  EXPECT_EQ(ScreenState::instance->playState, Play::Play_Search);
  back();
  EXPECT_TRUE(pause().isPause);
  EXPECT_TRUE(shown("Interface/Pause/Root"));
  // A popup over everything closes first, without its callback.
  bool answered = false;
  UI_PopupWindow::instance->Show_Popup_YESNO("?", [&] { answered = true; }, nullptr);
  back();
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  EXPECT_FALSE(answered);
  EXPECT_TRUE(pause().isPause);
  back();
  EXPECT_FALSE(pause().isPause);
  EXPECT_FALSE(shown("Interface/Pause/Root"));
  // The room is played again at once.
  turnRoom();
  EXPECT_NEAR(std::fabs(roomAngle()), 180, 1e-3);
}

TEST_F(Pause, BackClosesTheCloseUpAndDoesNothingWhileInputIsBlocked) {
  tap("Back/Cabinet");
  seconds(1.1);
  tap("Back/Cabinet/Box");
  seconds(0.2);
  ASSERT_TRUE(UI_Block::instance->isBlock);  // the fly-in
  back();
  EXPECT_TRUE(touch().view_check);
  seconds(0.6);
  ASSERT_TRUE(UI_Control::instance->isObjectView);
  back();
  EXPECT_FALSE(touch().view_check);
  EXPECT_EQ(touch().list_zoomInfo.size(), 1u);
  EXPECT_FALSE(pause().isPause);
}

TEST_F(Pause, HomeFromAZoomedCloseUpLeavesNothingBehindAndTheNextRoomPlays) {
  zoomTwice();
  touch().Set_Camera_ZoomOut();
  tap("Back/Cabinet/Box");
  seconds(0.8);
  ASSERT_TRUE(touch().view_check);
  press("Interface/HUD/Pause");
  ASSERT_TRUE(pause().isPause);
  // A tip and a speech bubble that a script opened meanwhile.
  UI_TipCtrl::instance->Show_Tip5();
  PlayInterface::ShowTalk({DialogueEventData{"speaker_tock", "..."}}, {0, 0, 0});
  press("Interface/Pause/Root/Window/Home");
  press("Interface/Pause/Root/Window/Home");  // a second press while leaving does nothing
  EXPECT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Menu);
  seconds(1.2);
  expectLeftClean();
  EXPECT_TRUE(shown("Interface/Menu"));
  EXPECT_FALSE(shown("Interface/Fade"));

  // Back in the menu asks to quit; back again only closes the question.
  back();
  EXPECT_TRUE(quitAsked());
  back();
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  EXPECT_FALSE(hf::app::quitRequested());

  loadRoom();
  back();
  EXPECT_TRUE(pause().isPause);
  back();
  turnRoom();
  EXPECT_NEAR(std::fabs(roomAngle()), 180, 1e-3);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Pause, LeavingDropsAPendingClearAndADoubleTapLoadsOneRoom) {
  PlayInterface::ShowClear();
  RoomCtrl::instance->LeaveRoom();
  frames(1);
  expectLeftClean();
  // Two taps on a stage button, a frame apart.
  RoomCtrl::instance->Load_Room(kStage);
  frames(1);
  RoomCtrl::instance->Load_Room(kStage);
  seconds(6);  // past the dropped clear's moment
  EXPECT_EQ(at("Room").childCount(), 1u);
  EXPECT_EQ(Manager_Game::instance->state, Manager_Game::PlayState::Play);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Pause, AMenuScreenClosedByItsOwnButtonTakesOneMorePressBeforeTheQuestion) {
  press("Interface/HUD/Pause");
  press("Interface/Pause/Root/Window/Home");
  seconds(1.2);
  ScreenState::instance->menuState = MenuState::Menu_Shop;  // as the shop leaves it
  back();
  EXPECT_EQ(ScreenState::instance->menuState, MenuState::None);
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  back();
  EXPECT_TRUE(quitAsked());
  UI_PopupWindow::instance->Click_YES();
  EXPECT_TRUE(hf::app::quitRequested());
  hf::app::clearQuit();
}

// The graphics panel opened from the pause menu's settings hides the menu, so the room shows the
// change; closing the panel brings the settings back over the menu.
TEST_F(Pause, TheGraphicsPanelHidesThePauseMenuWhileOpen) {
  press("Interface/HUD/Pause");
  seconds(0.6);
  press("Interface/Pause/Root/Window/Setting");
  press("Interface/Setting/Root/Window/Graphics");
  EXPECT_TRUE(shown("Interface/Setting/Graphics"));
  EXPECT_FALSE(shown("Interface/Pause/Root"));
  EXPECT_TRUE(pause().isPause);
  back();
  EXPECT_FALSE(shown("Interface/Setting/Graphics"));
  EXPECT_TRUE(shown("Interface/Pause/Root"));
}

}  // namespace

namespace {

// A panel two levels above its close button's holder, as the screens nest them.
TEST(ExitButtons, CloseTheirPanelByTheFirstButtonBeneathThem) {
  struct Case {
    ExitButton::ExitType type;
    bool panelDestroyed, panelShown;
  } cases[] = {{ExitButton::ExitType::Exit, true, true},
               {ExitButton::ExitType::ActiveFalse, false, false}};
  for (auto& c : cases) {
    hf::Runtime runtime;
    auto* panel = hf::Object::create(runtime, "Panel");
    auto* bar = hf::Object::create(runtime, "Bar", panel);
    auto* holder = hf::Object::create(runtime, "Close", bar);
    holder->setActive(false);
    auto* exit = holder->addComponent<ExitButton>();
    exit->exitType = c.type;
    exit->parentObject = panel;
    auto* first = hf::Object::create(runtime, "Button", holder)->addComponent<hf::Button>();
    auto* second = hf::Object::create(runtime, "Other", holder)->addComponent<hf::Button>();
    holder->setActive(true);
    holder->setActive(false);
    holder->setActive(true);  // wired once, however often it is shown
    hf::Ref<hf::Object> kept(panel);
    second->onClick.invoke();
    runtime.frame(1.0 / 60);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    first->onClick.invoke();
    runtime.frame(1.0 / 60);
    EXPECT_EQ(!kept, c.panelDestroyed);
    if (kept) EXPECT_EQ(kept->activeSelf(), c.panelShown);
  }
}

}  // namespace
