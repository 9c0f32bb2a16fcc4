#pragma once
// The room title card, "ROOM <chapter>-<k>": a bar wipes in, the title types itself out, the bar
// wipes out and the room's music starts. Its end hands the room to the player: turning allowed,
// input unblocked, the game state Play.
#include <string>

#include "core/sequence.h"
#include "render/material.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/label.h"

class UI_StartPopup : public hf::Component {
  HF_COMPONENT(UI_StartPopup)

 public:
  static hf::Ref<UI_StartPopup> instance;

  hf::Ref<hf::Object> obj_root;
  hf::Ref<hf::Label> tmp_text;  // the title; its object is shown only while the title is up
  // The bar. Its "_FadeAmount" runs from 1 (hidden) down to -0.1 (whole) and back: the wipe
  // shows the part of the bar from its left edge that the amount has uncovered.
  hf::Ref<hf::ImageView> img_bar;
  hf::Ref<hf::ImageView> img_back;  // the dimming backdrop; only its alpha moves
  hf::Material mat;                 // the bar's material values, "_FadeAmount" among them

  void Show_Popup();
  hf::Sequence OnShow();
  hf::Sequence Fade_Bar(float start, float end, float duration);
  hf::Sequence Fade_Back(float start, float end, float fadeTime);

  // "ROOM " + chapter + "-" + the stage's place on its chapter page, 1 to 7.
  static std::string Title(int chapter, int stage);

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  void SetFadeAmount(float v);
};
