// Event steps and stage conditions on objects made in code, in a bare runtime on a stepped clock.
#include <gtest/gtest.h>

#include "room/CameraResolution.h"
#include "room/MyEventCtrl.h"
#include "room/MyEvents/MyEvent_Active.h"
#include "room/MyEvents/MyEvent_Tween.h"
#include "room/RoomCtrl.h"
#include "room/Stage_ConditionEvent.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace {

// Sets up the little a step needs: a RoomCtrl, whose instance the tests read, one event list, and
// a target object for the steps to act on. Time passes only through frames(), at 1/60 s each, so
// durations can be checked as frame counts.
class EventSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    hf::Object::create(runtime, "Loader")->addComponent<RoomCtrl>();
    list = hf::Object::create(runtime, "List")->addComponent<MyEventCtrl>();
    target = hf::Object::create(runtime, "Target");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      runtime.frame(1.0 / 60);
  }
  // Adding 0.5 before the cut to int rounds to the nearest frame, so a product that lands just
  // under a whole number does not lose one: 0.6 s gives 36 frames.
  void seconds(double s) { frames(int(s * 60 + 0.5)); }
  template <class T>
  T* step() {
    // Replaces the list's contents rather than adding to them, so a play runs only the newest
    // step. Earlier step objects remain in the runtime but are no longer in the list.
    auto* s = hf::Object::create(runtime, "Step", &list->object())->addComponent<T>();
    list->list_myEvent = {s};
    return s;
  }
  // The flag means isReturn for a Move and isTurn for a rotation. The duration of 0.25 s is 15
  // frames, so the 0.6 s the tests wait covers a leg with room to spare.
  MyEvent_Tween* tween(MyEvent_Tween::TweenType type, hf::Vec3 v, bool flag) {
    auto* t = step<MyEvent_Tween>();
    t->tweenType = type;
    t->target = &target->transform();
    t->duration = 0.25f;
    if (type == MyEvent_Tween::TweenType::Move) {
      std::tie(t->moveX, t->moveY, t->moveZ) = std::tuple(v.x, v.y, v.z);
      t->isReturn = flag;
    } else {
      std::tie(t->rotX, t->rotY, t->rotZ) = std::tuple(v.x, v.y, v.z);
      t->isTurn = flag;
    }
    return t;
  }
  float yaw() { return target->transform().localEulerAngles().y; }

  hf::Runtime runtime;
  MyEventCtrl* list = nullptr;
  hf::Object* target = nullptr;
};

TEST_F(EventSteps, TurnsRelativeOnEveryPlayAndToTargetAnglesOncePerRoom) {
  // With isTurn set, each play adds to the current angle: two plays of 90 end at 180.
  tween(MyEvent_Tween::TweenType::Rotation, {0, 90, 0}, true);
  list->DoPuzzleClearEvent();
  seconds(0.6);
  list->DoPuzzleClearEvent();
  seconds(0.6);
  EXPECT_NEAR(yaw(), 180, 1e-3);

  target->transform().setLocalRotation(hf::Quat(1, 0, 0, 0));
  tween(MyEvent_Tween::TweenType::Rotation, {0, 90, 0}, false);
  list->DoPuzzleClearEvent();
  seconds(0.6);
  EXPECT_NEAR(yaw(), 90, 1e-3);
  // Turned back by hand so the second play has something to show. A repeated turn would reach 90
  // again; staying at 0 proves the step ran only once.
  target->transform().setLocalRotation(hf::Quat(1, 0, 0, 0));
  list->DoPuzzleClearEvent();
  seconds(0.6);
  EXPECT_NEAR(yaw(), 0, 1e-3);
  EXPECT_FALSE(RoomCtrl::instance->isTweenObject);
}

