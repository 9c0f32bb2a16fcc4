// Consent for the ads: the service asks where the law asks, keeps the answer, forgets it on
// request; the game shows the form at start-up and from the settings screen until answered.
#include <filesystem>

#include "UI/UI_Menu_Setting.h"
#include "consent/consent.h"
#include "device/locale.h"
#include "online/GDPA_Manager.h"
#include "online/UI_ConsentForm.h"
#include "rewards_fixture.h"
#include "store/store.h"

using hf::consent::Choice;
using hf::consent::ConsentService;
using hf::consent::Status;

namespace {

// Runs the consent service on a store file with no form on screen: the presenter counts the
// request and keeps the callback, and the test calls it in the player's place.
class Consent : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(file); }
  void TearDown() override { std::filesystem::remove(file); }
  // The service is given *store and a presenter that captures this, so it must not be used after
  // either is gone. THIS-DEVICE is the id that the debug device lists are matched against.
  std::shared_ptr<ConsentService> service(const std::string& region) {
    auto present = [this](std::function<void(Choice)> answered) {
      ++shown;
      answer = std::move(answered);
    };
    return std::make_shared<ConsentService>(*store, present, region, "THIS-DEVICE");
  }
  // The status is read only after the store has finished its work and handed out its answers.
  // Delivering before waitIdle could find nothing ready yet.
  Status ask(ConsentService& s, hf::consent::RequestParameters p = {}) {
    s.requestInfoUpdate(p, [](const std::string& e) { EXPECT_EQ(e, ""); });
    store->waitIdle();
    store->deliver();
    return s.status();
  }
  // Declared before store, whose initialiser opens this path; members are initialised in order of
  // declaration. The process id keeps test processes running side by side off each other's file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("halfturn-consent-" + std::to_string(::getpid()) + ".db");
  std::unique_ptr<hf::services::Store> store = std::make_unique<hf::services::Store>(file);
  int shown = 0;
  std::function<void(Choice)> answer;
};

TEST_F(Consent, TheAnswerIsKeptAcrossRunsUntilReset) {
  {
    auto s = service("DE");
    ASSERT_EQ(ask(*s), Status::required);
    std::shared_ptr<hf::consent::ConsentForm> form;
    s->loadForm([&](auto f, const std::string& e) {
      EXPECT_EQ(e, "");
      form = f;
    });
    ASSERT_TRUE(form);
    // An empty string means success, so the starting text must differ from it to prove that the
    // callback ran.
    std::string done = "not yet";
    form->show([&](const std::string& e) { done = e; });
    ASSERT_EQ(shown, 1);
    answer(Choice::nonPersonalised);
    store->waitIdle();
    store->deliver();
    EXPECT_EQ(done, "");
    EXPECT_EQ(s->status(), Status::obtained);
  }
  // A new store on the same file plays the next run of the game. The earlier service and form have
  // left their scope by now, so the test no longer uses them on the replaced store.
  store = std::make_unique<hf::services::Store>(file);
  auto again = service("DE");
  EXPECT_EQ(ask(*again), Status::obtained);
  EXPECT_EQ(again->choice(), Choice::nonPersonalised);
  // Needs no wait of its own: the ask that follows drains the store before it reads the status.
  again->reset();
  EXPECT_EQ(ask(*again), Status::required);
}

TEST_F(Consent, OnlyTheRegionsThatAskAndTheNamedTestDeviceGetTheForm) {
  hf::consent::RequestParameters eeaHere, eeaElsewhere, child;
  // The debug region counts only on a device named in its list, so the US case turns to required
  // here and stays notRequired with ANOTHER-DEVICE.
  eeaHere.debug = {hf::consent::DebugGeography::eea, {"THIS-DEVICE"}};
  eeaElsewhere.debug = {hf::consent::DebugGeography::eea, {"ANOTHER-DEVICE"}};
  // The tag outweighs the region: DE asks for consent, yet with it the status is notRequired and
  // no form is available.
  child.tagForUnderAgeOfConsent = true;
  struct Case {
    const char* region;
    hf::consent::RequestParameters parameters;
    Status status;
  } cases[] = {
      {"FR", {}, Status::required},       {"US", {}, Status::notRequired},
      {"GB", {}, Status::notRequired},    {"", {}, Status::notRequired},
      {"US", eeaHere, Status::required},  {"US", eeaElsewhere, Status::notRequired},
      {"DE", child, Status::notRequired},
  };
  for (auto& c : cases) {
    auto s = service(c.region);
    EXPECT_EQ(ask(*s, c.parameters), c.status) << c.region;
    EXPECT_EQ(s->isConsentFormAvailable(), c.status == Status::required) << c.region;
  }
}

// In a region that asks: the form opens by itself on the first start, an answer closes it for
// good, and the settings screen's button asks again.
class ConsentInGame : public hf::test::RewardsScene {
 protected:
  // The locale must be set before the base starts the scene, since the form opens by itself during
  // that start and only where the region asks.
  void SetUp() override {
    hf::setLocaleOverride("de_DE.UTF-8");
    RewardsScene::SetUp();
  }
  // The reverse order of SetUp: the scene goes first, then the override, so the scene does not
  // live on under another region.
  void TearDown() override {
    RewardsScene::TearDown();
    hf::setLocaleOverride(std::nullopt);
  }
  bool formOpen() { return shown("Interface/Consent/Root"); }
};

TEST_F(ConsentInGame, TheFormShowsUntilAnsweredAndAgainFromTheSettings) {
  ASSERT_TRUE(formOpen());
  tap("Interface/Consent/Root/Window/Agree");
  frames(3);
  EXPECT_FALSE(formOpen());
  EXPECT_EQ(GDPA_Manager::instance->service().choice(), Choice::personalised);

  // A second start with the answer kept: the form stays shut, while the settings screen still
  // offers its button.
  startOn(2025, 3, 1);
  EXPECT_FALSE(formOpen());
  EXPECT_TRUE(runtime.find("Interface/Setting/Root/Window/Consent")->activeSelf());

  UI_Menu_Setting::instance->Click_GDPA();
  frames(3);
  ASSERT_TRUE(formOpen());
  tap("Interface/Consent/Root/Window/Decline");
  frames(3);
  EXPECT_FALSE(formOpen());
  EXPECT_EQ(GDPA_Manager::instance->service().choice(), Choice::nonPersonalised);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
