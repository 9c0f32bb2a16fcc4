// The room played as a finger plays it: loading, taps, drags, zooms, the close-up, event lists,
// item use, hidden gold and the clear.
#include <cmath>

#include "UI/UI_Block.h"
#include "UI/UI_CursorCtrl.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_Inventory.h"
#include "foundation/JsonSaveData.h"
#include "room/ClearLightCtrl.h"
#include "room/MyEventCtrl.h"
#include "room/StageManager.h"
#include "room/Touch_Event.h"
#include "room/TurnRoom.h"
#include "room_fixture.h"

using hf::test::RoomTest;

namespace {

// Records what the touch loop calls on it.
class Probe : public Touch_Event {
 public:
  using Touch_Event::DoEvent;
  std::vector<hf::Vec3> events, drags, ends;
  void DoEvent(hf::Vec3 p) override { events.push_back(p); }
  void DoDrag(hf::Vec3 p) override { drags.push_back(p); }
  void DoEnd(hf::Vec3 p) override { ends.push_back(p); }
};

}  // namespace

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

class RoomTouches : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    loadRoom();
    // A tappable box of 4 units in the middle of the room, shown with either half.
    hf::Object* o = hf::Object::create(runtime, "Probe", &at("Room/STAGE_2"));
    o->transform().setLocalPosition({-4, 2, 4});
    o->transform().setLocalScale(hf::Vec3(4));
    o->addComponent("BoxCollider");
    probe = o->addComponent<Probe>();
    UI_CursorCtrl::instance->_anim.reset();  // the start list's cue
    frames(1);
  }
  hf::Vec2 probeAt() { return screenOf("Probe"); }
  float roomAngle() { return TurnRoom::instance->tr_roomRoot->eulerAngles().y; }
  // A sideways drag that turns the room to its other half, and the turn's end.
  void turnRoom() {
    drag({420, 200}, {60, 200}, 20);
    seconds(0.7);
  }

  Probe* probe = nullptr;
};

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
  drag({300, 200}, {240, 200}, 6);
  EXPECT_GT(roomAngle(), 5);
  EXPECT_FALSE(UI_Block::instance->isBlock);
  seconds(0.6);
  EXPECT_NEAR(roomAngle(), 0, 1e-3);
  EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);

  // Past it: the turn completes by itself, with input blocked from the commit until just after.
  int frame = 0, blockedAt = -1, freedAt = -1;
  down({420, 200});
  for (; frame < 120 && freedAt < 0; ++frame) {
    if (frame < 20) {
      move(hf::Vec2{420.0f - 18.0f * float(frame + 1), 200});
    } else if (frame == 20) {
      up({60, 200});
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
