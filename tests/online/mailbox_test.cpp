// The online root in the real main scene, on a stepped clock and a real store file: the sign-in
// chain makes the account, the poll lights the mailbox's dot, the mailbox shows and pays posts,
// and events reach the analytics log.
#include <map>

#include "../UI/play_scene_fixture.h"
#include "UI/ScreenLinks.h"
#include "UI/UI_ClearPopup.h"
#include "UI/UI_Menu_Leaderboard.h"
#include "UI/UI_Menu_Mailbox.h"
#include "core/clock.h"
#include "foundation/Manager_Game.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "hosted.h"
#include "online/BackendManager.h"
#include "online/FireBaseManager.h"
#include "online/InGameUI_Post.h"
#include "online/StaticManager.h"
#include "room/PlayInterface.h"
#include "widgets/label.h"

using namespace hf;
using InGameScene::UI::PopupUI::InGameUI_Post;
using InGameScene::UI::PopupUI::InGameUI_PostItem;

namespace {

class Online : public test::PlayScene {
 protected:
  void SetUp() override {
    setSeam(std::make_unique<SteppedSeam>(LocalDateTime{2027, 1, 4}));
    services::closeHosted();
    log::setTerminalErrors(false);
    // The boot scene's root, made as its template makes it, before the main scene.
    root = Object::create(runtime, "Online");
    Object::create(runtime, "SignIn", root)->addComponent<FireBaseManager>();
    Object::create(runtime, "Backend", root)->addComponent<BackendManager>();
    root->addComponent<StaticManager>();
    PlayScene::SetUp();
    frames(30);  // the sign-in chain, the account
  }
  void TearDown() override {
    services::closeHosted();
    log::setTerminalErrors(true);
    setSeam(makeSystemSeam());
    PlayScene::TearDown();
  }
  // What the administrator's tool does, on its own connection to the file.
  std::string post(const services::PostDraft& draft) {
    auto db = services::Database::open(data / "services.db");
    return services::Backend::addPost(*db, draft);
  }
  void rawPost(const std::string& inDate, const std::string& items) {
    auto db = services::Database::open(data / "services.db");
    db->exec("INSERT INTO backend_posts VALUES(?1, 'Odd', '', '2999-01-01 00:00:00', ?2)",
             {inDate, items});
  }
  bool dot() { return shown("Interface/Menu/Main/Mail/Button/Dot"); }
  std::vector<InGameUI_PostItem*> rows() {
    auto all = runtime.find("Interface/Mailbox")->getComponentsInChildren<InGameUI_PostItem>();
    std::erase_if(all,
                  [](auto* r) { return r->object().name() != "Row" || !r->object().activeSelf(); });
    return all;
  }
  std::vector<std::string> events() {
    std::vector<std::string> names;
    services::hosted().analytics.recent(1000, [&](auto r) {
      for (auto& e : r.value)
        names.push_back(e.name + " " + e.parameters);
    });
    services::sharedStore().waitIdle();
    services::sharedStore().deliver();
    return names;
  }

  Object* root = nullptr;
};

}  // namespace

// A post of 100 and 50 lights the dot at the next poll, shows as one letter, pays 150 once however
// fast it is pressed, and then the dot goes out and the empty label comes back.
TEST_F(Online, APostLightsTheDotAndPaysOnceWhenReceived) {
  ASSERT_FALSE(FireBaseManager::instance->myUID.empty());
  EXPECT_FALSE(dot());
  post({"Welcome", "A gift", {100, 50}});
  frames(int(BackendManager::kPollSeconds * 60) + 5);
  EXPECT_TRUE(dot());

  tap("Interface/Menu/Main/Mail/Button");
  frames(3);
  ASSERT_TRUE(shown("Interface/Mailbox/Root"));
  auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->postRewardText->text(), "100\n50\n");
  EXPECT_FALSE(shown("Interface/Mailbox/Root/Window/Empty"));

  int before = Manager_Gold::instance->myGold;
  list[0]->Receive();
  list[0]->Receive();
  frames(200);
  EXPECT_EQ(Manager_Gold::instance->myGold, before + 150);
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(dot());
  EXPECT_TRUE(shown("Interface/Mailbox/Root/Window/Empty"));

  // Opening it again finds nothing new, and each opening is reported.
  tap("Interface/Mailbox/Root/Window/Close");
  tap("Interface/Menu/Main/Mail/Button");
  frames(3);
  EXPECT_TRUE(rows().empty());
  auto sent = events();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), R"(Mailbox {"MAILBOX_OPEN":"done"})"), 2);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// A letter of more amounts than a row holds grows by a line's height for each, and the letters
