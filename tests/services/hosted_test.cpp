// The hosted services on a real store file: accounts, the mailbox, the game service's player,
// leaderboard and achievements, the sign-in, the database tree and the bounded analytics log.
#include "hosted.h"

#include "../device/temp_folder.h"
#include "core/log.h"

using namespace hf;
using namespace hf::services;

namespace {

class HostedServices : public test::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    log::setTerminalErrors(false);
    open();
  }
  void TearDown() override {
    online.reset();
    store.reset();
    log::setTerminalErrors(true);
    TempFolder::TearDown();
  }
  void open() {
    online.reset();
    store.reset();
    store = std::make_unique<Store>(path("services.db"));
    online = std::make_unique<services::Hosted>(*store);
    std::string result;
    ASSERT_TRUE(online->backend.initialize({}, result));
  }
  // Runs the work asked for and delivers every result, as the next frames would.
  void settle() {
    store->waitIdle();
    store->deliver();
    online->backend.pump();
  }
  // A player signed in through the game service's token: returns the user id.
  std::string signIn() {
    online->gameService.authenticate([](bool) {});
    settle();
    SignInResult got;
    online->auth.signInWithCredential({online->gameService.identityToken()},
                                      [&](SignInResult r) { got = r; });
    settle();
    EXPECT_EQ(got.status, SignInResult::Status::ok) << got.error;
    return got.user.uid;
  }
  BackendReply call(const std::function<void(ReplyHandler)>& request) {
    BackendReply got;
    request([&](const BackendReply& r) { got = r; });
    settle();
    return got;
  }
  BackendReply signUp(const std::string& id, const std::string& pw) {
    return call([&](ReplyHandler h) { online->backend.customSignUp(id, pw, h); });
  }
  BackendReply login(const std::string& id, const std::string& pw) {
    return call([&](ReplyHandler h) { online->backend.customLogin(id, pw, h); });
  }
  BackendReply posts() {
    return call([&](ReplyHandler h) { online->backend.getPostList(PostKind::admin, h); });
  }
  std::string addPost(PostDraft draft) {
    std::string inDate;
    store->run("post", [&](Database& db) { inDate = Backend::addPost(db, draft); });
    store->waitIdle();
    return inDate;
  }

  std::unique_ptr<Store> store;
  std::unique_ptr<services::Hosted> online;
};

}  // namespace

// Only the signed-in user may make or use its account; an existing one answers "409"; the store
// keeps a salted hash, never the password; a wrong password is refused.
TEST_F(HostedServices, AccountsBelongToTheSignedInUserAndKeepOnlyAPasswordHash) {
  EXPECT_EQ(signUp("someone", "pw").statusCode, "403");
  std::string uid = signIn();
  ASSERT_EQ(uid.size(), 28u);
  EXPECT_EQ(signUp("someone", "pw").statusCode, "403");
  EXPECT_EQ(signUp(uid, uid).statusCode, "201");
  auto again = signUp(uid, uid);
  EXPECT_EQ(again.statusCode, "409");
  EXPECT_FALSE(again.success);
  EXPECT_EQ(login(uid, "not it").statusCode, "401");
  EXPECT_EQ(login(uid, uid).statusCode, "200");
  EXPECT_EQ(login("someone", "pw").statusCode, "403");

  Row stored;
  store->run("read", [&](Database& db) {
    stored = *db.queryOne("SELECT password_hash FROM backend_accounts WHERE id = ?1", {uid});
  });
  store->waitIdle();
  EXPECT_EQ(asText(stored[0]).rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(asText(stored[0]).find(uid), std::string::npos);

  // The same player gets the same user on the next run, and its account logs in.
  open();
  EXPECT_EQ(signIn(), uid);
  EXPECT_EQ(login(uid, uid).statusCode, "200");
}

// Posts need a logged-in account, come oldest first, are received once per account, and expire.
TEST_F(HostedServices, PostsAreListedUntilReceivedOnceByEachAccount) {
  std::string first = addPost({"Welcome", "Thanks for playing", {100, 50}});
  std::string second = addPost({"Second", "", {30}});
  EXPECT_EQ(posts().statusCode, "401");

  std::string uid = signIn();
  ASSERT_TRUE(signUp(uid, uid).success);
  auto list = posts();
  ASSERT_TRUE(list.success);
  ASSERT_EQ(list.body["postList"].size(), 2u);
  auto& post = list.body["postList"][0];
  EXPECT_EQ(post["inDate"], first);
  EXPECT_EQ(post["title"], "Welcome");
  EXPECT_EQ(post["items"][0]["chartName"], "PostData_Gold");
  EXPECT_EQ(post["items"][1]["item"]["ItemCharge"], 50);

  // Two receives placed at once: the replies come in placing order, and only the first pays.
  std::vector<std::string> codes;
  for (int i = 0; i < 2; ++i)
    online->backend.receivePost(PostKind::admin, first,
                                [&](const BackendReply& r) { codes.push_back(r.statusCode); });
  store->waitIdle();
  store->deliver();
  EXPECT_TRUE(codes.empty());  // only the pump hands replies out
  online->backend.pump();
  EXPECT_EQ(codes, (std::vector<std::string>{"200", "404"}));
  ASSERT_EQ(posts().body["postList"].size(), 1u);
  EXPECT_EQ(posts().body["postList"][0]["inDate"], second);

  store->run("expire", [](Database& db) {
    db.exec("UPDATE backend_posts SET expires = '2000-01-01 00:00:00'");
  });
  EXPECT_TRUE(posts().body["postList"].empty());
}

// A draft the administrator got wrong is refused with a sentence and stores nothing.
TEST_F(HostedServices, ABadPostDraftIsRefusedAndStoresNothing) {
  const std::vector<PostDraft> bad = {
      {"", "", {10}},
      {"   ", "", {10}},
      {std::string(61, 'x'), "", {10}},
      {"T", "", {}},
      {"T", "", {0}},
      {"T", "", {-5}},
      {"T", "", {100001}},
      {"T", std::string(1001, 'c'), {10}},
      {"T", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"T", "", {10}, 0},
  };
  for (const auto& draft : bad) {
    std::string error;
    store->run("post", [&](Database& db) {
      try {
        Backend::addPost(db, draft);
      } catch (const std::invalid_argument& e) {
        error = e.what();
      }
    });
    store->waitIdle();
    EXPECT_FALSE(error.empty()) << draft.title;
  }
  std::string uid = signIn();
  ASSERT_TRUE(signUp(uid, uid).success);
  EXPECT_TRUE(posts().body["postList"].empty());
}

// The player's best score stays on the board; achievement progress never goes down.
TEST_F(HostedServices, TheBoardKeepsTheBestScoreAndAchievementsOnlyRise) {
  signIn();
  for (int score : {10, 5, 10})
    online->gameService.reportScore("board", score);
  online->gameService.reportProgress("a1", 100);
  online->gameService.reportProgress("a1", 20);
  online->gameService.reportProgress("a2", 40);
  std::vector<ScoreEntry> scores;
  std::vector<AchievementState> achievements;
  online->gameService.loadScores("board", [&](auto r) { scores = r.value; });
  online->gameService.loadAchievements({"a1", "a2", "a3"}, [&](auto r) { achievements = r.value; });
  settle();
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 10);
  EXPECT_EQ(scores[0].rank, 1);
  EXPECT_EQ(scores[0].playerId, online->gameService.localPlayer().id);
  ASSERT_EQ(achievements.size(), 3u);
  EXPECT_TRUE(achievements[0].unlocked());
  EXPECT_FALSE(achievements[0].unlockedAt.empty());
  EXPECT_DOUBLE_EQ(achievements[1].percent, 40);
  EXPECT_DOUBLE_EQ(achievements[2].percent, 0);
}

