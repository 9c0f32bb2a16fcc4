#include "puzzles/Stage_014/Test.h"

#include <algorithm>

#include "core/clock.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Test);

void Test::DoEvent(hf::Vec3 _hit) {
  if (!isMoving) startSequence(Move());
}

// Each frame goes a share of what is left, so the move slows towards its end and lands on it.
hf::Sequence Test::Move() {
  isMoving = true;
  hf::Transform& t = transform();
  hf::Vec3 target =
      t.position() + hf::Vec3(t.localToWorld() * hf::Vec4(xoffset, yoffset, zOffset, 0));
  for (double elapsed = 0; elapsed < duration;) {
    elapsed += hf::frameTime().delta;
    float share = duration > 0 ? std::clamp(float(elapsed / duration), 0.0f, 1.0f) : 1.0f;
    t.setPosition(glm::mix(t.position(), target, share));
    co_await hf::nextFrame();
  }
  isMoving = false;
}

void Test::describe(hf::Fields& f) {
  f("xoffset", xoffset);
  f("yoffset", yoffset);
  f("zOffset", zOffset);
  f("duration", duration);
}