// after it move down by as much, so that nothing overlaps and the amounts keep their size.
TEST_F(Online, ALetterOfManyAmountsGrowsAndPushesTheNextDown) {
  post({"Short", "", {10}});
  post({"Long", "", {1, 2, 3, 4}});
  post({"After", "", {5}});
  tap("Interface/Menu/Main/Mail/Button");
  frames(3);
  std::map<std::string, RectTransform*> rect;
  for (auto* r : rows())
    rect[r->postTitleText->text()] = r->object().getComponent<RectTransform>();
  ASSERT_EQ(rect.size(), 3u);
  auto& list = *InGameUI_Post::instance;
  float extra = list.rewardLineHeight * 2;
  ASSERT_GT(extra, 0);
  EXPECT_FLOAT_EQ(rect["Long"]->sizeDelta.y, rect["Short"]->sizeDelta.y + extra);
  EXPECT_FLOAT_EQ(rect["Short"]->anchoredPosition.y - rect["Long"]->anchoredPosition.y,
                  list.rowHeight);
  EXPECT_FLOAT_EQ(rect["Long"]->anchoredPosition.y - rect["After"]->anchoredPosition.y,
                  list.rowHeight + extra);
}

// A post that cannot be read (its items not JSON, an unknown chart, a charge that is no amount or
// below 0) is logged and left out; the posts made before and after it arrive.
TEST_F(Online, UnreadablePostsAreLeftOutAndTheOthersArrive) {
  post({"First", "", {10}});
  rawPost("2027-01-04T00:00:01.000000Z", "not json");
  rawPost("2027-01-04T00:00:02.000000Z",
          R"([{"chartName":"PostData_Gem","itemCount":1,"item":{"ItemId":1,"ItemCharge":5}}])");
  rawPost("2027-01-04T00:00:03.000000Z",
          R"([{"chartName":"PostData_Gold","itemCount":1,"item":{"ItemId":1,"ItemCharge":-5}}])");
  rawPost(
      "2027-01-04T00:00:04.000000Z",
      R"([{"chartName":"PostData_Gold","itemCount":1,"item":{"ItemId":1,"ItemCharge":"lots"}}])");
  post({"Last", "", {20}});
  tap("Interface/Menu/Main/Mail/Button");
  frames(3);
  std::vector<std::string> titles;
  for (auto* r : rows())
    titles.push_back(r->postTitleText->text());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"First", "Last"}));
  EXPECT_EQ(BackendManager::Current()->Post->Dictionary().size(), 2u);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// A receive whose reply lands after the main scene has gone (the boot scene ran again, as a
