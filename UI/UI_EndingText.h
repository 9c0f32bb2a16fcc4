#pragma once
// A full-screen card with a message: fades in over 0.5 s, waits for its close button, fades out
// over 0.2 s. isShow holds from Show until the card has faded out.
#include <string>

#include "core/sequence.h"
#include "scene/component.h"
#include "widgets/canvas_group.h"
#include "widgets/label.h"

class UI_EndingText : public hf::Component {
  HF_COMPONENT(UI_EndingText)

 public:
  static hf::Ref<UI_EndingText> instance;

  bool isShow = false;
  hf::Ref<hf::CanvasGroup> canvas_root;
  hf::Ref<hf::Label> tmp_text;

  void Show(std::string message);
  void Click_Close();
  hf::Sequence OnShow();
  hf::Sequence OnClose();

  void awake() override;
  void describe(hf::Fields& f) override;
};
