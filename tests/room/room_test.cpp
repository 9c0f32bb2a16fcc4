// The room played as a finger plays it: loading, taps, drags, zooms, the close-up, event lists,
// item use, hidden gold and the clear.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "UI/UI_Block.h"
#include "UI/UI_CursorCtrl.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_Inventory.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Gold.h"
#include "room/CameraMotionControls.h"
#include "room/ClearLightCtrl.h"
#include "room/MyEventCtrl.h"
#include "room/StageManager.h"
#include "room/Touch_Event.h"
#include "room/TurnRoom.h"
#include "room_fixture.h"

using hf::test::Probe;
using hf::test::RoomTest;
using hf::test::RoomTouches;

TEST_F(RoomTest, LoadsBehindTheFadeStartsItsEventsInTheDarkAndHandsTheRoomOver) {
  RoomCtrl::instance->Load_Room(kStage);
  EXPECT_EQ(Manager_Game::instance->myStage, kStage);
  // Black after the fade; the room is made, and its start list runs before the reveal.
  bool flagInTheDark = false;
  for (int i = 0; i < 70; ++i) {
    frames(1);
    if (runtime.find("Room/STAGE_2/Intro/Flag") && shown("Intro/Flag"))
      flagInTheDark = flagInTheDark || UI_FadeCtrl::instance->img_fade->color.a == 1.0f;
  }
  EXPECT_TRUE(flagInTheDark);
  EXPECT_EQ(StageManager::instance->myStage, kStage);
  EXPECT_NE(Manager_Game::instance->state, Manager_Game::PlayState::Play);
  EXPECT_TRUE(UI_Block::instance->isBlock);  // the reveal blocks and locks
  EXPECT_FALSE(TurnRoom::instance->isMoving);
  loadRoom();
  EXPECT_FALSE(UI_Block::instance->isBlock);
  EXPECT_TRUE(TurnRoom::instance->isMoving);
  EXPECT_TRUE(shown("Back/Door"));
  EXPECT_FALSE(shown("Front/Key"));
  EXPECT_FALSE(RoomCtrl::instance->isTweenObject);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, ATapReachesTheObjectAtDownAndReleaseAndEmptySpaceCues) {
  hf::Vec2 p = probeAt();
  down(p);
  ASSERT_EQ(probe->events.size(), 1u);
  EXPECT_EQ(probe->events[0], hf::Vec3(p.x, p.y, 0));
  EXPECT_TRUE(probe->ends.empty());
  up(p);
  ASSERT_EQ(probe->ends.size(), 1u);
  EXPECT_EQ(probe->ends[0], hf::Vec3(p.x, p.y, 0));
  EXPECT_EQ(Touch_Control::instance->pos_cusor, hf::Vec3(p.x, p.y, 0));
  EXPECT_FALSE(UI_CursorCtrl::instance->_anim);  // a hit plays no empty cue

  tap(hf::Vec2{20, 940});  // nothing there
  EXPECT_EQ(UI_CursorCtrl::instance->_anim, UI_CursorCtrl::instance->cursor_empty);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, ADragThatTurnsTheRoomNeverEndsInARelease) {
  hf::Vec2 p = probeAt();
  drag(p, p + hf::Vec2(-360, 0), 20);
  EXPECT_EQ(probe->events.size(), 1u);
  EXPECT_TRUE(probe->ends.empty());
  seconds(0.7);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front);

  // While turning is locked a long swipe is a tap: no drag calls, and the release arrives.
  TurnRoom::instance->ZoominLockTurn();
  probe->drags.clear();
  p = probeAt();
  drag(p, p + hf::Vec2(-360, 0), 20);
  EXPECT_TRUE(probe->drags.empty());
  EXPECT_EQ(probe->ends.size(), 1u);
  EXPECT_FALSE(TurnRoom::instance->start_drag_room);
}

TEST_F(RoomTouches, ABlockedTouchDoesNothing) {
  UI_Block::instance->SetActiveBlock(true);
  frames(1);
  drag(probeAt(), probeAt() + hf::Vec2(-360, 0), 20);
  tap(probeAt());
  tap(hf::Vec2{20, 940});
  EXPECT_TRUE(probe->events.empty());
  EXPECT_TRUE(probe->ends.empty());
  EXPECT_FALSE(UI_CursorCtrl::instance->_anim);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);
}

