#pragma once
// The consent form on screen: what the ads may use, and the two answers. The consent service
// opens it and hears the answer; the form closes with the answer.
#include <functional>

#include "consent/consent.h"
#include "scene/component.h"
#include "scene/object.h"

class UI_ConsentForm : public hf::Component {
  HF_COMPONENT(UI_ConsentForm)

 public:
  static hf::Ref<UI_ConsentForm> instance;  // the first one made

  hf::Ref<hf::Object> obj_root;

  void Open(std::function<void(hf::consent::Choice)> answered);
  void Click_Agree();
  void Click_Decline();
  bool isOpen() const { return obj_root->activeSelf(); }

  void describe(hf::Fields& f) override;
  void awake() override;

 private:
  void Answer(hf::consent::Choice choice);
  std::function<void(hf::consent::Choice)> answered_;
};