// A token the game service did not issue signs nobody in; an anonymous user is the same each time.
TEST_F(HostedServices, SignInNeedsAnIssuedTokenAndAnonymousUsersAreKept) {
  SignInResult bad;
  online->auth.signInWithCredential({"forged"}, [&](SignInResult r) { bad = r; });
  settle();
  EXPECT_EQ(bad.status, SignInResult::Status::faulted);
  EXPECT_TRUE(online->auth.currentUser().uid.empty());
  std::string a, b;
  online->auth.signInAnonymously([&](SignInResult r) { a = r.user.uid; });
  online->auth.signInAnonymously([&](SignInResult r) { b = r.user.uid; });
  settle();
  EXPECT_EQ(a.size(), 28u);
  EXPECT_EQ(a, b);
  EXPECT_EQ(online->auth.currentUser().uid, a);
}

// The database keeps a JSON tree by key paths; text that is not JSON changes nothing.
TEST_F(HostedServices, TheDatabaseTreeIsWrittenAndReadByPath) {
  bool ok = false, bad = true;
  online->database.setRawJson({"UserData", "UserId", "u1", "UserInfo"},
                              R"({"email":"u1","stage":1})", [&](bool r) { ok = r; });
  online->database.setRawJson({"UserData", "UserId", "u1", "UserInfo"}, "{not json",
                              [&](bool r) { bad = r; });
  nlohmann::json node, missing;
  online->database.getValue({"UserData", "UserId", "u1"}, [&](auto r) { node = r.value; });
  online->database.getValue({"UserData", "nobody"}, [&](auto r) { missing = r.value; });
  settle();
  EXPECT_TRUE(ok);
  EXPECT_FALSE(bad);
  EXPECT_EQ(node["UserInfo"]["stage"], 1);
  EXPECT_TRUE(missing.is_null());
}

// The analytics log keeps only its newest events.
TEST_F(HostedServices, TheAnalyticsLogIsBounded) {
  Analytics small(*store, 5);
  for (int i = 0; i < 8; ++i)
    small.logEvent("Stage_" + std::to_string(i) + "_out", {{"STAGE_OUT", "done"}});
  std::vector<LoggedEvent> events;
  small.recent(100, [&](auto r) { events = r.value; });
  settle();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events.front().name, "Stage_3_out");
  EXPECT_EQ(events.back().name, "Stage_7_out");
  EXPECT_EQ(events.back().parameters, R"({"STAGE_OUT":"done"})");
}