TEST_F(RoomTouches, DragsTurnTheRoomPastTheThresholdAndSnapBackShortOfIt) {
  // Short of 45 degrees: back to the start in 0.5 s, nothing blocked.
  drag({300, 140}, {240, 140}, 6);
  EXPECT_GT(roomAngle(), 5);
  EXPECT_FALSE(UI_Block::instance->isBlock);
  seconds(0.6);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);

  // Past it: the turn completes by itself, with input blocked from the commit until just after.
  int frame = 0, blockedAt = -1, freedAt = -1;
  down({420, 140});
  for (; frame < 120 && freedAt < 0; ++frame) {
    if (frame < 20) {
      move(hf::Vec2{420.0f - 18.0f * float(frame + 1), 140});
    } else if (frame == 20) {
      up({60, 140});
    } else {
      frames(1);
    }
    if (UI_Block::instance->isBlock && blockedAt < 0) {
      blockedAt = frame;
      EXPECT_TRUE(shown("Front/Key"));  // rising while the back sinks
    }
    if (!UI_Block::instance->isBlock && blockedAt >= 0) freedAt = frame;
  }
  ASSERT_GE(blockedAt, 0);
  EXPECT_LT(blockedAt, 20);  // committed while the finger was still moving
  EXPECT_NEAR(freedAt - blockedAt, 0.55 * 60, 2);
  EXPECT_NEAR(roomAngle(), 180, 1e-3);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front);
  EXPECT_FALSE(shown("Back/Door"));
  EXPECT_NEAR(at("Room/STAGE_2/Front").transform().position().y, 0, 1e-4);

  // And back the other way.
  turnRoom();
  EXPECT_NEAR(std::fmod(roomAngle(), 360.0f), 0, 1e-3);
  EXPECT_TRUE(shown("Back/Door"));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, ZoomsStackAndTheCloseUpPutsTheObjectBackAsItWas) {
  Touch_Control& touch = *Touch_Control::instance;
  hf::Camera& cam = *touch.camera_main;
  hf::Vec3 startPos = cam.transform().position();
  auto* cabinet = at("Back/Cabinet").getComponent<MyEventCtrl>();

  tap("Back/Cabinet");
  seconds(0.12);  // the list's opening
  EXPECT_EQ(touch.myCameraState, MyCameraState::Zoom);
  EXPECT_TRUE(cam.orthographic());  // the camera waits for the focus ring
  EXPECT_TRUE(shown("ZoomFocus/Panel/Ring"));
  seconds(0.4);
  EXPECT_FALSE(cam.orthographic());
  EXPECT_NEAR(
      glm::distance(cam.transform().position(), at("Back/Cabinet/Camera").transform().position()),
      0, 1e-4);
  EXPECT_FALSE(cabinet->isCollider);
  EXPECT_TRUE(TurnRoom::instance->isZoom);
  seconds(0.5);
  EXPECT_FALSE(UI_Block::instance->isBlock);

  // Zoomed, a swipe does not turn the room.
  drag({420, 140}, {60, 140}, 20);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);

  // The box inside lifts into the close-up.
  hf::Object& model = at("Back/Cabinet/Box/Model");
  hf::Vec3 local = model.transform().localPosition();
  hf::Quat world = model.transform().rotation();
  at("Back/Cabinet/Box/Model").setLayer(3);  // children on other layers come back to 0 as well
  tap("Back/Cabinet/Box");
  seconds(0.1);
  EXPECT_TRUE(touch.view_check);
  EXPECT_TRUE(touch.isView);
  EXPECT_EQ(model.parent(), &touch.tr_objectView->object());
  EXPECT_EQ(model.layer(), touch.view_layetmask);
  EXPECT_EQ(touch.ray_camera, touch.camera_view);
  seconds(0.6);
  EXPECT_FALSE(touch.isView);
  EXPECT_NEAR(glm::distance(model.transform().position(), touch.tr_objectView->position()), 0,
              1e-4);
  // A zoom step while the close-up is open does nothing.
  touch.Set_Camera_ZoomIn(at("Back/Lamp").transform(), at("Back/Lamp").transform(), nullptr);
  EXPECT_EQ(touch.list_zoomInfo.size(), 1u);

  touch.Set_ObjectView_Close();
  EXPECT_FALSE(touch.view_check);
  EXPECT_EQ(model.parent(), &at("Back/Cabinet/Box"));
  EXPECT_NEAR(glm::distance(model.transform().localPosition(), local), 0, 1e-5);
  EXPECT_NEAR(std::fabs(glm::dot(model.transform().rotation(), world)), 1, 1e-5);
  EXPECT_EQ(model.layer(), 0);
  EXPECT_EQ(touch.myCameraState, MyCameraState::Zoom);
  EXPECT_TRUE(TurnRoom::instance->isZoom);  // still locked until the last zoom level closes

  // A second level on top, then back one level at a time.
  hf::Vec3 firstLevel = cam.transform().position();
  touch.Set_Camera_ZoomIn(at("Back/Lamp").transform(), at("Back/Door").transform(), nullptr);
  touch.action_zoom();
  EXPECT_NEAR(glm::distance(cam.transform().position(), at("Back/Lamp").transform().position()), 0,
              1e-4);
  touch.Set_Camera_ZoomOut();
  EXPECT_NEAR(glm::distance(cam.transform().position(), firstLevel), 0, 1e-4);
  EXPECT_FALSE(cam.orthographic());
  EXPECT_FALSE(cabinet->isCollider);
  touch.Set_Camera_ZoomOut();
  EXPECT_TRUE(cam.orthographic());
  EXPECT_NEAR(glm::distance(cam.transform().position(), startPos), 0, 1e-4);
  EXPECT_TRUE(cabinet->isCollider);
  EXPECT_EQ(touch.myCameraState, MyCameraState::World);
  EXPECT_FALSE(TurnRoom::instance->isZoom);
  EXPECT_TRUE(TurnRoom::instance->isMoving);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// The close-up is turned by a drag anywhere, mostly one that starts on the lifted object, which
