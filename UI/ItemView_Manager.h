#pragma once
// The item close-up's models and camera. Every item of the current stage has its model made,
// hidden, under the turntable when the room loads; the close-up shows the one asked for.
#include <map>

#include "render/camera_component.h"
#include "scene/component.h"
#include "scene/object.h"

class ItemView_Item;

class ItemView_Manager : public hf::Component {
  HF_COMPONENT(ItemView_Manager)

 public:
  static hf::Ref<ItemView_Manager> instance;

  hf::Ref<hf::Object> obj_root;      // the close-up's 3D root
  hf::Ref<hf::Transform> tr_target;  // the turntable: every model is its child
  hf::Ref<hf::Camera> camera_itemView;
  bool isShow = false;
  float origin_fov = 0;  // degrees, read at the first start
  std::map<int, hf::Ref<ItemView_Item>> dic_stageItems;

  // Rebuilds the current stage's models.
  void Set_StageItem();
  void Show_ItemView(int itemId);
  void Close_ItemView();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
