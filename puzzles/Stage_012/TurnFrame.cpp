/*
 * A touch starts a coroutine that turns the frame, with isRotating keeping a second one from
 * starting.
 */
#include "puzzles/Stage_012/TurnFrame.h"

#include "core/clock.h"
#include "core/log.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(TurnFrame);

void TurnFrame::DoEvent(hf::Vec3 _hit) {
  hf::log::info("aa");
  if (!isRotating) startSequence(RotateFrame());
}

hf::Sequence TurnFrame::RotateFrame() {
  isRotating = true;
  hf::Quat start = frame->rotation();
  // Multiplying on the right makes the turn follow the frame's own x, whatever its pose.
  hf::Quat end = start * hf::eulerToQuat({90, 0, 0});
  for (double elapsed = 0; elapsed < kSeconds; elapsed += hf::frameTime().delta) {
    frame->setRotation(glm::slerp(start, end, float(elapsed / kSeconds)));
    co_await hf::nextFrame();
  }
  frame->setRotation(end);
  isRotating = false;
}
