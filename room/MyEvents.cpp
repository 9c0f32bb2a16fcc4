/*
 * The base step just waits a frame, so a list that contains one still moves on; the helpers give
 * derived steps their parent object and an optional sound.
 */
#include "room/MyEvents.h"

#include "foundation/AudioCtrl.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(MyEvents);

hf::Sequence MyEvents::PlayEvent() {
  co_await hf::nextFrame();
}

hf::Object& MyEvents::Parent() const {
  hf::Object* parent = object().parent();
  if (!parent) throw hf::ScriptError(displayName() + ": the step's object has no parent");
  return *parent;
}

void MyEvents::PlaySfx() const {
  if (sfx != AudioData::SFX_data::sfx_none && AudioCtrl::instance)
    AudioCtrl::instance->Play_SFX(sfx);
}

void MyEvents::describe(hf::Fields& f) {
  f("sfx", sfx);
}
