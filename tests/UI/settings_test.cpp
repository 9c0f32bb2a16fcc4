// The settings screen and its graphics panel in the real main scene: the stored switches, the
// language row, the reset of progress, the support mail, and the render-quality controls.
#include <string>

#include "UI/UI_Menu_Setting.h"
#include "UI/UI_PopupWindow.h"
#include "UI/support_links.h"
#include "device/links.h"
#include "device/locale.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonSaveData.h"
#include "foundation/URPSettingManager.h"
#include "play_scene_fixture.h"
#include "render/light_component.h"
#include "render/render_system.h"
#include "widgets/label.h"
#include "widgets/toggle.h"

using hf::test::PlayScene;

namespace {

constexpr const char* kWindow = "Interface/Setting/Root/Window";
// The sheet lies beside Root, not inside it, so the panel can be shown while the settings window
// is hidden.
constexpr const char* kSheet = "Interface/Setting/Graphics/Sheet";

// The store as a test wants it before the main scene starts.
class Settings : public PlayScene {
 protected:
  void SetUp() override {
    hf::preferences().deleteAll();
    // Has to come after the wipe and before the scene loads, because the stored switches and
    // language are applied as the scene starts.
    prepare();
    // The instance and isPush are static, so values from an earlier test would otherwise still be
    // there.
    UI_Menu_Setting::instance.reset();
    UI_Menu_Setting::isPush = false;
    PlayScene::SetUp();
    frames(35);  // the scene opens from black, and the fade catches taps while it clears
  }
  void TearDown() override {
    // The override does not belong to the fixture and would carry over into the next test.
    hf::setLocaleOverride(std::nullopt);
    PlayScene::TearDown();
    hf::preferences().deleteAll();
  }
  // Subclasses write stored values here. Left empty, the store looks like a first run.
  virtual void prepare() {}

