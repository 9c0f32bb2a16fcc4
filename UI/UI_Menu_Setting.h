#pragma once
// The settings screen, opened from the main menu and the pause menu: the music, sound and daily
// reminder switches (kept in the preference store as "my.bgm", "my.sfx" and "my.noti", 1 on and
// 0 off, a missing key counting as on), the version and user id, the language row, a reset of all
// stage progress, a support mail, the privacy policy (Korean only), the consent form (European
// Union regions only), the game service's screens and the graphics panel.
//
// Its start-up applies the stored switches when the main scene starts, whether or not the screen
// is ever opened.
#include <string>
#include <string_view>

#include "online/StaticManager.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"
#include "widgets/toggle.h"

class UI_Menu_Setting : public hf::Component {
  HF_COMPONENT(UI_Menu_Setting)

 public:
  static hf::Ref<UI_Menu_Setting> instance;  // the first one made
  // The daily reminder is off: the online root's switch, which the reminder's scheduling reads.
  static inline bool& isPush = StaticManager::isPush;

  hf::Ref<hf::Object> root;  // the screen
  hf::Ref<hf::Toggle> toggle_bgm;
  hf::Ref<hf::Toggle> toggle_sfx;
  hf::Ref<hf::Toggle> toggle_noti;
  hf::Ref<hf::Label> tmp_ver;
  hf::Ref<hf::Label> tmp_uid;
  hf::Ref<hf::Object> button_privacy;
  hf::Ref<hf::Object> button_gdpa;
  hf::Ref<hf::Object> obj_graphics;  // the render-quality panel, over the screen; may be empty
  // The stored switches have been applied.
  bool isSet = false;

  // Opens the screen; the main menu and the pause menu call this.
  void Show();
  // Closes the graphics panel back to the screen when it is open, else the screen.
  void Click_Close();
  void Toggle_BGM();
  void Toggle_SFX();
  void Toggle_Notification();
  void Click_ResetStage();
  void ResetStage();
  void Click_Privacy();
  void Click_Mail();
  void Click_Achivement();
  void Click_LeaderBoard();
  void Click_GDPA();
  void Click_Graphics();
  void StartSoundSetting();

  // True for the 27 member states of the European Union by their upper-case ISO 3166 code.
  static bool IsEuropeanRegion(std::string_view region);
  // Form encoding of the UTF-8 bytes with spaces as "%20".
  static std::string EscapeURL(std::string_view url);
  // The support mail's body: two empty lines, a rule, the game's name and version, the device
  // and its system, a rule.
  static std::string MailBody(std::string_view product, std::string_view version,
                              std::string_view model, std::string_view os);
  // The support mail of this device, as handed to the system: an empty subject and that body.
  static std::string MailAddress();

  void describe(hf::Fields& f) override;
  void awake() override;
  void start() override;

 private:
  void NotificationCheck();
};
