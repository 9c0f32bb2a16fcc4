#include "room/TurnRoom.h"

#include <cmath>

#include "UI/UI_Block.h"
#include "core/clock.h"
#include "device/input.h"
#include "foundation/AudioCtrl.h"
#include "motion/object_tweens.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "widgets/widget_system.h"

HF_REGISTER_COMPONENT(TurnRoom);

hf::Ref<TurnRoom> TurnRoom::instance;

void TurnRoom::awake() {
  if (!instance) instance = this;
}

void TurnRoom::onEnable() {
  hf::input().setMultiTouchEnabled(false);
}

void TurnRoom::StartTurnRoom() {
  loop_.stop();
  loop_ = startSequence(TurnLoop());
}

// Leaving the loop mid-drag must not leave the room askew.
void TurnRoom::StopTurnRoom() {
  loop_.stop();
  start_drag_room = false;
  isDragging = false;
  if (followed_ && !turning_) SnapBack();
}

void TurnRoom::Init_StageRoom(hf::Transform& front, hf::Transform& back) {
  turnTween_.kill();
  turning_ = false;
  followed_ = false;
  isDragging = false;
  tr_front = &front;
  tr_back = &back;
  view = VIEW::Back;
  front.object().setActive(false);
  float y = std::fmod(std::nearbyint(tr_roomRoot->eulerAngles().y), 360.0f);
  restBase_ = y < 0 ? y + 360 : y;
  SetLocked(false);
}

void TurnRoom::SetLocked(bool locked) {
  locked_ = locked;
  isMoving = !locked_ && !turning_;
}

void TurnRoom::LockTurn() {
  SetLocked(true);
  isDragging = false;
}

void TurnRoom::UnLockTurn() {
  SetLocked(false);
}

void TurnRoom::ZoominLockTurn() {
  SetLocked(true);
  isZoom = true;
  isDragging = false;
}

void TurnRoom::ZoomoutUnLockTurn() {
  SetLocked(false);
  isZoom = false;
}

hf::Transform* TurnRoom::ShownHalf() const {
  return view == VIEW::Front ? tr_front.get() : tr_back.get();
}

float TurnRoom::RestAngle() const {
  return std::fmod(restBase_ + (view == VIEW::Front ? 180.0f : 0.0f), 360.0f);
}

float TurnRoom::AngleFromRest() const {
  if (!tr_roomRoot) return 0;
  // Read from where the root faces, which holds whichever way its rotation decomposes.
  hf::Vec3 facing = tr_roomRoot->rotation() * hf::Vec3(0, 0, 1);
  float y = glm::degrees(std::atan2(facing.x, facing.z));
  float off = std::fmod(y - RestAngle() + 720.0f, 360.0f);
  return off > 180 ? 360 - off : off;
}

bool TurnRoom::FollowAllowed() const {
  return isMoving && !isZoom && !MyEventCtrl::AnyPassPlaying();
}

void TurnRoom::WallDown() {
  if (hf::Transform* half = ShownHalf()) half->setLocalPosition({0, downscale * 1.5f, 0});
}

// ---- the loop ------------------------------------------------------------------------------

hf::Sequence TurnRoom::TurnLoop() {
  for (;;) {
    Step();
    co_await hf::nextFrame();
  }
}

