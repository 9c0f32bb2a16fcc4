/*
 * Supplies the default sequences, which finish after one frame, and the cleanup on disable.
 */
#include "room/Touch_Event.h"

HF_REGISTER_COMPONENT(Touch_Event);

hf::Sequence Touch_Event::CorDoEvnet() {
  co_await hf::nextFrame();
}

hf::Sequence Touch_Event::CorMyDoEvnet() {
  co_await hf::nextFrame();
}

void Touch_Event::onDisable() {
  stopSequences();
}
