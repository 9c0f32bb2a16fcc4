#include "room/TurnRoom.h"

#include <cmath>

#include "UI/UI_Block.h"
#include "core/clock.h"
#include "device/input.h"
#include "foundation/AudioCtrl.h"
#include "motion/object_tweens.h"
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

void TurnRoom::StopTurnRoom() {
  loop_.stop();
}

void TurnRoom::Init_StageRoom(hf::Transform& front, hf::Transform& back) {
  tr_front = &front;
  tr_back = &back;
  view = VIEW::Back;
  front.object().setActive(false);
  isMoving = true;
}

void TurnRoom::LockTurn() {
  isMoving = false;
  isDragging = false;
}

void TurnRoom::UnLockTurn() {
  isMoving = true;
}

void TurnRoom::ZoominLockTurn() {
  isMoving = false;
  isZoom = true;
  isDragging = false;
}

void TurnRoom::ZoomoutUnLockTurn() {
  isMoving = true;
  isZoom = false;
}

hf::Transform* TurnRoom::ShownHalf() const {
  return view == VIEW::Front ? tr_front.get() : tr_back.get();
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
  const auto& touches = hf::input().touches();
  if (touches.empty()) return;
  const hf::Touch& t = touches.front();
  hf::Vec3 point{t.position.x, t.position.y, 0};

  if (t.phase == hf::TouchPhase::began && isMoving && !isZoom &&
      !hf::WidgetSystem::of(runtime()).isPointerOverInterface(t.fingerId)) {
    startTouchPosition = point;
    dragPreviousPos = point;
    startPos = tr_roomRoot->eulerAngles();
    isDragging = true;
    isTurn = false;
  }

  if (isDragging && ShouldStartRotation(CalculateDragDistance(point))) {
    start_drag_room = true;
    float turn = -(point.x - dragPreviousPos.x) * power * float(hf::frameTime().delta);
    tr_roomRoot->rotate({0, turn, 0}, true);
    dragPreviousPos = point;

    float y = tr_roomRoot->eulerAngles().y;
    downscale = -std::fabs((startPos.y - y) * 0.1f);
    if (downscale < -30) downscale = -std::fabs((y + startPos.y) * 0.1f - 36);
    WallDown();

    int k = int(std::floor(y / 45));
    if (k == 1 || k == 5) {
      Rotation_Right();
    } else if (k == 2 || k == 6) {
      Rotation_Left();
    }
    if (k == 1 || k == 5 || k == 2 || k == 6) {
      isDragging = false;
      isTurn = true;
    }
  }

  if (t.phase == hf::TouchPhase::ended) {
    start_drag_room = false;
    downscale = 0;
    if (isDragging && !isTurn && isMoving) {
      isDragging = false;
      isMoving = false;
      hf::tween::rotate(*tr_roomRoot, hf::Vec3(0, std::trunc(startPos.y), 0), kTurnSeconds)
          .ease(hf::Ease::OutCirc)
          .onComplete([this] { RotationComplete(); });
      if (hf::Transform* half = ShownHalf()) half->setLocalPosition(hf::Vec3(0));
    }
  }
}

float TurnRoom::CalculateDragDistance(hf::Vec3 point) const {
  return glm::distance(startTouchPosition, point);
}

bool TurnRoom::ShouldStartRotation(float distance) const {
  return dr_dis < distance;
}

// ---- commits -------------------------------------------------------------------------------

void TurnRoom::Rotation_Right() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_SFX(AudioData::SFX_data::sfx_swoosh);
  MoveWall();
  TurnTo(std::nearbyint(startPos.y - 180));
}

void TurnRoom::Rotation_Left() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_SFX(AudioData::SFX_data::sfx_swoosh);
  MoveWall();
  TurnTo(std::nearbyint(startPos.y + 180));
}

void TurnRoom::TurnTo(float y) {
  hf::tween::rotate(*tr_roomRoot, hf::Vec3(0, y, 0), kTurnSeconds)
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
  isMoving = true;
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