  UI_Menu_Setting& screen() { return *UI_Menu_Setting::instance; }
  hf::Toggle& toggle(const std::string& path) {
    auto* t = runtime.find(path)->getComponent<hf::Toggle>();
    EXPECT_NE(t, nullptr) << path;
    return *t;
  }
  std::string label(const std::string& path) {
    return runtime.find(path)->getComponent<hf::Label>()->text();
  }
  std::string window(const char* row) { return std::string(kWindow) + "/" + row; }
  std::string sheet(const char* row) { return std::string(kSheet) + "/" + row; }
  // Read from the renderer itself, so a check on it shows that a setting arrived there and not
  // just that a control changed.
  const hf::Quality& quality() { return hf::RenderSystem::of(runtime).quality(); }
  void openGraphics() {
    screen().Show();
    frames(1);
    tap((window("Graphics")).c_str());
  }
};

TEST_F(Settings, AFirstRunWritesEverySwitchOnAndLeavesEverythingAudible) {
  auto& p = hf::preferences();
  // The fallback is -1, so a 1 can only be a value that start-up really stored.
  for (const char* key : {"my.bgm", "my.sfx", "my.noti"})
    EXPECT_EQ(p.getInt(key, -1), 1) << key;
  for (const char* row : {"Music/Switch", "Sound/Switch", "Reminder/Switch"})
    EXPECT_TRUE(toggle(window(row)).isOn()) << row;
  EXPECT_TRUE(screen().isSet);
  // isPush runs opposite to the reminder switch: false while my.noti is 1, true while it is 0.
  EXPECT_FALSE(UI_Menu_Setting::isPush);
  EXPECT_FALSE(AudioCtrl::instance->isMuteBGM);
  EXPECT_EQ(label(window("Version")), "VER. " + hf::applicationVersion());
  EXPECT_FALSE(shown("Interface/Setting/Root"));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

class StoredOff : public Settings {
  void prepare() override {
    auto& p = hf::preferences();
    p.setInt("my.bgm", 0);
    p.setInt("my.sfx", 0);
    p.setInt("my.noti", 0);
  }
};

TEST_F(StoredOff, StoredSwitchesApplyAtStartAndEachTapStoresAndAppliesAtOnce) {
  EXPECT_TRUE(AudioCtrl::instance->isMuteBGM);
  // The UI source's volume shows the effect of my.sfx, 0 when off and 1 when on; music is followed
  // through isMuteBGM.
  EXPECT_EQ(AudioCtrl::instance->audioSource_ui->volume(), 0.0f);
  EXPECT_TRUE(UI_Menu_Setting::isPush);
  for (const char* row : {"Music/Switch", "Sound/Switch", "Reminder/Switch"})
    EXPECT_FALSE(toggle(window(row)).isOn()) << row;

  // The window starts hidden and must be on screen before its switches can be tapped.
  screen().Show();
  frames(1);
  tap(window("Music/Switch").c_str());
  tap(window("Sound/Switch").c_str());
  tap(window("Reminder/Switch").c_str());
  auto& p = hf::preferences();
  EXPECT_FALSE(AudioCtrl::instance->isMuteBGM);
  EXPECT_EQ(AudioCtrl::instance->audioSource_ui->volume(), 1.0f);
  EXPECT_FALSE(UI_Menu_Setting::isPush);
  EXPECT_EQ(p.getInt("my.bgm"), 1);
  EXPECT_EQ(p.getInt("my.sfx"), 1);
  EXPECT_EQ(p.getInt("my.noti"), 1);

  // A second tap goes the other way, from 1 back to 0, so the switch stores both values.
  tap(window("Music/Switch").c_str());
  EXPECT_TRUE(AudioCtrl::instance->isMuteBGM);
  EXPECT_EQ(p.getInt("my.bgm"), 0);
}

// Two separate conditions are set up at once: the language decides the Privacy button, the region
// taken from the locale decides Consent.
class Korean : public Settings {
  void prepare() override {
    hf::preferences().setString("my.language", "kr");
    hf::setLocaleOverride("de_DE.UTF-8");
  }
};

TEST_F(Korean, KoreanShowsThePrivacyButtonAndAEuropeanRegionTheConsentButton) {
  screen().Show();
  frames(1);
  EXPECT_TRUE(runtime.find(window("Privacy"))->activeSelf());
  EXPECT_TRUE(runtime.find(window("Consent"))->activeSelf());
  // The current language is lit, the others not.
  auto color = [&](const char* code) {
    return runtime.find(window("Language/") + code + "/Text")->getComponent<hf::Label>()->color;
  };
  EXPECT_NE(color("KR"), color("EN"));
  EXPECT_EQ(color("EN"), color("JP"));
}

TEST_F(Settings, EnglishHidesThePrivacyButtonAndOnlyTheUnionsCodesCountAsEuropean) {
  EXPECT_FALSE(runtime.find(window("Privacy"))->activeSelf());
  // Codes must match exactly in upper case: "DE" counts, "de" and an empty region do not. GB, NO
  // and CH are European countries outside the Union.
  struct Case {
    const char* region;
    bool european;
  } cases[] = {{"DE", true},  {"SE", true},  {"HR", true},  {"US", false}, {"GB", false},
               {"NO", false}, {"CH", false}, {"de", false}, {"", false}};
  for (auto& c : cases)
    EXPECT_EQ(UI_Menu_Setting::IsEuropeanRegion(c.region), c.european) << c.region;
}

TEST_F(Settings, ALanguageIsChangedOnlyAfterYesAndThenTheGameRestartsFromTheBootScene) {
  screen().Show();
  frames(1);
  tap(window("Language/EN").c_str());
  EXPECT_FALSE(UI_PopupWindow::instance->isShow) << "the current language asks nothing";

  tap(window("Language/JP").c_str());
  ASSERT_TRUE(UI_PopupWindow::instance->isShow);
  EXPECT_EQ(label("Interface/Popup/Window/Contents"),
            "Change the language to Japanese?\nThe game will restart from the title.");
  tap("Interface/Popup/Window/NO");
  // The store was empty before the scene started, so "en" was written by start-up, and answering
  // NO leaves it alone.
  EXPECT_EQ(hf::preferences().getString("my.language"), "en");
  EXPECT_EQ(runtime.sceneName(), "Play");

  tap(window("Language/JP").c_str());
  tap("Interface/Popup/Window/YES");
  // The restart is given one frame to change the scene.
  frames(1);
  EXPECT_EQ(hf::preferences().getString("my.language"), "jp");
  EXPECT_EQ(runtime.sceneName(), "Start");
}

TEST_F(Settings, ResetAsksThenLocksEveryStageButTheFirstKeepsBoughtHintsAndSaysSo) {
  auto& save = *JsonSaveData::instance;
  // Each kind of progress is set on some stage, so a flag that the reset forgets shows up in the
  // loop below.
  save.dic_stageSaveData[3].isClear = true;
  save.dic_stageSaveData[3].isRecieveReward = true;
  save.dic_stageSaveData[8].isUnlock = true;
  save.dic_stageSaveData[7].isHint = true;
  save.dic_stageSaveData[9].isHidden = true;
  save.dic_chapterSaveData[2] = true;
  // Saves the old progress as well. If the reset changed only memory, the reload further down
  // would bring it back.
  save.Save_StageData();
  save.Save_ChapterData();

  screen().Show();
  frames(1);
  tap(window("Reset").c_str());
  ASSERT_TRUE(UI_PopupWindow::instance->isShow);
  tap("Interface/Popup/Window/YES");

  for (auto& [stage, record] : save.dic_stageSaveData) {
    // Stricter than a new player's records, where the first stage of every page is open: stage 7,
    // first on chapter 2, is locked here too.
    EXPECT_EQ(record.isUnlock, stage == 0) << stage;
    EXPECT_FALSE(record.isClear || record.isRecieveReward || record.isHidden) << stage;
    // Bought hints outlive the reset, so stage 7 keeps the one set above.
    EXPECT_EQ(record.isHint, stage == 7) << stage;
  }
  // Chapter 2, opened above, is closed again.
  for (auto& [chapter, open] : save.dic_chapterSaveData)
    EXPECT_EQ(open, chapter < 2) << chapter;
  // What is on disk is what a restart reads.
  save.Load_SaveData();
  // These values now come from the file, not from the records the reset left in memory.
  EXPECT_FALSE(save.dic_stageSaveData.at(7).isUnlock);
  EXPECT_TRUE(save.dic_stageSaveData.at(7).isHint);
  EXPECT_EQ(label("Interface/Toast/Panel/Message"), "Every room has been reset.");
}

TEST_F(Settings, TheSupportMailCarriesTheDeviceDetailsWithNoBreakSpacesAndEscapesSpaces) {
  // U+00A0 takes two bytes in UTF-8, C2 A0, which is why the escaped mail has %C2%A0 around the
  // device labels. The two Game lines use ordinary spaces.
  const std::string nb = "\u00A0";
  const std::string rule(63, '-');
  EXPECT_EQ(UI_Menu_Setting::MailBody("Halfturn", "0.1.0", "Acme Tab", "Debian 12"),
            "\n\n" + rule + "\nGame Name : Halfturn\nGame Version : 0.1.0\nDevice" + nb + "Model" +
                nb + ":" + nb + "Acme Tab\nDevice" + nb + "OS" + nb + ":" + nb + "Debian 12\n" +
                rule);
  // A space becomes %20 and not a plus sign, while a real plus becomes %2B, so the two can't be
  // confused.
  EXPECT_EQ(UI_Menu_Setting::EscapeURL("a b+c\n"), "a%20b%2Bc%0A");
  // The one resource of addresses: everything on the example domain.
  const SupportLinks& links = supportLinks();
  EXPECT_NE(links.supportMail.find("@"), std::string::npos);
  for (const std::string* s : {&links.supportMail, &links.privacyPolicy})
    EXPECT_NE(s->find("example.com"), std::string::npos) << *s;
  std::string mail = UI_Menu_Setting::MailAddress();
  // rfind with position 0 can match only at the start, so this checks a prefix: an empty subject,
  // then a body opening with two line breaks and the rule, whose dashes are not escaped.
  EXPECT_EQ(mail.rfind("mailto:" + links.supportMail + "?subject=&body=%0A%0A---", 0), 0u) << mail;
  EXPECT_NE(mail.find("Device%C2%A0Model%C2%A0%3A%C2%A0"), std::string::npos) << mail;
  EXPECT_TRUE(hf::isOpenableAddress(mail)) << mail;
  // An entry without privacyPolicy is refused with an exception instead of giving an empty
  // address.
  EXPECT_THROW(parseSupportLinks(R"({"supportMail": "a@example.com"})"), std::exception);
}

TEST_F(Settings, TheGraphicsPanelReplacesTheScreenAndClosesBackToIt) {
  openGraphics();
  EXPECT_TRUE(shown("Interface/Setting/Graphics"));
  EXPECT_FALSE(shown("Interface/Setting/Root"));
  // Click_Close closes whichever layer is on top, so it takes one call to leave the panel and
  // another to leave the settings.
  screen().Click_Close();
  EXPECT_FALSE(shown("Interface/Setting/Graphics"));
  EXPECT_TRUE(shown("Interface/Setting/Root"));
  screen().Click_Close();
  EXPECT_FALSE(shown("Interface/Setting/Root"));
}

TEST_F(Settings, EachGraphicsControlReachesTheRendererAtOnce) {
  auto& urp = *runtime.findComponent<URPSettingManager>(true);
  // The scale before any tap is 0.8, the value of the middle choice.
  EXPECT_FLOAT_EQ(quality().renderScale, 0.8f);
  openGraphics();

  // The render scale is a radio group.
  tap(sheet("Scale/Option1").c_str());
  EXPECT_FLOAT_EQ(quality().renderScale, 1.2f);
  EXPECT_TRUE(toggle(sheet("Scale/Option1")).isOn());
  EXPECT_FALSE(toggle(sheet("Scale/Option2")).isOn());
  EXPECT_FALSE(toggle(sheet("Scale/Option3")).isOn());
  tap(sheet("Scale/Option1").c_str());
  EXPECT_FLOAT_EQ(quality().renderScale, 1.2f);
  EXPECT_TRUE(toggle(sheet("Scale/Option1")).isOn()) << "the lit choice stays lit";

  tap(sheet("Anti/Switch").c_str());
  // Four samples a pixel with the switch on; one sample means no antialiasing.
  EXPECT_EQ(quality().samples, 4);
  tap(sheet("Anti/Switch").c_str());
  EXPECT_EQ(quality().samples, 1);
  tap(sheet("HDR/Switch").c_str());
  EXPECT_FALSE(quality().hdr);

  hf::Light& light = *urp.mainLight;
  // This switch changes the scene's main light, so its shadow mode is read there and not from
  // quality().
  tap(sheet("Shadows/Switch").c_str());
  EXPECT_EQ(light.shadows, hf::ShadowMode::none);
  tap(sheet("Shadows/Switch").c_str());
  EXPECT_EQ(light.shadows, hf::ShadowMode::soft);

  // Another level: its own settings, at the middle scale again, and the switches follow it.
  urp.RenderPipelineAssets[2]->renderScale = 0.4f;
  // The two values test opposite rules: the 0.4 scale must be replaced by the middle 0.8 when the
  // level is chosen, while the 4 samples must be kept and turn the Anti switch on.
  urp.RenderPipelineAssets[2]->msaaSampleCount = 4;
  tap(sheet("Quality/Choice").c_str());
  // List items count from zero, so Item 2 is the third level, the one prepared above.
  tap("Interface/Dropdown List/List/Item 2");
  EXPECT_EQ(urp.value, 2);
  EXPECT_FLOAT_EQ(quality().renderScale, 0.8f);
  EXPECT_EQ(quality().samples, 4);
  // This is the level's own shadow mode, separate from the light's, which the last tap left at
  // soft.
  EXPECT_EQ(quality().shadows, hf::ShadowMode::none);
  EXPECT_FALSE(toggle(sheet("HDR/Switch")).isOn());
  EXPECT_TRUE(toggle(sheet("Anti/Switch")).isOn());
  EXPECT_TRUE(toggle(sheet("Scale/Option2")).isOn());
  EXPECT_EQ(label(sheet("Quality/Choice/Caption")), "Low");

  // Back on the first level, the earlier changes to it are kept for as long as the game runs.
  urp.SetPipeline(0);
  EXPECT_FALSE(quality().hdr);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