// language change does) still pays into the wallet, and the second root removes itself.
TEST_F(Online, AReplyAfterTheSceneHasGoneStillPays) {
  post({"Late", "", {70}});
  tap("Interface/Menu/Main/Mail/Button");
  frames(3);
  auto list = rows();
  ASSERT_EQ(list.size(), 1u);
  int before = Manager_Gold::instance->myGold;
  list[0]->Receive();
  StaticManager* first = StaticManager::Instance();
  runtime.loadScene("Start");
  frames(1);  // the reply is handed out here, with no mailbox, counter or wallet left
  EXPECT_FALSE(UI_Menu_Mailbox::instance);
  EXPECT_EQ(SecurePreferences::GetInt("my.gold"), before + 70);
  frames(2);
  EXPECT_EQ(StaticManager::Instance(), first);
  EXPECT_EQ(runtime.findComponent<StaticManager>(true), first);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// The game's events go through the root into the analytics log.
TEST_F(Online, EventsReachTheAnalyticsLog) {
  PlayInterface::LogEvent("Stage_3_Drawer", "GET_ITEM", "done");
  tap("Interface/Menu/Main/Settings/Button");
  frames(2);
  auto sent = events();
  EXPECT_NE(std::find(sent.begin(), sent.end(), R"(Stage_3_Drawer {"GET_ITEM":"done"})"),
            sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), R"(Setting {"SETTING_OPEN":"done"})"), sent.end());
}

// A first clear reports its score, and the leaderboard screen shows the player on the board.
TEST_F(Online, AFirstClearShowsOnTheLeaderboard) {
  Manager_Game::instance.reset();
  auto* game = Object::create(runtime, "Game")->addComponent<Manager_Game>();
  game->myChapter = 1;
  game->myStage = 0;
  frames(2);
  UI_ClearPopup::instance->Show_Clear();
  for (int n = 0; UI_ClearPopup::instance->isPresenting() && n < 600; ++n)
    frames(1);
  ScreenLinks::ShowLeaderboard();
  frames(2);
  ASSERT_EQ(UI_Menu_Leaderboard::instance->RowCount(), 1u);
  Object* row = runtime.find("Interface/Leaderboard/Root/Window/List/Content");
  ASSERT_NE(row, nullptr);
  Object* shownRow = nullptr;
  for (auto& child : row->children())
    if (child->activeSelf()) shownRow = child.get();
  ASSERT_NE(shownRow, nullptr);
  EXPECT_EQ(shownRow->find("Score")->getComponent<Label>()->text(), "10");
  EXPECT_EQ(shownRow->find("Name")->getComponent<Label>()->text(), "You");
  EXPECT_TRUE(shownRow->find("Mine")->activeSelf());
  EXPECT_FALSE(shown("Interface/Leaderboard/Root/Window/Empty"));
  Manager_Game::instance.reset();
}

// The gold chart loads through the chart list; before the list holds it, the load fails at once
// with the reason and asks the backend nothing.
TEST_F(Online, TheGoldChartLoadsThroughTheChartList) {
  {
    auto db = services::Database::open(data / "services.db");
    services::Backend::addChart(*db, "PostData_Gold", "file-7",
                                nlohmann::json::array({{{"ItemId", "1"},
                                                        {"ItemName", "Pouch"},
                                                        {"ItemType", "gold"},
                                                        {"ItemCharge", "100"},
                                                        {"ItemInfo", ""}}}));
  }
  auto& chart = BackendManager::Current()->Chart;
  std::string early;
  bool earlyOk = true;
  chart.Gold->BackendChartDataLoad([&](bool ok, std::string, std::string, std::string e) {
    earlyOk = ok;
    early = e;
  });
  EXPECT_FALSE(earlyOk);  // at once, before any frame
  EXPECT_EQ(early, "차트에 PostData_Gold에 대한 정보가 존재하지 않습니다.");

  bool listOk = false, goldOk = false;
  chart.ChartInfo->BackendLoad([&](bool ok, auto...) { listOk = ok; });
  frames(2);
  ASSERT_TRUE(listOk);
  EXPECT_EQ(chart.ChartInfo->Dictionary().at("PostData_Gold"), "file-7");
  chart.Gold->BackendChartDataLoad([&](bool ok, auto...) { goldOk = ok; });
  frames(2);
  ASSERT_TRUE(goldOk);
  ASSERT_EQ(chart.Gold->List().size(), 1u);
  EXPECT_EQ(chart.Gold->Dictionary().at(1).itemName, "Pouch");
  EXPECT_EQ(chart.Gold->Dictionary().at(1).itemCharge, 100);
}
