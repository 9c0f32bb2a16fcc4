/*
 * Works through col_active before col_inactive, so a collider named in both ends up off; with both
 * lists empty the step still takes one frame.
 */
#include "room/MyEvents/MyEvent_Collider.h"

HF_REGISTER_COMPONENT(MyEvent_Collider);

hf::Sequence MyEvent_Collider::PlayEvent() {
  for (auto& c : col_active) {
    co_await hf::waitSeconds(activeSec);
    c->setEnabled(true);
  }
  for (auto& c : col_inactive) {
    co_await hf::waitSeconds(activeSec);
    c->setEnabled(false);
  }
  co_await hf::nextFrame();
}

void MyEvent_Collider::describe(hf::Fields& f) {
  f("col_active", col_active);
  f("col_inactive", col_inactive);
  f("activeSec", activeSec);
}
