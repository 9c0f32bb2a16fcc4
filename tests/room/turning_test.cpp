// Turning and touching the room when something gets in the way: locks, cancels, lists that are
// playing, the interface under the finger, zooms and dialogues.
#include <cmath>
#include <functional>

#include "UI/UI_Block.h"
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_Inventory.h"
#include "foundation/JsonSaveData.h"
#include "room/ClearLightCtrl.h"
#include "room/MyEventCtrl.h"
#include "room/RoomCtrl.h"
#include "room_fixture.h"

using hf::test::RoomTouches;

namespace {

class Turning : public RoomTouches {
 public:
  // For the cases' lambdas.
  using RoomTouches::at;
  using RoomTouches::frames;
  using RoomTouches::move;
  using RoomTouches::seconds;
  using RoomTouches::turnRoom;
  using RoomTouches::up;

  TurnRoom& turn() { return *TurnRoom::instance; }
  // A finger that goes down and turns the room part of the way (about 20 degrees), still down.
  void halfwayDrag() {
    down({420, 140});
    for (int i = 1; i <= 6; ++i)
      move({420.0f - 12.0f * float(i), 140});
    float y =
        std::fmod(roomAngle() + 360.0f - float(turn().view == TurnRoom::VIEW::Front) * 180, 360.0f);
    EXPECT_GT(std::min(y, 360 - y), 2) << "the drag should have turned the room";
  }

