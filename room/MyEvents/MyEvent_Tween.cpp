/*
 * PlayEvent starts the tween that tweenType names and then waits until LastTween is no longer
 * active. TweenMove, TweenRotation and ShakePosition each refuse to start while their own flag is
 * set, and that flag also decides whether a later play can run again. RoomCtrl's isTweenObject is
 * raised for a tween that really started, and the completion callbacks lower it.
 */
#include "room/MyEvents/MyEvent_Tween.h"

#include "motion/object_tweens.h"
#include "room/RoomCtrl.h"

HF_REGISTER_COMPONENT(MyEvent_Tween);

namespace {
void setTweening(bool on) {
  if (RoomCtrl::instance) RoomCtrl::instance->isTweenObject = on;
}
}  // namespace

// A move is waited for until its forward leg lands, not its way back.
hf::Sequence MyEvent_Tween::PlayEvent() {
  PlaySfx();
  bool started = false;
  switch (tweenType) {
    case TweenType::Move:
      started = TweenMove();
      break;
    case TweenType::Rotation:
      started = TweenRotation();
      break;
    case TweenType::Shake:
      started = ShakePosition();
      break;
    default:
      co_await hf::nextFrame();
      co_return;
  }
  if (started) setTweening(true);
  // A refused play waits here too if the earlier tween is still running, and passes at once if it
  // has ended.
  co_await hf::waitUntil([this] { return !LastTween().active(); });
  co_await hf::nextFrame();
}

hf::Tween MyEvent_Tween::LastTween() const {
  switch (tweenType) {
    case TweenType::Move:
      return moveTween;
    case TweenType::Rotation:
      return rotateTween;
    case TweenType::Shake:
      return shakeSequence.asTween();
  }
  return {};
}

bool MyEvent_Tween::TweenMove() {
  if (isMoving) return false;
  isMoving = true;
  hf::Transform& t = *target;
  curPos = t.position();
  // The w of 0 leaves the target's position out, so only rotation and scale shape the offset: a
  // moveX of 2 on an unturned target with a world scale of 1.5 moves it 3 along x.
  hf::Vec3 offset = hf::Vec3(t.localToWorld() * hf::Vec4(moveX, moveY, moveZ, 0));
  moveTween = hf::tween::move(t, curPos + offset, duration).ease(curve).onComplete([this] {
    OnMoveComplete();
  });
  return true;
}

void MyEvent_Tween::OnMoveComplete() {
  setTweening(false);
  // Without isReturn, isMoving stays true and the move cannot start again; with it, the flag
  // clears when the way back lands.
  if (isReturn) ReturnToOriginalPosition();
}

void MyEvent_Tween::ReturnToOriginalPosition() {
  if (moveTween.active()) moveTween.kill();
  // This tween is not stored in moveTween, so LastTween does not see it and the list can go on
  // meanwhile.
  hf::tween::move(*target, curPos, duration).ease(curve).onComplete([this] { isMoving = false; });
}

bool MyEvent_Tween::TweenRotation() {
  if (isRotating) return false;
  isRotating = true;
  hf::Transform& t = *target;
  if (isTurn) {
    rotateTween = hf::tween::turn(t, {rotX, rotY, rotZ}, duration).ease(curve).onComplete([this] {
      OnRotationComplete();
    });
    return true;
  }
  // The target angles add the rotation's own components, as authored answers expect; for an
  // unturned target they are exactly the angles given.
  curRot = t.rotation();
  hf::Vec3 angles{rotX + curRot.x, rotY + curRot.y, rotZ + curRot.z};
  // isRotating is left set on completion, which is what limits a turn to target angles to one
  // play; the relative turn clears it in OnRotationComplete.
  rotateTween =
      hf::tween::rotate(t, angles, duration).ease(curve).onComplete([] { setTweening(false); });
  return true;
}

void MyEvent_Tween::OnRotationComplete() {
  isRotating = false;
  setTweening(false);
}

bool MyEvent_Tween::ShakePosition() {
  if (isShaking) return false;
  hf::Transform& t = *target;
  hf::Vec3 shake{shakeX, shakeY, shakeZ};
  auto chain = hf::tween::timeline();
  if (shakeType == ShakeType::ShakePos) {
    // curPos serves three uses: a world position in a move, a local position here and local angles
    // in the rotation shake.
    curPos = t.localPosition();
    // A local x of 1 with a shakeX of 0.2 goes to 1.2, then 0.8, then back to 1; with a duration
    // of 0.3 the three legs take 0.9 seconds.
    for (hf::Vec3 to : {curPos + shake, curPos - shake, curPos})
      chain.append(hf::tween::move(t, to, duration, hf::Space::local));
  } else if (shakeType == ShakeType::ShakeRot) {
    curPos = t.localEulerAngles();
    for (hf::Vec3 to : {curPos + shake, curPos - shake, curPos})
      chain.append(hf::tween::rotate(t, to, duration));
  } else {
    chain.kill();
    return false;
  }
  isShaking = true;
  shakeSequence = chain.ease(curve).onComplete([this] {
    isShaking = false;
    setTweening(false);
  });
  return true;
}

void MyEvent_Tween::describe(hf::Fields& f) {
  MyEvents::describe(f);
  f("tweenType", tweenType);
  f("target", target, hf::Fields::required);
  f("duration", duration);
  f("rotX", rotX);
  f("rotY", rotY);
  f("rotZ", rotZ);
  f("isTurn", isTurn);
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("isReturn", isReturn);
  f("shakeX", shakeX);
  f("shakeY", shakeY);
  f("shakeZ", shakeZ);
  f("shakeType", shakeType);
  f("curve", curve);
}
