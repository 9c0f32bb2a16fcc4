/*
 * Chooses the language, then fills the text maps from JSON tables in that language's folder.
 * SetLocalLanguage has to run first, because the loaders build their paths from myLanguagePath.
 * Faults are raised as exceptions, which leave the loader at that point and are met by the guard
 * in awake. Load_ItemDataInStage is not part of that chain: it picks one stage's items out of the
 * loaded ones and needs Manager_Game::instance to be set.
 */
#include "foundation/JsonDataGame.h"

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "device/files.h"
#include "device/locale.h"
#include "device/preferences.h"
#include "foundation/Manager_Game.h"
#include "render/text/font_library.h"
#include "render/text_mesh.h"
#include "scene/template.h"

hf::Ref<JsonDataGame> JsonDataGame::instance;

namespace {

using Json = nlohmann::json;

// A table of the current language; raises ScriptError (which ends the creation steps there) when
// it is missing or not JSON.
Json readTable(const std::string& lang, const char* table) {
  std::string path = "TextData/" + lang + "/" + table;
  std::string file = hf::resourceFile(path, ".json");
  if (file.empty()) throw hf::ScriptError("the text table " + path + " is missing");
  hf::FileRead r = hf::readFile(file);
  if (!r.ok()) throw hf::ScriptError("the text table " + path + " cannot be read: " + r.error);
  // With its last argument false the parser does not throw on bad text but returns a discarded
  // value, which the next line turns into an error naming the table.
  Json j = Json::parse(r.bytes, nullptr, false);
  if (j.is_discarded()) throw hf::ScriptError("the text table " + path + " is not JSON");
  return j;
}

// Accepts a key only if the number uses up the whole text: "12a" gives 12 with used = 2, short of
// the length 3, and is refused. A number too large for int throws inside stoi, leaves used at 0
// and fails the same test.
int idOf(const std::string& key, const char* table) {
  std::size_t used = 0;
  int id = 0;
  try {
    id = std::stoi(key, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != key.size()) throw hf::ScriptError(std::string(table) + ": '" + key + "' is no id");
  return id;
}

}  // namespace

const char* JsonDataGame::Code(MyLang lang) {
  switch (lang) {
    case MyLang::kr:
      return "kr";
    case MyLang::jp:
      return "jp";
    case MyLang::ru:
      return "ru";
    case MyLang::en:
      break;
  }
  // English shares this return with values outside the enumeration.
  return "en";
}

// Han characters are drawn in the Korean faces for Korean and the Japanese ones otherwise.
const char* JsonDataGame::FaceLanguage(MyLang lang) {
  return lang == MyLang::kr ? "ko" : "ja";
}

void JsonDataGame::awake() {
  if (!instance) instance = this;
  // The steps run in order; a faulty table ends them there, and the tables after it stay empty.
  hf::guarded("JsonDataGame", [&] {
    SetLocalLanguage();
    Load_UIText();
    Load_ItemDataAll();
    Load_DialogueEventData();
    Load_DialogueNormallData();
  });
}

namespace {

// Both font libraries get the same default, "ko" for Korean and "ja" for the other languages,
// English and Russian included.
void useFacesOf(JsonDataGame::MyLang lang) {
  const char* cjk = JsonDataGame::FaceLanguage(lang);
  hf::FontLibrary::shared().setDefaultLanguage(cjk);
  hf::worldFonts().setDefaultLanguage(cjk);
}

}  // namespace

void JsonDataGame::SetLocalLanguage() {
  ChooseLanguage();
  useFacesOf(myLanguage);
}

void JsonDataGame::ChooseLanguage() {
  auto& prefs = hf::preferences();
  // A stored choice wins over the system's language, which is asked only while the key is absent.
  if (prefs.hasKey("my.language")) {
    std::string stored = prefs.getString("my.language");
    // English is set first as the fallback: a stored "ru" is matched in the loop, while an unknown
    // "fr" matches nothing and stays English. The stored text is not rewritten.
    myLanguage = MyLang::en;
    for (MyLang l : {MyLang::kr, MyLang::jp, MyLang::ru}) {
      if (stored == Code(l)) myLanguage = l;
    }
    // Only the four codes name a folder: anything else reads the English tables.
    myLanguagePath = Code(myLanguage);
    return;
  }
  switch (hf::systemLanguage()) {
    case hf::SystemLanguage::korean:
      myLanguage = MyLang::kr;
      break;
    case hf::SystemLanguage::japanese:
      myLanguage = MyLang::jp;
      break;
    case hf::SystemLanguage::russian:
      myLanguage = MyLang::ru;
      break;
    case hf::SystemLanguage::other:
      myLanguage = MyLang::en;
      break;
  }
  myLanguagePath = Code(myLanguage);
  // Stored at once, so a later change of the system's language no longer changes the game's.
  prefs.setString("my.language", myLanguagePath);
}

void JsonDataGame::Load_UIText() {
  Json table = readTable(myLanguagePath, "ui_text");
  if (!table.is_array()) throw hf::ScriptError("ui_text is not a list");
  for (auto& row : table) {
    UITextData d{row.at("id").get<std::string>(), row.at("text").get<std::string>()};
    // Rows go straight into the member map, so those before a faulty row stay. The map has to be
    // empty beforehand, as emplace refuses a key that is already there.
    if (!dic_UIText.emplace(d.id, d.text).second) {
      throw hf::ScriptError("ui_text has the key '" + d.id + "' twice");
    }
  }
}

void JsonDataGame::Load_ItemDataAll() {
  Json table = readTable(myLanguagePath, "Item");
  if (!table.is_array()) throw hf::ScriptError("Item is not a list");
  for (auto& row : table) {
    ItemData d;
    d.stage = row.at("stage").get<int>();
    d.id = row.at("id").get<int>();
    d.text_name = row.at("text_name").get<std::string>();
    d.isHint = row.at("isHint").get<bool>();
    d.resource_name = row.at("resource_name").get<std::string>();
    auto& list = dic_itemDataAll[d.stage];
    // Ids need to be unique within a stage only: id 3 may appear in stage 1 and again in stage 2.
    for (auto& other : list) {
      if (other.id == d.id) {
        throw hf::ScriptError("Item has the id " + std::to_string(d.id) + " twice in stage " +
                              std::to_string(d.stage));
      }
    }
    list.push_back(std::move(d));
  }
}

void JsonDataGame::Load_DialogueEventData() {
  Json table = readTable(myLanguagePath, "Dialogue_Event");
  // Built aside and moved in at the end, so an error halfway leaves the member map as it was.
  std::map<int, std::vector<DialogueEventData>> result;
  for (auto& [key, lines] : table.items()) {
    auto& list = result[idOf(key, "Dialogue_Event")];
    for (auto& line : lines) {
      list.push_back({line.at("char_name").get<std::string>(), line.at("text").get<std::string>()});
    }
  }
  dic_dialogueEvent = std::move(result);
}

void JsonDataGame::Load_DialogueNormallData() {
  Json table = readTable(myLanguagePath, "Dialogue_Normal");
  std::map<int, DialogueNormalData> result;
  for (auto& [key, value] : table.items()) {
    // Assignment means a later key with the same number replaces the earlier entry, whereas the
    // event table appends its lines to the same list.
    result[idOf(key, "Dialogue_Normal")] = {value.at("text").get<std::string>()};
  }
  dic_dialogueNormal = std::move(result);
}

void JsonDataGame::Load_ItemDataInStage() {
  auto it = dic_itemDataAll.find(Manager_Game::instance->myStage);
  if (it == dic_itemDataAll.end()) return;
  // Keys the stage's list by item id; the load has already refused double ids within a stage, so
  // no item hides another.
  std::map<int, ItemData> result;
  for (auto& item : it->second)
    result[item.id] = item;
  dic_itemDataInStage = std::move(result);
}

HF_REGISTER_COMPONENT(JsonDataGame);