TEST_F(EventSteps, MovesAlongTheTargetsOwnScaledAxesAndTheReturnLegIsNotWaitedFor) {
  target->transform().setLocalScale(hf::Vec3(2));
  target->transform().setLocalEulerAngles({0, 0, 90});  // its up is the world's -x
  // One unit along the target's own up, doubled by its scale of 2, is 2 units along the world's
  // -x, hence (-2, 0, 0).
  tween(MyEvent_Tween::TweenType::Move, {0, 1, 0}, false);
  list->DoPuzzleClearEvent();
  seconds(0.6);
  EXPECT_NEAR(glm::distance(target->transform().position(), hf::Vec3(-2, 0, 0)), 0, 1e-4);
  list->DoPuzzleClearEvent();  // once per room
  seconds(0.6);
  EXPECT_NEAR(glm::distance(target->transform().position(), hf::Vec3(-2, 0, 0)), 0, 1e-4);

  // A new step has not been played yet, so it moves although the one before is used up. It goes
  // out from (-2, 0, 0) and must come back to the same point.
  auto* back = tween(MyEvent_Tween::TweenType::Move, {0, 1, 0}, true);
  hf::SequenceHandle pass = list->startSequence(back->PlayEvent());
  frames(16);  // the forward leg lands
  EXPECT_FALSE(RoomCtrl::instance->isTweenObject);
  EXPECT_TRUE(back->isMoving);  // on its way back
  // Frame 19 in all: the pass has ended, though a return of another 15 frames cannot have landed
  // yet. The 18 frames that follow carry it past the end.
  frames(3);
  EXPECT_FALSE(pass.running());
  seconds(0.3);
  EXPECT_NEAR(glm::distance(target->transform().position(), hf::Vec3(-2, 0, 0)), 0, 1e-4);
  EXPECT_FALSE(back->isMoving);
}

TEST_F(EventSteps, ShowsAndHidesOneAtATimeAfterEachWait) {
  auto* a = hf::Object::create(runtime, "A");
  auto* b = hf::Object::create(runtime, "B");
  a->setActive(false);
  b->setActive(false);
  auto* s = step<MyEvent_Active>();
  s->obj_active = {a, b};
  s->obj_inactive = {target};
  // The wait applies before each object, not once for the step. At 30 frames each, A shows near
  // frame 30, B near 60, the target hides near 90, and the pass ends one frame later.
  s->activeSec = 0.5f;
  hf::SequenceHandle pass = list->startSequence(s->PlayEvent());
  // -1 stands for not seen yet, so each variable keeps the first frame at which its change shows.
  int shownA = -1, shownB = -1, hidden = -1, ended = -1;
  for (int f = 1; f <= 120; ++f) {
    frames(1);
    if (shownA < 0 && a->activeSelf()) shownA = f;
    if (shownB < 0 && b->activeSelf()) shownB = f;
    if (hidden < 0 && !target->activeSelf()) hidden = f;
    if (ended < 0 && !pass.running()) ended = f;
  }
  // Only the first time has a tolerance, for the frame on which the sequence starts; the gaps
  // after it must be exact.
  EXPECT_NEAR(shownA, 30, 1);
  EXPECT_EQ(shownB - shownA, 30);
  EXPECT_EQ(hidden - shownB, 30);
  EXPECT_EQ(ended - hidden, 1);
}

TEST_F(EventSteps, ConditionsHoldForNoObjectsAtOnceAndCountAnObjectByItsOwnFlag) {
  step<MyEvent_Active>();
  auto* parent = hf::Object::create(runtime, "Parent");
  auto* child = hf::Object::create(runtime, "Child", parent);
  // The child is now hidden through its parent while its own flag is still on, and the condition
  // must count it as active.
  parent->setActive(false);
  auto* watcher = hf::Object::create(runtime, "Watcher")->addComponent<Stage_ConditionEvent>();
  int fired = 0;
  MyConditionData always, hidden;
  always.myEvent_conditionDone = list;
  hidden.objs_activeCondition = {child};
  hidden.myEvent_conditionDone = list;
  watcher->list_myConditon = {always, hidden};
  frames(1);
  for (auto& c : watcher->list_myConditon)
    fired += c.isComplete;
  EXPECT_EQ(fired, 2);
  // Reset on the watcher's own entry, since the list holds copies of the local data. With the
  // child's own flag now off, the next frame must leave it incomplete.
  watcher->list_myConditon[1].isComplete = false;
  child->setActive(false);
  frames(1);
  EXPECT_FALSE(watcher->list_myConditon[1].isComplete);
}

TEST(CameraResolution, DrawsIntoACentredColumnOnlyOnScreensWiderThanSixteenByNine) {
  // The column is 9:16 at full height and centred. For 1920 by 1080 its width is 0.5625 / 1.778 =
  // 0.316 and x is (1 - 0.316) / 2 = 0.342; for 4 to 1 the width is 0.5625 / 4 = 0.1406. A ratio
  // of 1.77 still fills the screen, while 1920 by 1080 already gets the column.
  struct Case {
    float w, h, x, width;
  } cases[] = {
      {1920, 1080, 0.342f, 0.316f}, {1080, 1920, 0, 1}, {1.77f, 1, 0, 1}, {4, 1, 0.4297f, 0.1406f}};
  for (const Case& c : cases) {
    hf::ViewportRect r = CameraResolution::Column(c.w / c.h);
    EXPECT_NEAR(r.x, c.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(r.width, c.width, 1e-3) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, 1);
  }
}

}  // namespace
