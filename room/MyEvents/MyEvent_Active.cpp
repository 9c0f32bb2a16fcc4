/*
 * Each wait comes before its change, so two objects to show and one to hide at an activeSec of 0.5
 * take about 1.5 seconds plus a closing frame.
 */
#include "room/MyEvents/MyEvent_Active.h"

#include "scene/object.h"

HF_REGISTER_COMPONENT(MyEvent_Active);

hf::Sequence MyEvent_Active::PlayEvent() {
  PlaySfx();
  for (auto& o : obj_active) {
    co_await hf::waitSeconds(activeSec);
    o->setActive(true);
  }
  for (auto& o : obj_inactive) {
    co_await hf::waitSeconds(activeSec);
    o->setActive(false);
  }
  co_await hf::nextFrame();
}

void MyEvent_Active::describe(hf::Fields& f) {
  MyEvents::describe(f);
  f("obj_active", obj_active);
  f("obj_inactive", obj_inactive);
  f("activeSec", activeSec);
}
