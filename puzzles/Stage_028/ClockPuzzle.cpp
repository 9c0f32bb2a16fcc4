/*
 * Turns the hand by frame time, reduces its angle to an hour and starts a blink sequence when that
 * hour changes. The blinking runs as its own sequence, so the hand goes on turning meanwhile.
 */
#include "puzzles/Stage_028/ClockPuzzle.h"

#include <cmath>

#include "core/clock.h"
#include "puzzles/PuzzleFrame.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(ClockPuzzle);

int ClockPuzzle::HourOf(float angle) {
  // fmod keeps the sign of the angle: -30 stays -30 and becomes 330, hour 11.
  float a = std::fmod(angle, 360.0f);
  if (a < 0) a += 360;
  // 45 gives 1.5 and 75 gives 2.5, and both round to 2. From 345 up the result is 12, which has no
  // blinks, like 0.
  return int(std::nearbyint(a / 30));  // the default rounding takes halves to even
}

int ClockPuzzle::BlinksAt(int hour) {
  switch (hour) {
    case 2:
      return 2;
    case 5:
      return 3;
    case 8:
      return 4;
    case 11:
      return 1;
    default:
      return 0;
  }
}

void ClockPuzzle::update() {
  if (acttive_obj1->activeSelf() && acttive_obj2->activeSelf()) RotateClockHand();
}

void ClockPuzzle::RotateClockHand() {
  float step = rotationSpeed * float(hf::frameTime().delta);
  hf::Transform& t = transform();
  t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(step), hf::Vec3(-1, 0, 0)));
  currentAngle += step;
  if (currentAngle >= 360) currentAngle -= 360;
  int hour = HourOf(currentAngle);
  // Without this test the blinking would start again on each frame spent within the hour.
  if (hour == hour_) return;
  hour_ = hour;
  if (int blinks = BlinksAt(hour)) SetBlinkingAnimation(blinks);
}

namespace {
hf::Sequence blink(hf::Ref<hf::MeshRenderer> led, int loopCount) {
  for (int i = 0; i < loopCount; ++i) {
    co_await puzzle::fadeEmission(led, puzzle::kBlack, ClockPuzzle::kBlinkSeconds);
    co_await puzzle::fadeEmission(led, puzzle::kGreen, ClockPuzzle::kBlinkSeconds);
  }
  // Four blinks last 4 x 0.3 + 0.3 = 1.5 s.
  co_await puzzle::fadeEmission(led, puzzle::kBlack, ClockPuzzle::kDarkSeconds);
}
}  // namespace

void ClockPuzzle::SetBlinkingAnimation(int loopCount) {
  startSequence(blink(sp_led->getComponent<hf::MeshRenderer>(), loopCount));
}

void ClockPuzzle::describe(hf::Fields& f) {
  f("sp_led", sp_led, hf::Fields::required);
  f("acttive_obj1", acttive_obj1, hf::Fields::required);
  f("acttive_obj2", acttive_obj2, hf::Fields::required);
  f("rotationSpeed", rotationSpeed);
}
