// The stage clear popup: what a clear records and offers, the reward, and the ways out.
#include <fstream>

#include <nlohmann/json.hpp>

#include "UI/ScreenState.h"
#include "UI/UI_ClearPopup.h"
#include "UI/UI_PopupWindow.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Gold.h"
#include "hud_fixture.h"
#include "room/RoomCtrl.h"
#include "room/Touch_Control.h"

using hf::test::HudScene;

namespace {

constexpr const char* kWindow = "Interface/HUD/Clear/Root/Window";
constexpr const char* kToast = "Interface/Toast/Panel/Message";

TEST(ClearPopupRules, NextIsOfferedPastAPageOnlyIntoAnOpenChapter) {
  struct Case {
    int stage;
    bool roomExists, nextChapterOpen, offered;
  } cases[] = {
      {0, true, false, true},    // within a page the chapter does not matter
      {5, true, false, true},    //
      {3, false, true, false},   // no room, no button
      {6, true, false, false},   // the page's last stage leads into a closed chapter
      {6, true, true, true},     //
      {13, true, false, false},  // the same on a later page
  };
  for (auto& c : cases) {
    JsonSaveData save;
    JsonSaveData::instance = &save;
    save.dic_chapterSaveData[UI_ClearPopup::ChapterOfStage(c.stage + 1)] = c.nextChapterOpen;
    EXPECT_EQ(UI_ClearPopup::NextOffered(c.stage, c.roomExists), c.offered) << c.stage;
    JsonSaveData::instance.reset();
  }
}

class ClearPopup : public HudScene {
 protected:
  JsonSaveData& save() { return *JsonSaveData::instance; }
  UI_ClearPopup& popup() { return *UI_ClearPopup::instance; }
  // Opens the popup for a stage and runs it until its buttons are offered.
  void clear(int stage) {
    game->myStage = stage;
    popup().Show_Clear();
    EXPECT_EQ(ScreenState::instance->playState, ScreenState::PlayState::None);
    for (int n = 0; popup().isPresenting() && n < 600; ++n)
      frames(1);
    ASSERT_FALSE(popup().isPresenting());
    frames(40);  // the buttons fade in
  }
  void setCleared(int first, int last) {
    for (int n = first; n <= last; ++n)
      save().dic_stageSaveData[n].isClear = true;
  }
  nlohmann::json onDisk(SaveFileName file) {
    return nlohmann::json::parse(std::ifstream(JsonSaveData::FilePath(file)));
  }
  std::string toast() { return shown(kToast) ? text(kToast) : ""; }
};

// A page counts as complete by the stage records alone, and its next chapter opens whenever it is
// still closed, also on a repeated clear.
TEST_F(ClearPopup, APageCompleteByItsRecordsOpensTheNextChapterOnceAndOffersTheChapterList) {
  struct Case {
    const char* what;
    int stage;
    int clearedFirst, clearedLast;  // the other stages cleared before this clear
    bool again;                     // the stage itself was cleared before
    bool nextOpen;                  // the next chapter's record before this clear
    bool complete, announces;
  } cases[] = {
      {"first clear, page unfinished", 2, 0, 1, false, false, false, false},
      {"first clear of the page's last uncleared stage", 4, 0, 6, false, false, true, true},
      {"again, on an unfinished page", 2, 0, 1, true, false, false, false},
      {"again, after stopping before the chapter was opened", 3, 0, 6, true, false, true, true},
      {"again, on a complete page with the chapter open", 3, 0, 6, true, true, true, false},
      {"the page of the stage, whichever card was opened last", 13, 7, 12, false, false, true,
       true},
  };
  std::vector<std::string> reports;  // to the game service
  hf::log::setListener([&reports](hf::log::Level, std::string_view line) {
    if (line.starts_with("game service: ")) reports.emplace_back(line.substr(14));
  });
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    save().Reset_Stage();
    save().Reset_Chapter();
    setCleared(c.clearedFirst, c.clearedLast);
    save().dic_stageSaveData[c.stage].isClear = c.again;
    int next = UI_ClearPopup::ChapterOfStage(c.stage) + 1;
    save().dic_chapterSaveData[next] = c.nextOpen;
    game->myChapter = 1;
    runtime.find(kToast)->getComponent<hf::Label>()->setText("");

    clear(c.stage);
    EXPECT_TRUE(save().dic_stageSaveData[c.stage].isClear);
    EXPECT_TRUE(onDisk(SaveFileName::SaveData_Stage)[std::to_string(c.stage)]["isClear"]);
    EXPECT_EQ(shown((std::string(kWindow) + "/Chapters").c_str()), c.complete);
    EXPECT_EQ(shown((std::string(kWindow) + "/Stages").c_str()), !c.complete);
    bool open = c.complete || c.nextOpen;
    EXPECT_EQ(save().dic_chapterSaveData[next], open);
    EXPECT_EQ(onDisk(SaveFileName::SaveData_Chpater)[std::to_string(next)].get<bool>(), open);
    EXPECT_EQ(text(kToast) == "A new chapter is open!", c.announces);
    // The score on a stage's first clear, the chapter's achievement as its page is completed.
    std::vector<std::string> expected;
    if (!c.again) expected.push_back("score 10 to com.example.halfturn.leaderboard.rooms");
    if (c.announces)
      expected.push_back("progress 100 to com.example.halfturn.chapter_" +
                         std::to_string(next - 1));
    EXPECT_EQ(reports, expected);
  }
  hf::log::setListener({});
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// One reward a stage, ever: the plain one pays into the wallet and is kept in the record; the video
// one, left before its end, pays nothing and leaves the reward for the next clear.
TEST_F(ClearPopup, TheRewardIsTakenOnceAndAVideoLeftEarlyPaysNothing) {
  int start = Manager_Gold::instance->myGold;
  clear(0);
  ASSERT_TRUE(shown((std::string(kWindow) + "/Reward").c_str()));
  EXPECT_EQ(text((std::string(kWindow) + "/Reward/Take/Amount").c_str()), "+50");
  EXPECT_EQ(text((std::string(kWindow) + "/Reward/Video/Amount").c_str()), "+100");

  EXPECT_FALSE(shown((std::string(kWindow) + "/Plate").c_str()));
  tap((std::string(kWindow) + "/Reward/Video").c_str());
  EXPECT_FALSE(shown((std::string(kWindow) + "/Reward").c_str()));
  // The room's name takes the reward's place, so the window holds no empty band.
  EXPECT_TRUE(shown((std::string(kWindow) + "/Plate").c_str()));
  EXPECT_EQ(text((std::string(kWindow) + "/Plate/Name").c_str()), "ROOM 1-1");
  ASSERT_TRUE(shown("Interface/HouseAd/Root"));
  frames(60);
  tap("Interface/HouseAd/Root/Close");
  frames(30);
  EXPECT_FALSE(shown("Interface/HouseAd/Root"));
  EXPECT_EQ(Manager_Gold::instance->myGold, start);
  EXPECT_FALSE(save().dic_stageSaveData[0].isRecieveReward);

  clear(0);
  ASSERT_TRUE(shown((std::string(kWindow) + "/Reward").c_str()));
  tap((std::string(kWindow) + "/Reward/Take").c_str());
  tap((std::string(kWindow) + "/Reward/Take").c_str());  // hidden by the first tap
  frames(200);
  EXPECT_EQ(Manager_Gold::instance->myGold, start + 50);
  EXPECT_EQ(text("Interface/HUD/GoldInPlay/Pill/Amount"), std::to_string(start + 50));
  EXPECT_TRUE(onDisk(SaveFileName::SaveData_Stage)["0"]["isRecieveReward"]);

  clear(0);
  EXPECT_FALSE(shown((std::string(kWindow) + "/Reward").c_str()));
  EXPECT_TRUE(shown((std::string(kWindow) + "/Plate").c_str()));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// The video reward, watched to its end, pays the doubled amount at once with its popup and marks
// the stage's reward as taken on disk.
TEST_F(ClearPopup, AWatchedVideoPaysTheDoubledRewardOnce) {
  int start = Manager_Gold::instance->myGold;
  clear(0);
  tap((std::string(kWindow) + "/Reward/Video").c_str());
  ASSERT_TRUE(shown("Interface/HouseAd/Root"));
  frames(6 * 60);
  tap("Interface/HouseAd/Root/Close");
  frames(12);
  EXPECT_EQ(Manager_Gold::instance->myGold, start + 100);
  EXPECT_EQ(UI_PopupWindow::instance->tmp_contents->text(), "100\ngold received.");
  EXPECT_TRUE(onDisk(SaveFileName::SaveData_Stage)["0"]["isRecieveReward"]);
  clear(0);
  EXPECT_FALSE(shown((std::string(kWindow) + "/Reward").c_str()));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

// Leaving a room in its close-ups: behind the black every zoom level is unwound and the room is
// gone before the menu shows, and a double tap on Next loads one room.
class ClearPopupInRoom : public ClearPopup {
 protected:
  void enter(int stage) {
    RoomCtrl::instance->Load_Room(stage);
    for (int n = 0; game->state != Manager_Game::PlayState::Play && n < 1200; ++n)
      frames(1);
    ASSERT_EQ(game->state, Manager_Game::PlayState::Play);
    if (shown("Interface/Tips/Tip1")) tap("Interface/Tips/Tip1/Window/OK");
    frames(30);
  }
  hf::Object& roomRoot() { return RoomCtrl::instance->tr_roomRoot->object(); }
};

TEST_F(ClearPopupInRoom, TheStagePageWayUnwindsTwoZoomLevelsAndRemovesTheRoom) {
  enter(0);
  clear(0);
  Touch_Control& touch = *Touch_Control::instance;
  hf::Transform& any = roomRoot().child(0).transform();
  touch.Set_Camera_ZoomIn(any, any, nullptr);
  touch.Set_Camera_ZoomIn(any, any, nullptr);
  ASSERT_EQ(touch.list_zoomInfo.size(), 2u);

  tap((std::string(kWindow) + "/Stages").c_str());
  EXPECT_EQ(game->state, Manager_Game::PlayState::Menu);
  frames(70);
  EXPECT_TRUE(touch.list_zoomInfo.empty());
  EXPECT_EQ(touch.myCameraState, MyCameraState::World);
  EXPECT_EQ(roomRoot().childCount(), 0);
  EXPECT_TRUE(shown("Interface/Menu"));
  EXPECT_FALSE(shown("Interface/HUD/Clear/Root"));
  EXPECT_EQ(ScreenState::instance->playState, ScreenState::PlayState::None);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(ClearPopupInRoom, ADoubleTapOnNextLoadsTheNextRoomOnce) {
  enter(0);
  clear(0);
  tap((std::string(kWindow) + "/Next").c_str());
  tap((std::string(kWindow) + "/Next").c_str());
  frames(600);
  EXPECT_EQ(game->myStage, 1);
  EXPECT_EQ(RoomCtrl::instance->obj_prefab, "Prefabs/rooms/STAGE_1");
  EXPECT_EQ(roomRoot().childCount(), 1);
  EXPECT_FALSE(shown("Interface/Menu"));
  EXPECT_FALSE(shown("Interface/HUD/Clear/Root"));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
