/*
 * Lights the current language's label and switches to another one on request. A Click method goes
 * through Ask, whose yes answer leads to Change; the OnChage methods call Change without the
 * question. Labels are coloured in start alone, as a change reloads the game.
 */
#include "UI/UI_Menu_Setting_Language.h"

#include <string>

#include "UI/UI_PopupWindow.h"
#include "device/preferences.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "scene/runtime.h"

void UI_Menu_Setting_Language::describe(hf::Fields& f) {
  f("tmp_en", tmp_en, hf::Fields::required);
  f("tmp_kr", tmp_kr, hf::Fields::required);
  f("tmp_jp", tmp_jp, hf::Fields::required);
  f("tmp_ru", tmp_ru, hf::Fields::required);
  f("color_active", color_active);
  f("color_inactive", color_inactive);
  f.method("Click_EN", [this] { Click_EN(); });
  f.method("Click_KR", [this] { Click_KR(); });
  f.method("Click_JP", [this] { Click_JP(); });
  f.method("Click_RU", [this] { Click_RU(); });
}

void UI_Menu_Setting_Language::start() {
  // The array is indexed by the value of myLanguage, so its order must match the MyLang enum.
  hf::Ref<hf::Label> labels[] = {tmp_en, tmp_kr, tmp_jp, tmp_ru};
  for (auto& label : labels)
    label->color = color_inactive;
  if (JsonDataGame::instance) labels[int(JsonDataGame::instance->myLanguage)]->color = color_active;
}

void UI_Menu_Setting_Language::Ask(MyLang lang) {
  // Choosing the language already in use does nothing. Without a JsonDataGame there is nothing to
  // compare with, and the question is asked.
  if (JsonDataGame::instance && JsonDataGame::instance->myLanguage == lang) return;
  const char* key = ui_key::languageQuestion[static_cast<int>(lang)];
  // The popup keeps the callback until the player answers, so it captures a Ref and tests it
  // first: if the row is gone by then, the answer has no effect.
  hf::Ref<UI_Menu_Setting_Language> self(this);
  UI_PopupWindow::instance->Show_Popup_YESNO(
      uiText(key) + "\n" + uiText(ui_key::languageConfirm),
      [self, lang] {
        if (self) self->Change(lang);
      },
      nullptr);
}

// The boot scene discards the game state and brings everything up again; the store reaches the
// disk at the end of this frame, before the load.
void UI_Menu_Setting_Language::Change(MyLang lang) {
  hf::preferences().setString("my.language", JsonDataGame::Code(lang));
  runtime().loadScene("Start");
}

void UI_Menu_Setting_Language::Click_EN() {
  Ask(MyLang::en);
}
void UI_Menu_Setting_Language::Click_KR() {
  Ask(MyLang::kr);
}
void UI_Menu_Setting_Language::Click_JP() {
  Ask(MyLang::jp);
}
void UI_Menu_Setting_Language::Click_RU() {
  Ask(MyLang::ru);
}
void UI_Menu_Setting_Language::OnChageEN() {
  Change(MyLang::en);
}
void UI_Menu_Setting_Language::OnChageKR() {
  Change(MyLang::kr);
}
void UI_Menu_Setting_Language::OnChageJP() {
  Change(MyLang::jp);
}
void UI_Menu_Setting_Language::OnChageRU() {
  Change(MyLang::ru);
}

HF_REGISTER_COMPONENT(UI_Menu_Setting_Language);
