// Language choice and the four text tables, read from a resources folder the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/locale.h"
#include "device/preferences.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace fs = std::filesystem;

namespace {

// Writes a small set of tables for four languages and points the resources root at them.
// Preferences, locale override and root are process-wide, so TearDown resets them all.
class DataTables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("halfturn-text-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    previous = hf::resourcesRoot();
    hf::setResourcesRoot(dir.string());
    hf::preferences().deleteAll();
    for (const char* lang : {"en", "kr", "jp", "ru"}) {
      // The text of "hello" is the language's own folder name, so reading it back tells which
      // folder was loaded.
      table(lang, "ui_text", std::string(R"([{"id": "hello", "text": ")") + lang + "\"}]");
      // Stage 7 sits between the two rows of stage 4, so grouping and order can both be checked.
      // Id 1 appears in both stages, as ids need to be unique just within a stage.
      table(lang, "Item",
            R"([{"stage": 4, "id": 1, "text_name": "Key", "isHint": false, "resource_name": "key"},
                {"stage": 7, "id": 1, "text_name": "Map", "isHint": true, "resource_name": "map"},
                {"stage": 4, "id": 2, "text_name": "Gear", "isHint": false, "resource_name": "gear"}])");
      table(lang, "Dialogue_Event", R"({"3": [{"char_name": "Tock", "text": "Hoo."}]})");
      table(lang, "Dialogue_Normal", R"({"10": {"text": "A draught."}})");
    }
    hf::log::setTerminalErrors(false);
  }
  void TearDown() override {
    hf::log::setTerminalErrors(true);
    hf::setLocaleOverride(std::nullopt);
    hf::preferences().deleteAll();
    hf::setResourcesRoot(previous);
    fs::remove_all(dir);
  }
  // Writing a table again replaces the old one, which lets a test swap in a faulty version before
  // start().
  void table(const std::string& lang, const std::string& name, const std::string& text) {
    fs::create_directories(dir / "TextData" / lang);
    std::ofstream(dir / "TextData" / lang / (name + ".json")) << text;
  }
  // Acts as a fresh start of the game: the static instance is cleared, and adding the component
  // picks the language and reads the tables before this returns.
  JsonDataGame& start() {
    JsonDataGame::instance.reset();
    return *hf::Object::create(runtime, "Data")->addComponent<JsonDataGame>();
  }

  hf::Runtime runtime;
  fs::path dir;
  std::string previous;
};

}  // namespace

TEST_F(DataTables, FirstRunFollowsTheSystemLanguage) {
  struct Case {
    const char* locale;
    const char* code;
  };
  for (Case c : {Case{"ja_JP.UTF-8", "jp"}, Case{"ko_KR.UTF-8", "kr"}, Case{"ru_RU.UTF-8", "ru"},
                 Case{"fr_FR.UTF-8", "en"}}) {
    // The choice is stored on each start, so without this the second locale would still read "jp"
    // from the first.
    hf::preferences().deleteAll();
    hf::setLocaleOverride(c.locale);
    auto& data = start();
    EXPECT_EQ(data.myLanguagePath, c.code) << c.locale;
    EXPECT_EQ(hf::preferences().getString("my.language"), c.code);
    EXPECT_EQ(data.dic_UIText.at("hello"), c.code);
  }
}

TEST_F(DataTables, AStoredLanguageWinsAndAnUnknownOneReadsEnglish) {
  // An English locale cannot lead to "kr", so that result has to come from the stored value.
  hf::setLocaleOverride("en_US.UTF-8");
  hf::preferences().setString("my.language", "kr");
  EXPECT_EQ(start().dic_UIText.at("hello"), "kr");
  // The stored text is matched against the known languages instead of being used as a folder name,
  // so a path like this falls back to English.
  hf::preferences().setString("my.language", "../../etc");
  auto& data = start();
  EXPECT_EQ(data.myLanguage, JsonDataGame::MyLang::en);
  EXPECT_EQ(data.myLanguagePath, "en");
  EXPECT_EQ(data.dic_UIText.at("hello"), "en");
}

TEST_F(DataTables, ItemsGroupByStageInTableOrder) {
  auto& data = start();
  // Rows one and three of the table belong to stage 4, so index 1 is the Gear.
  ASSERT_EQ(data.dic_itemDataAll[4].size(), 2u);
  EXPECT_EQ(data.dic_itemDataAll[4][1].resource_name, "gear");
  EXPECT_EQ(data.dic_itemDataAll[7].size(), 1u);
  EXPECT_EQ(data.dic_dialogueEvent.at(3)[0].char_name, "Tock");
  EXPECT_EQ(data.dic_dialogueNormal.at(10).text, "A draught.");

  auto* game = hf::Object::create(runtime, "Game")->addComponent<Manager_Game>();
  // Load_ItemDataInStage takes the stage from the game manager and keys that stage's items by id,
  // so the manager must exist first.
  game->myStage = 4;
  data.Load_ItemDataInStage();
  EXPECT_EQ(data.dic_itemDataInStage.at(2).text_name, "Gear");
  game->myStage = 5;  // no items: the previous stage's map stays
  data.Load_ItemDataInStage();
  EXPECT_EQ(data.dic_itemDataInStage.size(), 2u);
  Manager_Game::instance.reset();
}

TEST_F(DataTables, AFaultyTableEndsTheStepsThere) {
  // Both rows have stage 4 and id 1; this duplicate is the fault, as the JSON itself is well
  // formed.
  table("en", "Item", R"([{"stage": 4, "id": 1, "text_name": "A", "isHint": false,
    "resource_name": "a"}, {"stage": 4, "id": 1, "text_name": "B", "isHint": false,
    "resource_name": "b"}])");
  // Storing the language makes the test read the faulty English table whatever the machine's
  // locale is.
  hf::preferences().setString("my.language", "en");
  // The error count runs on across tests, so the check is for one more than before.
  auto before = hf::log::errorCount();
  auto& data = start();
  EXPECT_EQ(hf::log::errorCount(), before + 1);
  EXPECT_EQ(data.dic_UIText.size(), 1u);  // read before the fault
  // The event dialogues come after the items, so the fault leaves them unread.
  EXPECT_TRUE(data.dic_dialogueEvent.empty());
}
