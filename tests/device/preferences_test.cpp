#include "device/preferences.h"

#include <cmath>
#include <limits>

#include "core/log.h"
#include "device/files.h"
#include "temp_folder.h"

using namespace hf;

namespace {

class PreferencesTest : public test::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    log::setTerminalErrors(false);
    log::resetErrorCount();
  }
  void TearDown() override {
    filesTesting::failStep(-1);
    log::setTerminalErrors(true);
    TempFolder::TearDown();
  }
  // A store as the next start of the game would read it.
  std::unique_ptr<Preferences> reopen() {
    auto p = std::make_unique<Preferences>();
    p->open(dir_);
    return p;
  }
  // Two keys that must always agree, as an amount and its integrity record do.
  static void setPair(Preferences& p, int amount) {
    p.setInt("my.gold", amount);
    p.setString("my.gold_encryption_check", "digest-" + std::to_string(amount));
  }
  static void expectPairAgrees(const Preferences& p) {
    EXPECT_EQ(p.getString("my.gold_encryption_check"),
              "digest-" + std::to_string(p.getInt("my.gold")));
  }
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
  const float floats[] = {0.1f, -3.0f, 1e-38f, std::numeric_limits<float>::max(), 16777217.0f};
  {
    Preferences p;
    p.open(dir_);
    p.setInt("int.max", std::numeric_limits<std::int32_t>::max());
    p.setInt("int.min", std::numeric_limits<std::int32_t>::min());
    for (int i = 0; i < 5; ++i)
      p.setFloat("float." + std::to_string(i), floats[i]);
    p.setString("text", "골드가 부족합니다.\n\"quoted\" \\ tab\t");
    p.setString("", "an empty key is a key");
    p.setInt("gone", 1);
    p.deleteKey("gone");
    EXPECT_TRUE(p.flush());
  }
  auto p = reopen();
  EXPECT_EQ(p->getInt("int.max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(p->getInt("int.min"), std::numeric_limits<std::int32_t>::min());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(p->getFloat("float." + std::to_string(i)), floats[i]) << i;
  EXPECT_EQ(p->getString("text"), "골드가 부족합니다.\n\"quoted\" \\ tab\t");
  EXPECT_EQ(p->getString(""), "an empty key is a key");
  EXPECT_FALSE(p->hasKey("gone"));
  // Another type than the stored one reads as the fallback, as does a missing key.
  EXPECT_EQ(p->getInt("float.1", 7), 7);
  EXPECT_EQ(p->getFloat("int.max", 0.5f), 0.5f);
  EXPECT_EQ(p->getString("int.min", "none"), "none");
  EXPECT_EQ(p->getInt("missing", -1), -1);
  // A whole float stays a float.
  EXPECT_TRUE(std::holds_alternative<float>(p->values().at("float.1")));

  p->deleteAll();
  p->flush();
  EXPECT_TRUE(reopen()->values().empty());
  EXPECT_EQ(log::errorCount(), 0u);
}

TEST_F(PreferencesTest, AFramesChangesReachTheDiskTogetherAtItsEnd) {
  auto p = reopen();
  setPair(*p, 300);
  EXPECT_TRUE(reopen()->values().empty()) << "nothing is written before the end of the frame";
  EXPECT_TRUE(p->flush());
  EXPECT_EQ(reopen()->getInt("my.gold"), 300);
  EXPECT_FALSE(p->dirty());

  // A failed write keeps the old pair on disk and the new one pending; the next change retries.
  setPair(*p, 70);
  std::filesystem::create_directory(path("preferences.json.new"));  // blocks the write beside
  EXPECT_FALSE(p->flush());
  EXPECT_EQ(log::errorCount(), 1u);
  std::filesystem::remove(path("preferences.json.new"));
  EXPECT_EQ(reopen()->getInt("my.gold"), 300);
  EXPECT_FALSE(p->flush()) << "no retry every frame after a failure";
  p->setInt("my.bgm", 0);
  EXPECT_TRUE(p->flush());
  auto later = reopen();
  EXPECT_EQ(later->getInt("my.gold"), 70);
  expectPairAgrees(*later);
}

// Whatever step of a save fails (backup or main file), the next start reads a pair that agrees.
TEST_F(PreferencesTest, AnAmountNeverPartsFromItsRecordWhateverStepFails) {
  for (int step = 0;; ++step) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    auto p = reopen();
    setPair(*p, 100);
    ASSERT_TRUE(p->flush());
    setPair(*p, 40);
    filesTesting::failStep(step);
    bool ok = p->flush();
    int taken = filesTesting::stepsTaken();
    filesTesting::failStep(-1);
    auto next = reopen();
    SCOPED_TRACE("failing step " + std::to_string(step));
    expectPairAgrees(*next);
    if (step >= taken) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(next->getInt("my.gold"), 40);
      break;
    }
  }
}

// Files that a crash, a full disk or a hand edit could leave. None may stop a start: each is set
// aside untouched, logged, and the backup takes its place.
TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
  const std::string hostile[] = {
      "",
      "{\"my.gold\": 30",
      "{\"my.gold\": 300, \"my.gold_encryption_check\": \"dig",
      "[1, 2, 3]",
      "\"just text\"",
      "{\"my.gold\": [300]}",
      "{\"my.gold\": true}",
      "{\"my.gold\": null}",
      "{\"nested\": {\"a\": 1}}",
      "{\"my.gold\": 4294967296}",
      "{\"my.gold\": 1e300}",
      std::string(100000, '[') + std::string(100000, ']'),
      std::string("\x00\xff\xfe{garbage", 12),
      "{\"bad utf-8\": \"\xc3\x28\"}",
      std::string(9 << 20, ' ') + "{}",
  };
  for (const std::string& text : hostile) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      auto good = reopen();
      setPair(*good, 120);
      good->flush();
      setPair(*good, 80);  // the backup now holds 120, the main file 80
      good->flush();
    }
    put("preferences.json", text);
    log::resetErrorCount();
    auto p = reopen();
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(p->getInt("my.gold"), 120);
    expectPairAgrees(*p);
    EXPECT_EQ(log::errorCount(), 1u);
    EXPECT_EQ(get("preferences.json.damaged-1"), text);
    EXPECT_EQ(reopen()->getInt("my.gold"), 120) << "the main file is good again";
  }
}

TEST_F(PreferencesTest, WithNoGoodBackupTheStoreStartsEmpty) {
  put("preferences.json", "{\"a\":");
  put("preferences.json.bak", "{\"a\": {}}");
  auto p = reopen();
  EXPECT_TRUE(p->values().empty());
  EXPECT_EQ(log::errorCount(), 2u);
  EXPECT_EQ(names(), (std::vector<std::string>{"preferences.json.bak.damaged-1",
                                               "preferences.json.damaged-1"}));
  p->setInt("a", 1);
  EXPECT_TRUE(p->flush());
  EXPECT_EQ(reopen()->getInt("a"), 1);

  // A missing main file with a good backup (a hand deletion) comes back from the backup too.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  put("preferences.json.bak", "{\"a\": 5}");
  EXPECT_EQ(reopen()->getInt("a"), 5);
}

TEST_F(PreferencesTest, ANumberJsonCannotHoldIsRefused) {
  Preferences p;
  p.setFloat("f", 1.5f);
  p.setFloat("f", std::nanf(""));
  p.setFloat("f", std::numeric_limits<float>::infinity());
  EXPECT_EQ(p.getFloat("f"), 1.5f);
  EXPECT_EQ(log::errorCount(), 2u);
}
