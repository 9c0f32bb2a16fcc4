#include "room/MyEvents/MyEvent_GetItem.h"

#include <fmt/format.h>

#include "UI/UI_Block.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "room/PlayInterface.h"
#include "room/StageManager.h"
#include "scene/runtime.h"
#include "scene/template.h"

HF_REGISTER_COMPONENT(MyEvent_GetItem);

// When the parent is the playing controller's object, hiding it stops this pass: the rest of this
// frame still runs (the item arrives) and the wait never ends. The burst ends itself by a delayed
// call of its own, so it goes after its time even when the room, and this step, are gone first.
// A second pass of the same list (a step does not guard against two) gives nothing again.
hf::Sequence MyEvent_GetItem::PlayEvent() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_getItem);
  hf::Object& parent = Parent();
  if (hf::Object* effect = hf::instantiate(runtime(), kEffect)) {
    effect->transform().setPosition(parent.transform().position());
    EndAfter(*effect, kEffectSeconds);
  }
  parent.setActive(false);
  if (!given_) PlayInterface::GetItem(id);
  given_ = true;
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  int stage = StageManager::instance ? StageManager::instance->myStage : 0;
  PlayInterface::LogEvent(fmt::format("Stage_{}_{}", stage, parent.name()), "GET_ITEM", "done");
  hf::log::info("Item_Stage_{}_{}", stage, parent.name());
  co_await hf::waitSeconds(kEffectSeconds);
}

void MyEvent_GetItem::EndAfter(hf::Object& effect, double seconds) {
  hf::Ref<hf::Object> ref(&effect);
  auto end = [ref] {
    if (ref) hf::destroy(ref.get());
  };
  if (!effect.components().empty()) {
    effect.components().front()->invoke("End", seconds, end);
  } else {
    hf::destroy(&effect);  // nothing on it to show
  }
}

void MyEvent_GetItem::describe(hf::Fields& f) {
  f("id", id);
  f("myItem", myItem);
}
