#include "UI/UI_Menu_Setting.h"

#include "UI/ScreenLinks.h"
#include "UI/ScreenState.h"
#include "UI/UI_PauseMenu.h"
#include "UI/UI_PopupInfo.h"
#include "UI/UI_PopupWindow.h"
#include "UI/support_links.h"
#include "consent/consent.h"
#include "core/log.h"
#include "device/links.h"
#include "device/locale.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "online/FireBaseManager.h"
#include "online/GDPA_Manager.h"
#include "online/LocalNotification.h"
#include "room/PlayInterface.h"
#include "scene/runtime.h"
#include "widgets/rect_transform.h"

using AudioData::UI_data;

hf::Ref<UI_Menu_Setting> UI_Menu_Setting::instance;

namespace {

constexpr const char* kBgmKey = "my.bgm";
constexpr const char* kSfxKey = "my.sfx";
constexpr const char* kNotiKey = "my.noti";

// A missing switch counts as on and is written as on.
bool StoredOn(const char* key) {
  auto& prefs = hf::preferences();
  if (!prefs.hasKey(key)) prefs.setInt(key, 1);
  return prefs.getInt(key, 1) != 0;
}

void PlayLight() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}

void Toast(const std::string& key) {
  if (UI_PopupInfo::instance) UI_PopupInfo::instance->Show(uiText(key));
}

// The chapter cards redraw themselves from the records; they belong to the main menu, which is
// found by its component's name so that this screen works with or without it.
void RefreshChapterCards() {
  hf::Runtime* runtime = hf::Runtime::current();
  if (!runtime) return;
  auto visit = [](auto& self, hf::Object& o) -> bool {
    for (auto& c : o.components()) {
      if (std::string_view(c->typeName()) == "UI_Menu_ChapterManager") {
        c->callMethod("Reflesh_All", "");
        return true;
      }
    }
    for (auto& child : o.children()) {
      if (self(self, *child)) return true;
    }
    return false;
  };
  for (auto& root : runtime->roots()) {
    if (visit(visit, *root)) return;
  }
}

// Over a room the pause menu lies under the settings; the graphics panel hides it while it is
// open, so that nothing stands between the player and the picture it changes.
void ShowPauseMenuBehind(bool shown) {
  auto& pause = UI_PauseMenu::instance;
  if (pause && pause->isPause && pause->root_menu) pause->root_menu->setActive(shown);
}

// The privacy and consent buttons share a row; when only one of them is shown it moves to the
// middle, so the row does not lean to one side.
void CentreLoneButton(hf::Object& a, hf::Object& b) {
  if (a.activeSelf() == b.activeSelf()) return;
  hf::Object& lone = a.activeSelf() ? a : b;
  if (auto* rect = lone.getComponent<hf::RectTransform>()) rect->anchoredPosition.x = 0;
}

}  // namespace

void UI_Menu_Setting::describe(hf::Fields& f) {
  f("root", root, hf::Fields::required);
  f("toggle_bgm", toggle_bgm, hf::Fields::required);
  f("toggle_sfx", toggle_sfx, hf::Fields::required);
  f("toggle_noti", toggle_noti, hf::Fields::required);
  f("tmp_ver", tmp_ver, hf::Fields::required);
  f("tmp_uid", tmp_uid, hf::Fields::required);
  f("button_privacy", button_privacy, hf::Fields::required);
  f("button_gdpa", button_gdpa, hf::Fields::required);
  f("obj_graphics", obj_graphics);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
  f.method("Toggle_BGM", [this] { Toggle_BGM(); });
  f.method("Toggle_SFX", [this] { Toggle_SFX(); });
  f.method("Toggle_Notification", [this] { Toggle_Notification(); });
  f.method("Click_ResetStage", [this] { Click_ResetStage(); });
  f.method("Click_Privacy", [this] { Click_Privacy(); });
  f.method("Click_Mail", [this] { Click_Mail(); });
  f.method("Click_Achivement", [this] { Click_Achivement(); });
  f.method("Click_LeaderBoard", [this] { Click_LeaderBoard(); });
  f.method("Click_GDPA", [this] { Click_GDPA(); });
  f.method("Click_Graphics", [this] { Click_Graphics(); });
}

void UI_Menu_Setting::awake() {
  if (!instance) instance = this;
}

void UI_Menu_Setting::start() {
  tmp_ver->setText("VER. " + hf::applicationVersion());
  // The signed-in user's id; a dash until the sign-in has succeeded.
  const auto& signIn = FireBaseManager::instance;
  std::string uid = signIn && !signIn->myUID.empty() ? signIn->myUID : "-";
  tmp_uid->setText("UID " + uid);
  StartSoundSetting();
  button_privacy->setActive(hf::preferences().getString("my.language") == "kr");
  button_gdpa->setActive(IsEuropeanRegion(hf::systemRegion()));
  CentreLoneButton(*button_privacy, *button_gdpa);
}