 protected:
  // The room at rest: at one of its two angles exactly, the matching half shown at its place and
  // the other hidden.
  void expectRestAt(float angle, const char* what) {
    float y = std::fmod(roomAngle() + 360.0f, 360.0f);
    EXPECT_NEAR(std::fmod(std::fabs(y - angle), 360.0f), 0, 1e-3) << what << ": at " << y;
    bool front = std::fabs(angle - 180) < 1;
    EXPECT_EQ(turn().view, front ? TurnRoom::VIEW::Front : TurnRoom::VIEW::Back) << what;
    EXPECT_EQ(shown("Front"), front) << what;
    EXPECT_EQ(shown("Back"), !front) << what;
    const char* half = front ? "Room/STAGE_2/Front" : "Room/STAGE_2/Back";
    EXPECT_NEAR(at(half).transform().localPosition().y, 0, 1e-4) << what;
    EXPECT_TRUE(turn().isMoving) << what;
    EXPECT_FALSE(turn().start_drag_room) << what;
  }
};

TEST_F(Turning, TheRoomAlwaysComesToRestAtItsStartAngleOrHalfATurnFromIt) {
  struct Case {
    const char* what;
    std::function<void(Turning&)> play;
    float rest;
  } cases[] = {
      {"a cancelled touch",
       [](Turning& t) {
         t.halfwayDrag();
         hf::input().feed({hf::InputEvent::Kind::cancel, 0, {348, 140}});
         t.frames(1);
       },
       0},
      {"a lock during the drag",
       [](Turning& t) {
         t.halfwayDrag();
         t.turn().LockTurn();  // a puzzle piece starts to move under the finger
         t.move({300, 140});
         t.up({300, 140});
         t.turn().UnLockTurn();
       },
       0},
      {"a zoom lock during the drag, lifted",
       [](Turning& t) {
         t.halfwayDrag();
         t.turn().ZoominLockTurn();
         t.frames(3);
         t.turn().ZoomoutUnLockTurn();
         t.move({300, 140});
         t.up({300, 140});
       },
       0},
      {"a list starting during the drag",
       [](Turning& t) {
         t.halfwayDrag();
         // as a puzzle piece under the finger is solved and plays its list
         t.at("Back/Lamp").getComponent<MyEventCtrl>()->DoPuzzleClearEvent();
         t.move({200, 140});
         t.up({200, 140});
         t.seconds(1.5);
       },
       0},
      {"a forced turn after a turn by hand",
       [](Turning& t) {
         t.turnRoom();
         t.turn().WallDown();  // as a solved puzzle turns the room
         t.turn().Rotation_Left();
       },
       0},
      {"a forced turn during a drag",
       [](Turning& t) {
         t.halfwayDrag();
         t.turn().WallDown();
         t.turn().Rotation_Left();
         t.move({200, 140});
         t.up({200, 140});
       },
       180},
      {"the loop stopped during a drag",
       [](Turning& t) {
         t.halfwayDrag();
         t.turn().StopTurnRoom();
         t.up({348, 140});
         t.turn().StartTurnRoom();
       },
       0},
  };
  for (auto& c : cases) {
    // Each case from the back half, at rest.
    if (turn().view == TurnRoom::VIEW::Front) turnRoom();
    c.play(*this);
    seconds(0.8);
    expectRestAt(c.rest, c.what);
  }
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// A room set up where the last one left the root a hair under a whole turn snaps back to the whole
// degree, not to the degree below it.
TEST_F(Turning, ARoomSetUpAHairUnderAWholeTurnRestsOnTheWholeDegree) {
  RoomCtrl::instance->DeletRoom();
  frames(1);
  TurnRoom::instance->tr_roomRoot->setEulerAngles({0, -0.0004f, 0});
  loadRoom();
  drag({300, 140}, {240, 140}, 6);
  seconds(0.7);
  EXPECT_NEAR(std::fmod(roomAngle() + 0.5f, 360.0f) - 0.5f, 0, 1e-3);
  turnRoom();
  EXPECT_NEAR(roomAngle(), 180, 1e-3);
  EXPECT_TRUE(shown("Front/Key"));
}

// The door's list runs for a second after the key is used, with input free after its opening; a
// swipe then must not turn the half away and cut the list, or the key is gone for nothing.
TEST_F(Turning, ASwipeWhileAListPlaysNeitherTurnsTheRoomNorCutsTheList) {
  turnRoom();
  tap("Front/Key");
  seconds(2);
  turnRoom();
  UI_Inventory::instance->selectItemId = kKey;  // as a tap on its slot selects it
  tap("Back/Door");
  seconds(0.6);
  ASSERT_FALSE(UI_Block::instance->isBlock);
  drag({420, 140}, {60, 140}, 20);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);
  seconds(1);
  EXPECT_TRUE(shown("Back/Door"));
  EXPECT_NEAR(at("Back/Door/Panel").transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(shown("ClearLight/Lights"));
  EXPECT_TRUE(JsonSaveData::instance->dic_stageSaveData.at(kStage).isClear);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// A release that lands on the interface never reaches the touch loop (here the blocker of a list
// that starts while the finger is down); the next touch-down must forget the object the finger
// went down on.
TEST_F(Turning, ATouchDownDropsTheTargetLeftByAReleaseOverTheInterface) {
  down(probeAt());
  UI_Block::instance->SetActiveBlock(true);
  frames(1);
  up(probeAt());
  UI_Block::instance->SetActiveBlock(false);
  frames(1);
  UI_CursorCtrl::instance->_anim.reset();
  tap(hf::Vec2{20, 940});  // empty space
  EXPECT_EQ(probe->events.size(), 1u);
  EXPECT_TRUE(probe->ends.empty());
  EXPECT_EQ(UI_CursorCtrl::instance->_anim, UI_CursorCtrl::instance->cursor_empty);
  tap(probeAt());  // and the object itself still takes a tap
  EXPECT_EQ(probe->ends.size(), 1u);
}

// A dialogue that ends while the camera is zoomed in, or an object is in close-up, leaves turning
// to the zoom: only the last zoom-back unlocks it.
TEST_F(Turning, TheEndOfADialogueLeavesAZoomsLockAlone) {
  tap("Back/Cabinet");
  seconds(1.2);
  ASSERT_TRUE(turn().isZoom);
  UI_Dialogue_Event::instance->Show_Talk({{"Tock", "Hm."}},
                                         at("Back/Cabinet").transform().position());
  seconds(0.5);
  tap(widgetAt("Interface/HUD/Dialogue/Root/Tap"));
  ASSERT_FALSE(shown("Interface/HUD/Dialogue/Root"));
  EXPECT_TRUE(turn().isZoom);
  drag({420, 140}, {60, 140}, 20);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);

  tap(widgetAt("Interface/HUD/ZoomBack"));
  frames(2);
  EXPECT_FALSE(turn().isZoom);
  turnRoom();
  EXPECT_NEAR(roomAngle(), 180, 1e-3);
}

// A "<" that no ">" closes is a character like any other: typed with its delay, and drawn.
TEST_F(Turning, AnUnclosedAngleBracketInADialogueIsTypedAsText) {
  UI_Dialogue_Event& bubble = *UI_Dialogue_Event::instance;
  bubble.Show_Talk({{"Tock", "1 <2"}}, at("Back/Door").transform().position());
  std::vector<std::string> seen{bubble.tmp_text->text()};
  for (int i = 0; i < 20; ++i) {
    frames(1);
    if (bubble.tmp_text->text() != seen.back()) seen.push_back(bubble.tmp_text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "1 ", "1 <", "1 <2"}));
  hf::WidgetSystem::of(runtime).layout();
  int drawn = 0;
  for (auto& c : bubble.tmp_text->layout().chars)
    drawn += c.visible && c.codePoint == U'<';
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(shown("Interface/HUD/Dialogue/Root/Box/Text/Next"));
}

// In the close-up the back panel covers the zoom-back button: a press there must not take the
// camera out of the zoom under the lifted object. Once the close-up closes, it is there again.
TEST_F(Turning, TheZoomBackButtonCannotBePressedDuringACloseUp) {
  Touch_Control& touch = *Touch_Control::instance;
  tap("Back/Cabinet");
  seconds(1.2);
  hf::Vec2 zoomBack = widgetAt("Interface/HUD/ZoomBack");
  tap("Back/Cabinet/Box");
  seconds(0.8);
  ASSERT_TRUE(touch.view_check);
  tap(zoomBack);
  frames(2);
  EXPECT_EQ(touch.list_zoomInfo.size(), 1u);
  EXPECT_TRUE(touch.view_check);
  EXPECT_EQ(touch.myCameraState, MyCameraState::View);

  tap(widgetAt("Interface/HUD/ViewBack/Close"));
  frames(2);
  EXPECT_FALSE(touch.view_check);
  EXPECT_TRUE(shown("Interface/HUD/ZoomBack"));
  tap(zoomBack);
  frames(2);
  EXPECT_TRUE(touch.list_zoomInfo.empty());
  EXPECT_EQ(touch.myCameraState, MyCameraState::World);
  EXPECT_FALSE(turn().isZoom);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
