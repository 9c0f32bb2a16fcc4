#pragma once
// The in-play hint buttons: the search hint, paid for on every press, and the door to the hint
// video panel. A search press pays, then runs the scan: the scanner rises at once, the targets
// glow startdelay seconds later for enddelay seconds, and their added glow is removed startdelay
// seconds after that. Input is blocked from the scanner to the end of the glow.
#include "core/sequence.h"
#include "scene/component.h"
#include "widgets/label.h"

class UI_HintCtrl : public hf::Component {
  HF_COMPONENT(UI_HintCtrl)

 public:
  static hf::Ref<UI_HintCtrl> instance;

  float startdelay = 1;  // seconds
  float enddelay = 2;    // seconds
  // The price labels under the two buttons, filled from the wallet's prices; may be empty.
  hf::Ref<hf::Label> tmp_priceSearch, tmp_priceManual;

  // Short of gold: the "not enough gold" popup, and nothing else.
  void Click_Search();
  void Click_Manual();
  hf::Sequence StartHint();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
