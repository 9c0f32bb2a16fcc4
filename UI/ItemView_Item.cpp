/*
 * Names the tag's two fields; ItemView_Manager::Set_StageItem overwrites both on each model it
 * makes.
 */
#include "UI/ItemView_Item.h"

void ItemView_Item::describe(hf::Fields& f) {
  f("myId", myId);
  f("myName", myName);
}

HF_REGISTER_COMPONENT(ItemView_Item);
