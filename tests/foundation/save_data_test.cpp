// The two save files through the real component, files and folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "device/files.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "foundation/save_format.h"
#include "scene/object.h"
#include "scene/runtime.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets a folder of its own, named from the process id and the test's name, so tests
// running side by side don't read each other's saves.
class SaveData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("halfturn-save-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    hf::setDataFolder(dir);
    hf::log::setTerminalErrors(false);
  }
  void TearDown() override {
    hf::log::setTerminalErrors(true);
    // The folder setting is cleared before the folder is deleted, so it is never left pointing at
    // a path that is gone.
    hf::setDataFolder({});
    fs::remove_all(dir);
  }
  // Plays the part of a game launch: the shared instance is dropped and a new component is made,
  // so what it holds comes from the files. Tests read the dictionaries straight after this call,
  // so loading has to be done by the time addComponent returns.
  JsonSaveData& start() {
    JsonSaveData::instance.reset();
    auto* o = hf::Object::create(runtime, "Save");
    return *o->addComponent<JsonSaveData>();
  }
  fs::path chapters() const { return dir / "SaveData_Chpater"; }
  fs::path stages() const { return dir / "SaveData_Stage"; }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
      out.push_back(e.path().filename().string());
    // directory_iterator gives entries in no set order.
    std::sort(out.begin(), out.end());
    return out;
  }

  hf::Runtime runtime;
  fs::path dir;
};

}  // namespace

TEST_F(SaveData, FirstRunWritesTheDefaults) {
  auto& save = start();
  ASSERT_EQ(save.dic_chapterSaveData.size(), 21u);
  EXPECT_TRUE(save.dic_chapterSaveData[0] && save.dic_chapterSaveData[1]);
  EXPECT_FALSE(save.dic_chapterSaveData[2]);
  ASSERT_EQ(save.dic_stageSaveData.size(), 100u);
  for (auto& [k, s] : save.dic_stageSaveData) {
    EXPECT_EQ(s.stage, k);
    // Keys divisible by seven, such as 0, 7 and 14, start unlocked; those between them start
    // locked.
    EXPECT_EQ(s.isUnlock, k % 7 == 0) << k;
  }
  // Indented JSON with the members in their order.
  std::string text = slurp(stages());
  EXPECT_NE(text.find("\"0\": {\n    \"stage\": 0,\n    \"isUnlock\": true,\n    \"isClear\": "
                      "false,\n    \"isRecieveReward\": false,\n    \"isHidden\": false,\n    "
                      "\"isHint\": false\n  }"),
            std::string::npos)
      << text.substr(0, 200);
  // rfind limited to position 0 is a prefix test: it gives 0 on a match and npos otherwise.
  EXPECT_EQ(slurp(chapters()).rfind("{\n  \"0\": true,\n  \"1\": true,\n  \"2\": false,", 0), 0u);
}

TEST_F(SaveData, ALaterStartReadsTheFilesAsTheyAre) {
  // The unnamed stream closes at the end of the statement, so the text is on disk before start()
  // reads it.
  std::ofstream(chapters()) << R"({"0": true, "1": false})";
  std::ofstream(stages()) << R"({"3": {"stage": 3, "isUnlock": true, "isClear": true,
    "isRecieveReward": false, "isHidden": true, "isHint": false}})";
  auto& save = start();
  // Two records stay two: the 21 default chapters are not merged into a file that loads.
  EXPECT_EQ(save.dic_chapterSaveData.size(), 2u);
  EXPECT_FALSE(save.dic_chapterSaveData[1]);
  ASSERT_EQ(save.dic_stageSaveData.size(), 1u);
  EXPECT_EQ(save.dic_stageSaveData[3], (SaveData_Stage{3, true, true, false, true, false}));
}

TEST_F(SaveData, ClearResetAndTheirFiles) {
  auto& save = start();
  auto* game = hf::Object::create(runtime, "Game")->addComponent<Manager_Game>();
  game->myStage = 12;
  save.Save_ClearStage();
  // Reading the file into a separate map shows that the change reached the disk and not just the
  // component's memory.
  std::map<int, SaveData_Stage> back;
  std::string error;
  ASSERT_TRUE(save_format::readStages(slurp(stages()), back, error));
  EXPECT_TRUE(back[12].isClear);
  EXPECT_FALSE(back[11].isClear);

  save.dic_stageSaveData[7].isHint = true;
  save.Reset_Stage();
  save.Reset_Chapter();
  // A reset is not a return to the first-run state: stage 7 starts unlocked but ends locked here,
  // while its isHint stays set.
  EXPECT_FALSE(save.dic_stageSaveData[7].isUnlock);
  EXPECT_TRUE(save.dic_stageSaveData[7].isHint);
  EXPECT_TRUE(save.dic_stageSaveData[0].isUnlock);
  EXPECT_FALSE(save.dic_stageSaveData[12].isClear);
  EXPECT_TRUE(save.dic_chapterSaveData[1]);
  EXPECT_FALSE(save.dic_chapterSaveData[2]);
  // The base class does not clear this shared instance, so a test that makes a Manager_Game drops
  // it itself.
  Manager_Game::instance.reset();
}

TEST_F(SaveData, ADamagedFileIsSetAsideAndItsLastGoodCopyUsed) {
  {
    auto& save = start();
    save.dic_stageSaveData[5].isClear = true;
    save.Save_StageData();
  }
  struct Case {
    const char* name;
    const char* text;
  };
  // In turn: JSON cut short, no bytes at all, valid JSON of the wrong type, and valid JSON with a
  // key and a stage that are not numbers. The same file is damaged each time, so the good copy
  // must outlast every recovery before it.
  for (Case c : {Case{"truncated", "{\"0\": {\"stage\": 0, \"isUn"}, Case{"empty", ""},
                 Case{"wrong shape", "[1, 2, 3]"},
                 Case{"hostile", "{\"../../x\": {\"stage\": \"DROP\"}}"}}) {
    std::ofstream(stages(), std::ios::trunc) << c.text;
    auto& save = start();
    EXPECT_TRUE(save.dic_stageSaveData.at(5).isClear) << c.name;
    EXPECT_EQ(save.dic_chapterSaveData.size(), 21u) << c.name;  // the other file still loads
  }
  // Each damaged file was kept under a name of its own; none was overwritten.
  int aside = 0;
  for (auto& f : files())
    aside += f.rfind("SaveData_Stage.damaged", 0) == 0;
  EXPECT_EQ(aside, 4);
}

TEST_F(SaveData, WithNoGoodCopyTheDefaultsAreUsed) {
  std::ofstream(stages()) << "not json";
  auto& save = start();
  EXPECT_EQ(save.dic_stageSaveData.size(), 100u);
  EXPECT_TRUE(fs::exists(stages()));
}

TEST_F(SaveData, AMissingRecordEndsOnlyTheCallThatReadsIt) {
  // An empty object is valid JSON, so it loads as no records instead of being replaced by the
  // defaults, and stage 3 has nothing to mark.
  std::ofstream(stages()) << R"({})";
  auto& save = start();
  auto* game = hf::Object::create(runtime, "Game")->addComponent<Manager_Game>();
  game->myStage = 3;
  EXPECT_THROW(save.Save_ClearStage(), hf::ScriptError);
  Manager_Game::instance.reset();
}
