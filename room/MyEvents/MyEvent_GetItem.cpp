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
// frame still runs (the item arrives) and the wait never ends. The burst is ended by a delayed
// call, which outlives the hiding, so it goes after its time either way.
hf::Sequence MyEvent_GetItem::PlayEvent() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_getItem);
  hf::Object& parent = Parent();
  hf::Ref<hf::Object> effect = hf::instantiate(runtime(), kEffect);
  if (effect) {
    effect->transform().setPosition(parent.transform().position());
    invoke("EndEffect", kEffectSeconds, [effect] {
      if (effect) hf::destroy(effect.get());
    });
  }
  parent.setActive(false);
  PlayInterface::GetItem(id);
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(false);
  int stage = StageManager::instance ? StageManager::instance->myStage : 0;
  PlayInterface::LogEvent(fmt::format("Stage_{}_{}", stage, parent.name()), "GET_ITEM", "done");
  hf::log::info("Item_Stage_{}_{}", stage, parent.name());
  co_await hf::waitSeconds(kEffectSeconds);
}

void MyEvent_GetItem::describe(hf::Fields& f) {
  f("id", id);
  f("myItem", myItem);
}
