#include "UI/ScreenLinks.h"

#include <string>

#include "UI/ScreenState.h"
#include "UI/UI_PopupInfo.h"
#include "core/error.h"
#include "foundation/JsonDataGame.h"
#include "scene/component.h"
#include "scene/fields.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace ScreenLinks {

namespace {

hf::Component* FindIn(hf::Object& o, std::string_view typeName) {
  for (auto& c : o.components())
    if (typeName == c->typeName()) return c.get();
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (hf::Component* c = FindIn(o.child(i), typeName)) return c;
  return nullptr;
}

hf::Component* Find(std::string_view typeName) {
  hf::Runtime* runtime = hf::Runtime::current();
  if (!runtime) return nullptr;
  for (auto& root : runtime->roots())
    if (hf::Component* c = FindIn(*root, typeName)) return c;
  return nullptr;
}

// Reads one described flag of a component; the other fields are left alone.
class FlagReader : public hf::Fields {
 public:
  explicit FlagReader(std::string_view name) : name_(name) {}
  bool found = false;
  bool flag = false;

  void value(const char* name, bool& v, unsigned) override {
    if (name_ == name) found = true, flag = v;
  }
  void value(const char*, std::int64_t&, unsigned) override {}
  void value(const char*, double&, unsigned) override {}
  void value(const char*, std::string&, unsigned) override {}
  void value(const char*, hf::Vec4&, int, unsigned) override {}
  void value(const char*, hf::Quat&, unsigned) override {}
  void reference(const char*, hf::RefSlot, unsigned) override {}
  void asset(const char*, hf::AssetSlot, unsigned) override {}
  void list(const char*, hf::ListSlot, unsigned) override {}
  void structure(const char*, hf::StructSlot, unsigned) override {}
  void data(const char*, nlohmann::ordered_json&, unsigned) override {}

 private:
  std::string_view name_;
};

bool Flag(std::string_view typeName, std::string_view flag) {
  hf::Component* c = Find(typeName);
  if (!c || !c->object().activeInHierarchy()) return false;
  FlagReader reader(flag);
  c->describe(reader);
  return reader.found && reader.flag;
}

void OpenOrSayNotAvailable(std::string_view typeName) {
  if (Call(typeName, "Show")) return;
  std::string text = "message_notAvailable";
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    if (auto it = texts.find(text); it != texts.end()) text = it->second;
  }
  if (UI_PopupInfo::instance) UI_PopupInfo::instance->Show(text);
}

}  // namespace

bool Call(std::string_view typeName, std::string_view method) {
  hf::Component* c = Find(typeName);
  return c && c->callMethod(std::string(method), {});
}

// Until the main menu's controller is in the scene, its stand-in node is shown.
void ShowMenu() {
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
  if (Call("UI_MenuCtrl", "Show_Menu")) return;
  if (hf::Runtime* runtime = hf::Runtime::current()) {
    if (hf::Object* menu = runtime->find("Interface/Menu")) menu->setActive(true);
  }
}

bool StagePageOpen() {
  return Flag("UI_Menu_StageManager", "isShowMenu");
}
void CloseStagePage() {
  Call("UI_Menu_StageManager", "Close_StageSelect_WithoutAudio");
}

void CloseShop() {
  Call("UI_Menu_Shop", "Click_Close");
}
void CloseSetting() {
  Call("UI_Menu_Setting", "Click_Close");
}
void ClosePost() {
  Call("UI_Menu_Mailbox", "Click_Close");
}
void CloseDailyGift() {
  Call("DailyGiftManager", "Click_Close");
}

void ShowShop() {
  OpenOrSayNotAvailable("UI_Menu_Shop");
}
void ShowSetting() {
  OpenOrSayNotAvailable("UI_Menu_Setting");
}

bool HintVideoOpen() {
  return Flag("UI_HintMenual", "isShow");
}
void CloseHintVideo() {
  Call("UI_HintMenual", "Click_Close");
}

}  // namespace ScreenLinks