void UI_Menu_Setting::StartSoundSetting() {
  if (!StoredOn(kBgmKey)) {
    if (AudioCtrl::instance) AudioCtrl::instance->Mute_BGM(true);
    toggle_bgm->setIsOnWithoutNotify(false);
  }
  if (!StoredOn(kSfxKey)) {
    if (AudioCtrl::instance) AudioCtrl::instance->Mute_SFX(true);
    toggle_sfx->setIsOnWithoutNotify(false);
  }
  if (!StoredOn(kNotiKey)) {
    isPush = true;
    toggle_noti->setIsOnWithoutNotify(false);
  }
  isSet = true;
  NotificationCheck();
}

void UI_Menu_Setting::NotificationCheck() {
  if (LocalNotification::instance) LocalNotification::instance->NotificationCheck();
}

// The consent service asks in exactly these regions.
bool UI_Menu_Setting::IsEuropeanRegion(std::string_view region) {
  return hf::consent::ConsentService::AskedIn(region);
}

std::string UI_Menu_Setting::EscapeURL(std::string_view url) {
  return hf::escapeUrl(url);
}

std::string UI_Menu_Setting::MailBody(std::string_view product, std::string_view version,
                                      std::string_view model, std::string_view os) {
  const std::string rule(63, '-');
  const std::string nbsp = "\u00A0";
  std::string body = "\n\n" + rule + "\n";
  body += "Game Name : " + std::string(product) + "\n";
  body += "Game Version : " + std::string(version) + "\n";
  body += "Device" + nbsp + "Model" + nbsp + ":" + nbsp + std::string(model) + "\n";
  body += "Device" + nbsp + "OS" + nbsp + ":" + nbsp + std::string(os) + "\n";
  body += rule;
  return body;
}

void UI_Menu_Setting::Toggle_BGM() {
  bool on = toggle_bgm->isOn();
  if (AudioCtrl::instance) AudioCtrl::instance->Mute_BGM(!on);
  hf::preferences().setInt(kBgmKey, on ? 1 : 0);
}

void UI_Menu_Setting::Toggle_SFX() {
  bool on = toggle_sfx->isOn();
  if (AudioCtrl::instance) AudioCtrl::instance->Mute_SFX(!on);
  hf::preferences().setInt(kSfxKey, on ? 1 : 0);
}

void UI_Menu_Setting::Toggle_Notification() {
  if (toggle_noti->isOn()) {
    isPush = false;
    hf::preferences().setInt(kNotiKey, 1);
    NotificationCheck();
  } else {
    isPush = true;
    hf::preferences().setInt(kNotiKey, 0);
    if (LocalNotification::instance) LocalNotification::instance->CancelAllScheduledNotifications();
  }
}

void UI_Menu_Setting::Show() {
  if (ScreenState::instance) ScreenState::instance->menuState = MenuState::Menu_Setting;
  PlayLight();
  if (obj_graphics) obj_graphics->setActive(false);
  root->setActive(true);
  PlayInterface::LogEvent("Setting", "SETTING_OPEN", "done");
}

void UI_Menu_Setting::Click_Close() {
  PlayLight();
  if (obj_graphics && obj_graphics->activeSelf()) {
    obj_graphics->setActive(false);
    ShowPauseMenuBehind(true);
    root->setActive(true);
    return;
  }
  root->setActive(false);
}

// The panel takes the screen's place, so that the room behind shows what each control does.
void UI_Menu_Setting::Click_Graphics() {
  PlayLight();
  if (!obj_graphics) return;
  root->setActive(false);
  ShowPauseMenuBehind(false);
  obj_graphics->setActive(true);
}

void UI_Menu_Setting::Click_ResetStage() {
  PlayLight();
  hf::Ref<UI_Menu_Setting> self(this);
  UI_PopupWindow::instance->Show_Popup_YESNO(
      uiText(ui_key::resetStage),
      [self] {
        if (self) self->ResetStage();
      },
      nullptr);
}

void UI_Menu_Setting::ResetStage() {
  JsonSaveData::instance->Reset_Stage();
  JsonSaveData::instance->Reset_Chapter();
  RefreshChapterCards();
  Toast(ui_key::resetStageDone);
}

void UI_Menu_Setting::Click_Privacy() {
  PlayLight();
  hf::openLink(supportLinks().privacyPolicy);
}

std::string UI_Menu_Setting::MailAddress() {
  std::string body = MailBody(hf::productName(), hf::applicationVersion(), hf::deviceModel(),
                              hf::operatingSystem());
  return "mailto:" + supportLinks().supportMail + "?subject=" + EscapeURL("") +
         "&body=" + EscapeURL(body);
}

void UI_Menu_Setting::Click_Mail() {
  PlayLight();
  hf::openLink(MailAddress());
}

// The game service's own screens, over this one.
void UI_Menu_Setting::Click_Achivement() {
  PlayLight();
  ScreenLinks::ShowAchievements();
}

void UI_Menu_Setting::Click_LeaderBoard() {
  PlayLight();
  ScreenLinks::ShowLeaderboard();
}

// The consent form comes with the online services; until then it says politely that it is not
// there.
void UI_Menu_Setting::Click_GDPA() {
  PlayLight();
  if (GDPA_Manager::instance) GDPA_Manager::instance->Show_GDPA();
}

HF_REGISTER_COMPONENT(UI_Menu_Setting);
