// The main menu in the real main scene: chapter cards, stage pages and buying a stage, from the
// save records as a new player has them and as play changes them.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "UI/UI_Menu_ChapterItem.h"
#include "UI/UI_Menu_ChapterManager.h"
#include "UI/UI_Menu_StageItem.h"
#include "UI/UI_Menu_StageManager.h"
#include "UI/UI_PopupWindow.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "foundation/Manager_Gold.h"
#include "play_scene_fixture.h"
#include "room/RoomCtrl.h"
#include "widgets/label.h"

using hf::test::PlayScene;
using State = UI_Menu_StageItem::MyState;

namespace {

// A stage can be read in three places: record() is the live record in memory, stageFile() what was
// last saved, and item() the button on the page. Buttons take their state from the records when a
// page opens, so tests change records first and call open() afterwards.
class Menu : public PlayScene {
 protected:
  void SetUp() override {
    // The instance is static and outlasts a test, so the previous test's manager is dropped before
    // the scene starts.
    Manager_Game::instance.reset();
    PlayScene::SetUp();
    game = hf::Object::create(runtime, "Game")->addComponent<Manager_Game>();
    frames(35);  // the opening fade
  }
  void TearDown() override {
    Manager_Game::instance.reset();
    PlayScene::TearDown();
  }
  static std::string page(int chapter) {
    return "Interface/Menu/StageSelect/Page" + std::to_string(chapter);
  }
  static std::string card(int chapter) {
    return "Interface/Menu/Chapters/Chapter" + std::to_string(chapter);
  }
  UI_Menu_StageItem& item(int chapter, int place) {
    auto path = page(chapter) + "/Stage" + std::to_string(place);
    return *runtime.find(path)->getComponent<UI_Menu_StageItem>();
  }
  // Accepts the strings that page() and card() build. It hides the base version, which has to be
  // named in full: an unqualified call would convert the pointer back to a string and recurse
  // without end.
  bool shown(const std::string& path) { return PlayScene::shown(path.c_str()); }
  std::string label(const std::string& path) {
    return runtime.find(path)->getComponent<hf::Label>()->text();
  }
  // Returns the live record, so a test can write to it; the file stays as it was until
  // Save_StageData. An unknown stage throws.
  SaveData_Stage& record(int stage) { return JsonSaveData::instance->dic_stageSaveData.at(stage); }
  nlohmann::json stageFile() {
    std::ifstream in(data / "SaveData_Stage");
    return nlohmann::json::parse(in);
  }
  // Opens a chapter's page the way a tap on its card does.
  void open(int chapter) {
    // A tap on a card sets myChapter as well as opening the page, so both are done here.
    game->myChapter = chapter;
    UI_Menu_StageManager::instance->Show_StageSelect(chapter);
    frames(1);
  }

