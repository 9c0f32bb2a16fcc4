#include "UI/ItemView_Manager.h"

#include "UI/ItemView_Item.h"
#include "UI/UI_Dialogue_Normal.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_ItemView.h"
#include "foundation/JsonDataGame.h"
#include "scene/template.h"

hf::Ref<ItemView_Manager> ItemView_Manager::instance;

void ItemView_Manager::awake() {
  if (!instance) instance = this;
}

void ItemView_Manager::start() {
  origin_fov = camera_itemView->settings().fieldOfView;
}

void ItemView_Manager::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("tr_target", tr_target, hf::Fields::required);
  f("camera_itemView", camera_itemView, hf::Fields::required);
}

void ItemView_Manager::Set_StageItem() {
  JsonDataGame::instance->Load_ItemDataInStage();
  for (auto& child : tr_target->object().children())
    hf::destroy(child.get());
  dic_stageItems.clear();
  int stage = UI_Inventory::CurrentStage();
  for (auto& [id, item] : JsonDataGame::instance->dic_itemDataInStage) {
    if (item.stage != stage) continue;
    std::string path = "Prefabs/Items/" + std::to_string(stage) + "/" + item.resource_name;
    // An item drawn only in the inventory has no model; its close-up shows the name alone.
    if (hf::resourceFile(path, ".lua").empty()) continue;
    hf::Object* model = hf::instantiate(runtime(), path, &tr_target->object());
    if (!model) continue;
    model->transform().setLocalPosition({0, 0, 0});
    model->transform().setLocalScale({1, 1, 1});
    model->setName(item.resource_name);
    model->setActive(false);
    auto* tag = model->getComponent<ItemView_Item>();
    if (!tag) tag = model->addComponent<ItemView_Item>();
    tag->myId = id;
    tag->myName = item.text_name;
    dic_stageItems[id] = tag;
  }
}

void ItemView_Manager::Show_ItemView(int itemId) {
  isShow = true;
  obj_root->setActive(true);
  camera_itemView->settings().fieldOfView = origin_fov;
  tr_target->setLocalRotation(hf::Quat(1, 0, 0, 0));
  std::string name;
  auto it = dic_stageItems.find(itemId);
  if (it != dic_stageItems.end() && it->second) {
    it->second->object().setActive(true);
    name = it->second->myName;
  } else if (auto item = JsonDataGame::instance->dic_itemDataInStage.find(itemId);
             item != JsonDataGame::instance->dic_itemDataInStage.end()) {
    name = item->second.text_name;
  }
  UI_ItemView::Instance->Show(name);
  // A narration line still up would lie over the close-up's own caption.
  if (UI_Dialogue_Normal::instance) UI_Dialogue_Normal::instance->Hide();
}

void ItemView_Manager::Close_ItemView() {
  isShow = false;
  for (auto& [id, item] : dic_stageItems) {
    if (item) item->object().setActive(false);
  }
  // The close-up's camera clears the whole screen, so its root goes with the models; left shown,
  // it would hide the room for good.
  obj_root->setActive(false);
}

HF_REGISTER_COMPONENT(ItemView_Manager);
