#pragma once
// The item close-up's panel: the item's name and a close button over the close-up camera's view.
#include <string>

#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"

class UI_ItemView : public hf::Component {
  HF_COMPONENT(UI_ItemView)

 public:
  static hf::Ref<UI_ItemView> Instance;  // registered when the panel is first enabled

  hf::Ref<hf::Object> obj_root;
  hf::Ref<hf::Label> tmp_itemName;

  void Show(std::string itemName);
  // Also the back key's action while the close-up is open.
  void Click_Close();

  void onEnable() override;
  void describe(hf::Fields& f) override;
};
