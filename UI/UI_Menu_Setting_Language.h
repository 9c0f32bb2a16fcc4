#pragma once
// The language row of the settings screen: four labels, the current language's lit. Choosing
// another language asks first, then stores it and restarts the game from the boot scene, which
// reads every text again in the new language.
#include "core/math.h"
#include "foundation/JsonDataGame.h"
#include "scene/component.h"
#include "widgets/label.h"

class UI_Menu_Setting_Language : public hf::Component {
  HF_COMPONENT(UI_Menu_Setting_Language)

 public:
  hf::Ref<hf::Label> tmp_en;
  hf::Ref<hf::Label> tmp_kr;
  hf::Ref<hf::Label> tmp_jp;
  hf::Ref<hf::Label> tmp_ru;
  hf::Color color_active = hf::Color::hex("#EBC27A");
  hf::Color color_inactive = hf::Color::hex("#A9B5C3");

  void Click_EN();
  void Click_KR();
  void Click_JP();
  void Click_RU();
  void OnChageEN();
  void OnChageKR();
  void OnChageJP();
  void OnChageRU();

  void describe(hf::Fields& f) override;
  void start() override;

 private:
  using MyLang = JsonDataGame::MyLang;
  void Ask(MyLang lang);
  void Change(MyLang lang);
};