void TurnRoom::Step() {
  if (isDragging && !FollowAllowed()) isDragging = false;
  if (followed_ && !isDragging && !turning_) SnapBack();

  const auto& touches = hf::input().touches();
  if (touches.empty()) return;
  const hf::Touch& t = touches.front();
  hf::Vec3 point{t.position.x, t.position.y, 0};

  if (t.phase == hf::TouchPhase::began && FollowAllowed() &&
      !hf::WidgetSystem::of(runtime()).isPointerOverInterface(t.fingerId)) {
    startTouchPosition = point;
    dragPreviousPos = point;
    startPos = tr_roomRoot->eulerAngles();
    isDragging = true;
    isTurn = false;
  }

  if (isDragging && ShouldStartRotation(CalculateDragDistance(point))) {
    start_drag_room = true;
    followed_ = true;
    float turn = -(point.x - dragPreviousPos.x) * power * float(hf::frameTime().delta);
    tr_roomRoot->rotate({0, turn, 0}, true);
    dragPreviousPos = point;

    float y = tr_roomRoot->eulerAngles().y;
    downscale = -std::fabs((startPos.y - y) * 0.1f);
    if (downscale < -30) downscale = -std::fabs((y + startPos.y) * 0.1f - 36);
    WallDown();

    // Measured from the rest, so that a room set up at any angle turns alike.
    float fromRest = std::fmod(y - RestAngle() + 720.0f, 360.0f);
    int k = int(std::floor(fromRest / 45));
    if (k == 1 || k == 5) {
      Rotation_Right();
      isTurn = true;
    } else if (k == 2 || k == 6) {
      Rotation_Left();
      isTurn = true;
    }
  }

  // A cancelled touch ends the drag as a release does; it must not leave the room where it was.
  if (t.phase == hf::TouchPhase::ended || t.phase == hf::TouchPhase::cancelled) {
    start_drag_room = false;
    downscale = 0;
    if (isDragging && !isTurn) SnapBack();
  }
}

// Back to the rest of the half shown, whatever the drag read back on the way.
void TurnRoom::SnapBack() {
  TurnTo(RestAngle());
  if (hf::Transform* half = ShownHalf()) half->setLocalPosition(hf::Vec3(0));
}

float TurnRoom::CalculateDragDistance(hf::Vec3 point) const {
  return glm::distance(startTouchPosition, point);
}

bool TurnRoom::ShouldStartRotation(float distance) const {
  return dr_dis < distance;
}

// ---- commits -------------------------------------------------------------------------------

// Both land half a turn from the rest they leave, which a forced turn takes from the half shown,
// not from the last touch-down; the tween goes the short way from wherever the drag left the root.
void TurnRoom::Rotation_Right() {
  Commit();
}

void TurnRoom::Rotation_Left() {
  Commit();
}

void TurnRoom::Commit() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_SFX(AudioData::SFX_data::sfx_swoosh);
  MoveWall();
  TurnTo(RestAngle());
}

void TurnRoom::TurnTo(float y) {
  isDragging = false;
  followed_ = false;
  turning_ = true;
  isMoving = false;
  turnTween_.kill();
  turnTween_ = hf::tween::rotate(*tr_roomRoot, hf::Vec3(0, y, 0), kTurnSeconds)
                   .ease(hf::Ease::OutCirc)
                   .onComplete([this] { RotationComplete(); });
}

// The half coming in rises from below the floor while the one going out drops at once.
void TurnRoom::MoveWall() {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(true);
  isMoving = false;
  hf::Transform& front = *tr_front;
  hf::Transform& back = *tr_back;
  hf::Transform& coming = view == VIEW::Front ? back : front;
  hf::Transform& going = view == VIEW::Front ? front : back;
  coming.object().setActive(true);
  hf::tween::moveY(coming, 0, kSwapSeconds).ease(hf::Ease::Linear);
  going.setLocalPosition({0, kSunkHeight, 0});
  view = view == VIEW::Front ? VIEW::Back : VIEW::Front;
}

void TurnRoom::RotationComplete() {
  turning_ = false;
  isMoving = !locked_;
  hf::Transform* hidden = view == VIEW::Front ? tr_back.get() : tr_front.get();
  if (hidden) hidden->object().setActive(false);
  invoke("UnlockBlock", kUnblockDelay, [this] { UnlockBlock(); });
}

void TurnRoom::UnlockBlock() {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
}

void TurnRoom::describe(hf::Fields& f) {
  f("tr_roomRoot", tr_roomRoot, hf::Fields::required);
  f("dr_dis", dr_dis);
  f("power", power);
}
