#pragma once
// Fills the label beside it with an interface text of the current language when first shown.
#include <string>

#include "scene/component.h"

class UIText_Local : public hf::Component {
  HF_COMPONENT(UIText_Local)

 public:
  std::string myId;  // the interface text key; empty leaves the label as placed

  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  bool done_ = false;
};