  Manager_Game* game = nullptr;
};

TEST_F(Menu, ANewPlayerHasChapterOneOpenAndTheFirstRoomOfEveryPage) {
  EXPECT_TRUE(shown(card(1) + "/Title"));
  EXPECT_FALSE(shown(card(1) + "/Lock"));
  // Six cards but only five pages: the sixth card is locked like the others and is the only one
  // marked Soon.
  for (int n = 2; n <= 6; ++n) {
    EXPECT_TRUE(shown(card(n) + "/Lock")) << n;
    EXPECT_FALSE(shown(card(n) + "/Title")) << n;
    EXPECT_EQ(shown(card(n) + "/Soon"), n == 6) << n;
  }
  for (int chapter = 1; chapter <= 5; ++chapter) {
    open(chapter);
    // Seven letters and the line break make eight characters; the rest of the heading is not
    // checked here.
    EXPECT_EQ(label("Interface/Menu/StageSelect/Heading").substr(0, 8), "CHAPTER\n");
    EXPECT_TRUE(shown(page(chapter)));
    for (int place = 1; place <= 7; ++place) {
      auto& button = item(chapter, place);
      // Stages count from 0 straight through pages of seven, while places count from 1. Chapter 3,
      // place 2 is 2 * 7 + 1 = stage 15.
      EXPECT_EQ(button.myStage, (chapter - 1) * 7 + place - 1);
      // Place 1 is open on each page, even where the chapter's own card is locked.
      EXPECT_EQ(button.myState, place == 1 ? State::Normal : State::Lock) << chapter << place;
      EXPECT_EQ(button.tmp_num->text(), std::to_string(place));  // the place, not the stage
      EXPECT_EQ(button.obj_icon_lock->activeSelf(), place != 1);
    }
  }
  EXPECT_FALSE(shown(page(1))) << "one page at a time";
}

TEST_F(Menu, ClearWinsOverLockAndTheCardMarksFollowTheRecordsWhenThePageCloses) {
  record(3).isClear = true;  // cleared but never unlocked
  record(8).isClear = true;
  open(1);
  auto& third = item(1, 4);
  EXPECT_EQ(third.myState, State::Clear);
  EXPECT_EQ(third.img_room->sprite.path, "Image/UI/Menu/stage_03_clear");
  EXPECT_TRUE(third.obj_icon_clear->activeSelf());
  EXPECT_TRUE(third.obj_edge_clear->activeSelf());
  EXPECT_FALSE(third.obj_edge_normal->activeSelf());
  EXPECT_FALSE(shown(card(1) + "/Open/Clear4")) << "cards refresh when the page closes";

  UI_Menu_StageManager::instance->Close_StageSelect();
  EXPECT_FALSE(UI_Menu_StageManager::instance->isShowMenu);
  EXPECT_FALSE(shown("Interface/Menu/StageSelect"));
  // The mark is numbered by place, so stage 3 lights Clear4, while Clear3 belongs to stage 2,
  // which was not cleared.
  EXPECT_TRUE(shown(card(1) + "/Open/Clear4"));
  EXPECT_FALSE(shown(card(1) + "/Open/Clear3"));

  // The next chapter's card is refreshed with it; the one after is not.
  JsonSaveData::instance->dic_chapterSaveData[2] = true;
  JsonSaveData::instance->dic_chapterSaveData[3] = true;
  open(1);
  UI_Menu_StageManager::instance->Close_StageSelect_WithoutAudio();
  EXPECT_TRUE(shown(card(2) + "/Title"));
  // Stage 8, cleared at the top, is 7 + 1 and so the second place of chapter 2.
  EXPECT_TRUE(shown(card(2) + "/Open/Clear2"));
  // Chapter 3 is already open in the records; its card catches up only at Reflesh_All below.
  EXPECT_FALSE(shown(card(3) + "/Title"));

  // The last card has no next one, and the coming card no page.
  const auto errors = hf::log::errorCount();
  // Reflesh_ChapterState goes by myChapter. At 6 there is no seventh card to refresh, and that
  // must not log an error.
  game->myChapter = 6;
  UI_Menu_ChapterManager::instance->Reflesh_ChapterState();
  UI_Menu_ChapterManager::instance->Reflesh_All();
  EXPECT_TRUE(shown(card(3) + "/Title"));
  EXPECT_EQ(hf::log::errorCount(), errors);
}

TEST_F(Menu, BuyingAStageOpensItAtOnceAndSavesItOnlyWhenTheWalletHoldsThePrice) {
  const int price = Manager_Gold::instance->useGold_stageUnlock;
  // Pins the price, so that the two cases below stand for 49 and 50 gold, one short and exactly
  // enough.
  ASSERT_EQ(price, 50);
  struct Case {
    int gold;
    bool bought;
  };
  for (Case c : {Case{price - 1, false}, Case{price, true}}) {
    SCOPED_TRACE(c.gold);
    Manager_Gold::instance->SaveGold(c.gold);
    // Both rounds share one scene. The refusal popup from the 49 round has to be gone before the
    // next tap, and isShow must start false.
    UI_PopupWindow::instance->Close_Init();
    record(1).isUnlock = false;
    // Puts the locked state on disk too, so a true in the file can come only from the purchase.
    JsonSaveData::instance->Save_StageData();
    open(1);
    tap((page(1) + "/Stage2/IconLock").c_str());
    auto& second = item(1, 2);
    EXPECT_EQ(second.myState, c.bought ? State::Normal : State::Lock);
    EXPECT_EQ(second.obj_icon_lock->activeSelf(), !c.bought);
    EXPECT_EQ(record(1).isUnlock, c.bought);
    EXPECT_EQ(stageFile()["1"]["isUnlock"], c.bought);
    EXPECT_EQ(UI_PopupWindow::instance->isShow, !c.bought);
    if (!c.bought) {
      EXPECT_EQ(UI_PopupWindow::instance->tmp_contents->text(),
                JsonDataGame::instance->dic_UIText.at("message_notGold"));
    }
    // The lock, the record and the file are checked right after the tap; the wallet and its label
    // are given ten more frames.
    frames(10);
    EXPECT_EQ(Manager_Gold::instance->myGold, c.bought ? 0 : c.gold);
    EXPECT_EQ(label("Interface/GoldInMenu/Pill/Amount"), std::to_string(c.bought ? 0 : c.gold));
  }
}

TEST_F(Menu, ALockedStageOrChapterOpensNothing) {
  open(1);
  tap((page(1) + "/Stage3/Frame").c_str());
  // Long enough for a wrongly started fade or stage to show itself.
  frames(40);
  EXPECT_TRUE(shown("Interface/Menu"));
  EXPECT_FALSE(shown("Interface/Fade"));
  EXPECT_EQ(game->myStage, 0);

  UI_Menu_StageManager::instance->Close_StageSelect();
  tap((card(2) + "/Lock/Veil").c_str());
  EXPECT_FALSE(UI_Menu_StageManager::instance->isShowMenu);
  EXPECT_EQ(label("Interface/Toast/Panel/Message"),
            JsonDataGame::instance->dic_UIText.at("message_preStageClear"));

  // The first room of a page the game does not have yet is open but opens nothing.
  for (int chapter = 1; chapter <= 5; ++chapter) {
    // Pages whose first room exists are skipped, since a tap there would not be refused. The loop
    // therefore tests fewer pages as rooms are added.
    if (RoomCtrl::RoomExists(item(chapter, 1).myStage)) continue;
    SCOPED_TRACE(chapter);
    open(chapter);
    tap((page(chapter) + "/Stage1/Frame").c_str());
    frames(40);
    EXPECT_EQ(game->myStage, 0);
    EXPECT_FALSE(shown("Interface/Fade"));
    EXPECT_EQ(label("Interface/Toast/Panel/Message"),
              JsonDataGame::instance->dic_UIText.at("message_notAvailable"));
    UI_Menu_StageManager::instance->Close_StageSelect();
  }

  // An open card does react to a tap, so the refusals above come from the locks and not from taps
  // that miss.
  tap((card(1) + "/Card").c_str());
  EXPECT_TRUE(UI_Menu_StageManager::instance->isShowMenu);
  EXPECT_EQ(game->myChapter, 1);
  EXPECT_TRUE(shown(page(1)));
}

}  // namespace
