#pragma once
// The tag on an item's close-up model.
#include <string>

#include "scene/component.h"

class ItemView_Item : public hf::Component {
  HF_COMPONENT(ItemView_Item)

 public:
  int myId = 0;
  std::string myName;  // the item's display name

  void describe(hf::Fields& f) override;
};