// takes no touches: the release of that drag must leave the next tap its own.
TEST_F(RoomTouches, ATapAfterTurningTheCloseUpReachesItsObject) {
  Touch_Control& touch = *Touch_Control::instance;
  tap("Back/Cabinet");
  seconds(1.1);
  tap("Back/Cabinet/Box");
  seconds(0.7);
  ASSERT_TRUE(touch.view_check);
  drag({400, 480}, {150, 480}, 20);
  EXPECT_FALSE(touch.isDragInViewState);
  touch.Set_ObjectView_Close();
  touch.Set_Camera_ZoomOut();
  seconds(0.2);
  tap(probeAt());
  EXPECT_EQ(probe->ends.size(), 1u);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// The same drag turns the close-up as far whatever the frame rate.
TEST_F(RoomTouches, TheCloseUpTurnsAsFarAtThirtyFramesASecondAsAtSixty) {
  Touch_Control& touch = *Touch_Control::instance;
  auto* orbit = runtime.find("ViewRig/ViewCamera")->getComponent<CameraMotionControls>();
  ASSERT_TRUE(orbit);
  tap("Back/Cabinet");
  seconds(1.1);
  auto turned = [&](int rate) {
    tap("Back/Cabinet/Box");
    seconds(0.7);
    double dt = 1.0 / rate;
    hf::input().feed({hf::InputEvent::Kind::down, 0, {400, 480}});
    runtime.frame(dt);
    for (int i = 1; i <= rate / 2; ++i) {
      hf::input().feed(
          {hf::InputEvent::Kind::move, 0, {400.0f - 240.0f * float(2 * i) / float(rate), 480}});
      runtime.frame(dt);
    }
    hf::input().feed({hf::InputEvent::Kind::up, 0, {160, 480}});
    for (int i = 0; i < rate * 4; ++i)
      runtime.frame(dt);
    float yaw = orbit->xRotationAxis * orbit->rotationSpeed;
    touch.Set_ObjectView_Close();
    frames(2);
    return yaw;
  };
  float sixty = turned(60), thirty = turned(30);
  EXPECT_LT(sixty, -10);  // a drag to the left
  EXPECT_NEAR(thirty, sixty, std::fabs(sixty) * 0.05);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, AnEventListPlaysItsStepsInOrderEachAfterTheOneBefore) {
  hf::Object& light = at("Lights/Main");
  hf::Transform& shade = at("Back/Lamp/Shade").transform();
  float y0 = shade.position().y;
  tap("Back/Lamp");
  EXPECT_TRUE(UI_Block::instance->isBlock);  // the opening 0.1 s
  EXPECT_EQ(UI_CursorCtrl::instance->_anim, UI_CursorCtrl::instance->cursor_interact);
  // The frames at which each step's work shows: glow (after 0.5 s), light off, shade moving.
  int unblocked = -1, glow = -1, dark = -1, moving = -1, landed = -1;
  for (int f = 0; f < 120; ++f) {
    frames(1);
    if (unblocked < 0 && !UI_Block::instance->isBlock) unblocked = f;
    if (glow < 0 && shown("Back/Lamp/Glow")) glow = f;
    if (dark < 0 && !light.activeSelf()) dark = f;
    if (moving < 0 && shade.position().y > y0) moving = f;
    if (landed < 0 && RoomCtrl::instance->isTweenObject == false && moving >= 0) landed = f;
  }
  EXPECT_NEAR(unblocked, 6, 1);
  EXPECT_NEAR(glow - unblocked, 30, 1);
  EXPECT_GT(dark, glow);
  EXPECT_GT(moving, dark);
  EXPECT_NEAR(landed - moving, 18, 1);  // 0.3 s
  EXPECT_NEAR(shade.position().y, y0 + 1, 1e-5);

  // A one-shot move played again moves nothing.
  tap("Back/Lamp");
  seconds(1.5);
  EXPECT_NEAR(shade.position().y, y0 + 1, 1e-5);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, TheKeyOpensTheDoorAndTheDoorClearsTheStage) {
  hf::Transform& panel = at("Back/Door/Panel").transform();
  auto& inventory = *UI_Inventory::instance;

  // Without the key the door only rattles.
  tap("Back/Door");
  seconds(1);
  EXPECT_NEAR(panel.localEulerAngles().y, 0, 1e-3);
  EXPECT_FALSE(shown("ClearLight/Lights"));

  turnRoom();
  tap("Front/Key");
  seconds(0.2);
  EXPECT_FALSE(at("Front/Key").activeSelf());
  ASSERT_EQ(inventory.list_getItemData.size(), 1u);
  EXPECT_EQ(inventory.list_getItemData[0].id, kKey);
  inventory.selectItemId = kKey;  // as a tap on its slot selects it
  seconds(2);

  turnRoom();
  tap("Back/Door");
  EXPECT_TRUE(inventory.list_getItemData.empty());  // used before any step runs
  EXPECT_EQ(inventory.selectItemId, -1);
  EXPECT_EQ(UI_CursorCtrl::instance->_anim, UI_CursorCtrl::instance->cursor_useItem);
  seconds(0.45);
  EXPECT_TRUE(UI_Block::instance->isBlock);
  EXPECT_NEAR(panel.localEulerAngles().y, 0, 1e-3);
  seconds(1);
  EXPECT_NEAR(panel.localEulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(shown("ClearLight/Lights"));
  EXPECT_TRUE(JsonSaveData::instance->dic_stageSaveData.at(kStage).isClear);

  // The turning loop has stopped.
  drag({420, 140}, {60, 140}, 20);
  seconds(0.7);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(RoomTouches, HiddenGoldIsFoundOncePerStageForGood) {
  turnRoom();
  int gold = Manager_Gold::instance->myGold;
  tap("Front/Gold");
  EXPECT_FALSE(at("Front/Gold").activeSelf());
  EXPECT_TRUE(JsonSaveData::instance->dic_stageSaveData.at(kStage).isHidden);
  seconds(2.5);
  EXPECT_EQ(Manager_Gold::instance->myGold, gold + 50);

  // Stored at once: the next visit, even after a restart, shows no gold.
  JsonSaveData::instance->Load_SaveData();
  RoomCtrl::instance->DeletRoom();
  frames(1);
  loadRoom();
  EXPECT_FALSE(at("Front/Gold").activeSelf());
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

#ifdef HALFTURN_TOOL
// halfturn-tool play --stage goes through the room loader, from the title, into a playable room.
TEST_F(RoomTest, ThePlayToolGoesStraightIntoTheRoom) {
  std::filesystem::path dir = std::filesystem::path(hf::resourcesRoot()).parent_path();
  std::string command = "printf 'state\\n' | '" HALFTURN_TOOL "' play --resources '" +
                        hf::resourcesRoot() + "' --data '" + (dir / "tool").string() +
                        "' --stage 2 > '" + (dir / "out.txt").string() + "' 2>&1";
  int status = std::system(command.c_str());
  std::ifstream in(dir / "out.txt");
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"scene\":\"Play\",\"state\":\"Play\",\"stage\":2"), std::string::npos)
      << out;
}
#endif
