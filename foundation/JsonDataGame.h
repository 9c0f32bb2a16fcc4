#pragma once
// Every text the player reads comes from four tables per language among the resources: interface
// texts, items, event dialogue and narration. This component picks the language and reads the
// four tables of it when it is created.
#include <map>
#include <string>
#include <vector>

#include "scene/component.h"

struct ItemData {
  int stage = 0;
  int id = 0;
  std::string text_name;
  bool isHint = false;
  std::string resource_name;
};

struct DialogueEventData {
  std::string char_name;
  std::string text;
};

struct DialogueNormalData {
  std::string text;
};

struct UITextData {
  std::string id;
  std::string text;
};

class JsonDataGame : public hf::Component {
  HF_COMPONENT(JsonDataGame)

 public:
  enum class MyLang { en = 0, kr = 1, jp = 2, ru = 3 };

  static hf::Ref<JsonDataGame> instance;

  MyLang myLanguage = MyLang::en;
  std::string myLanguagePath = "en";
  std::map<std::string, std::string> dic_UIText;
  std::map<int, std::vector<ItemData>> dic_itemDataAll;
  std::map<int, ItemData> dic_itemDataInStage;
  std::map<int, std::vector<DialogueEventData>> dic_dialogueEvent;
  std::map<int, DialogueNormalData> dic_dialogueNormal;

  void SetLocalLanguage();
  void Load_UIText();
  void Load_ItemDataAll();
  void Load_DialogueEventData();
  void Load_DialogueNormallData();
  // Rebuilds dic_itemDataInStage for the current stage; keeps it when that stage has no items.
  void Load_ItemDataInStage();

  void awake() override;

  // The code of a language as stored and as its folder is named.
  static const char* Code(MyLang lang);
  // The language whose CJK faces draw the language's text ("ko", "ja"): Han characters differ.
  static const char* FaceLanguage(MyLang lang);

 private:
  void ChooseLanguage();
};
