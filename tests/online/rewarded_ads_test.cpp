// The ad controller against a service whose loads the test answers: an ad is loaded ahead, a
// request without one says so, and no failure leaves the game without ads for the rest of the run.
#include <deque>

#include "ads/house_ads.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "online/AdvertingCtrl.h"
#include "rewards_fixture.h"
#include "store/store.h"

using hf::test::RewardsScene;
using State = AdvertingCtrl::MyRewardState;

namespace {

// Loads wait for the test to answer them; shown ads are closed by the test too.
struct Service : hf::ads::RewardedAdService {
  std::deque<hf::ads::LoadCallback>* loads;
  std::function<void(bool)>* closing;
  void initialize(std::function<void()> done) override { done(); }
  void load(const std::string&, const hf::ads::AdRequest&, hf::ads::LoadCallback done) override {
    loads->push_back(std::move(done));
  }
};

class RewardedAds : public RewardsScene {
 protected:
  void SetUp() override {
    RewardsScene::SetUp();
    auto service = std::make_unique<Service>();
    service->loads = &loads;
    service->closing = &closing;
    ads().setService(std::move(service));
  }
  AdvertingCtrl& ads() { return *AdvertingCtrl::instance; }
  void answer(bool ok) {
    ASSERT_FALSE(loads.empty());
    auto done = std::move(loads.front());
    loads.pop_front();
    if (!ok) return done(nullptr, "no fill");
    hf::ads::AdPresenter present = [this](const hf::ads::HouseAd&, std::function<void(bool)> c) {
      closing = std::move(c);
    };
    done(std::make_shared<hf::ads::RewardedAd>(hf::ads::HouseAd{"House", 5}, present), "");
  }
  std::deque<hf::ads::LoadCallback> loads;
  std::function<void(bool)> closing;
};

TEST_F(RewardedAds, ARequestBeforeTheFirstLoadSaysSoAndALaterOneIsPaid) {
  ads().LoadRewardedAd();
  ads().Show_RewardAD(State::Reward_ClearGoldX2);
  EXPECT_EQ(popup(), "An advertisement is loading.");
  EXPECT_EQ(loads.size(), 1u);  // the load under way is not started again
  closePopup();

  answer(true);
  Manager_Game::instance.reset();
  hf::Object::create(runtime, "Game")->addComponent<Manager_Game>()->myStage = 4;
  ads().Show_RewardAD(State::Reward_ClearGoldX2);
  ASSERT_TRUE(closing);
  int start = gold();
  std::exchange(closing, nullptr)(true);
  EXPECT_EQ(loads.size(), 1u);  // the next ad is asked for at the reward
  frames(8);
  EXPECT_EQ(gold(), start + Manager_Gold::instance->getGold_clearAD);
  EXPECT_EQ(popup(), "100\ngold received.");
  EXPECT_TRUE(JsonSaveData::instance->dic_stageSaveData[4].isRecieveReward);
  Manager_Game::instance.reset();
}

// A failed load and an ad left early each bring a new load, so that a later request can succeed.
TEST_F(RewardedAds, AFailedLoadOrAnAdLeftEarlyIsFollowedByANewLoad) {
  ads().LoadRewardedAd();
  answer(false);
  ads().Show_RewardAD(State::Reward_FreeGold);
  EXPECT_EQ(popup(), "An advertisement is loading.");
  closePopup();
  ASSERT_EQ(loads.size(), 1u);
  answer(true);

  int start = gold();
  ads().Show_RewardAD(State::Reward_FreeGold);
  ASSERT_TRUE(closing);
  std::exchange(closing, nullptr)(false);
  frames(8);
  EXPECT_EQ(gold(), start);
  ASSERT_EQ(loads.size(), 1u);
  answer(true);
  EXPECT_TRUE(ads().IsReadyRewardAD());
  ads().Show_RewardAD(State::Reward_FreeGold);
  EXPECT_TRUE(closing);
}

// The house's ads take turns, and the turn outlives the run; a request naming an ad's chapter gets
// that ad and leaves the turn where it was.
TEST(HouseAds, EachLoadTakesTheNextAdAndTheTurnIsKept) {
  auto file = std::filesystem::temp_directory_path() /
              ("halfturn-house-ads-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  std::vector<hf::ads::HouseAd> catalogue = {
      {"House", 5, {"chapter_1"}}, {"Town", 5, {"chapter_2"}}, {"Voyage", 5, {"chapter_4"}}};
  std::vector<std::string> seen;
  auto loadOnce = [&](hf::ads::HouseAdService& service, hf::services::Store& store,
                      std::string keyword = "puzzle") {
    service.load("unit", {{keyword}},
                 [&](std::shared_ptr<hf::ads::RewardedAd> ad, const std::string& e) {
                   seen.push_back(ad ? ad->ad().id : "error: " + e);
                 });
    store.waitIdle();
    store.deliver();
  };
  {
    hf::services::Store store(file);
    hf::ads::HouseAdService service(catalogue, nullptr, store);
    for (int i = 0; i < 4; ++i)
      loadOnce(service, store);
  }
  {
    hf::services::Store store(file);
    hf::ads::HouseAdService service(catalogue, nullptr, store);
    loadOnce(service, store, "chapter_4");
    loadOnce(service, store);
    hf::ads::HouseAdService empty({}, nullptr, store);
    loadOnce(empty, store);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"House", "Town", "Voyage", "House", "Voyage", "Town",
                                            "error: no advertisement to show"}));
  std::filesystem::remove(file);
}

}  // namespace
