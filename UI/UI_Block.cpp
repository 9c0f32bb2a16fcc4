/*
 * Keeps isBlock and the blocker object's active state in step; the first component to awake
 * becomes instance.
 */
#include "UI/UI_Block.h"

hf::Ref<UI_Block> UI_Block::instance;

void UI_Block::awake() {
  if (!instance) instance = this;
}

void UI_Block::describe(hf::Fields& f) {
  f("obj_block", obj_block, hf::Fields::required);
}

void UI_Block::SetActiveBlock(bool active) {
  isBlock = active;
  obj_block->setActive(active);
}

HF_REGISTER_COMPONENT(UI_Block);
