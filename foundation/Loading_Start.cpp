#include "foundation/Loading_Start.h"

#include "foundation/Manager_Game.h"
#include "scene/object.h"
#include "scene/runtime.h"

void Loading_Start::awake() {
  // The slot is not cleared: a destroyed object reads as empty, and the title's new game state
  // takes it.
  if (Manager_Game::instance) hf::destroy(&Manager_Game::instance->object());
}

void Loading_Start::onEnable() {
  if (started_) return;
  started_ = true;
  startSequence(LoadTitle());
}

void Loading_Start::describe(hf::Fields& f) {
  f("slider_loading", slider_loading, hf::Fields::required);
}

hf::Sequence Loading_Start::LoadTitle() {
  auto load = runtime().loadSceneAsync("Title");
  if (load->isDone()) co_return;
  co_await hf::nextFrame();
  for (;;) {
    slider_loading->setValue(load->progress());
    if (load->isDone()) co_return;
    co_await hf::nextFrame();
  }
}

HF_REGISTER_COMPONENT(Loading_Start);
