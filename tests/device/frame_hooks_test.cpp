// The device's work inside the frame loop: the game's update sees the frame's touches, the
// frame's preference changes are on disk when the frame ends, and a lost focus reaches the
// components.
#include <string>
#include <vector>

#include "device/application.h"
#include "device/input.h"
#include "device/preferences.h"
#include "device/scripted_input.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "temp_folder.h"

using namespace hf;

namespace {

// Records what reaches it as short strings: a touch is its phase number, an @ and its whole x, so
// "3@120" is a touch that ended at x 120.
class Player : public Component {
  HF_COMPONENT(Player)
 public:
  std::vector<std::string> seen;
  int gold = 300;
  void update() override {
    for (const Touch& t : input().touches()) {
      seen.push_back(std::to_string(int(t.phase)) + "@" + std::to_string(int(t.position.x)));
      if (t.phase == TouchPhase::ended) {
        gold -= 30;
        preferences().setInt("my.gold", gold);
        // A second key changed in the same update, so the test can tell that both reach the disk
        // together.
        preferences().setString("my.gold_encryption_check", std::to_string(gold));
      }
    }
  }
  void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};
HF_REGISTER_COMPONENT(Player);

class FrameHooks : public test::TempFolder {
 protected:
  // Input and preferences are shared by the whole program, so each test starts from a reset input
  // and its own folder.
  void SetUp() override {
    TempFolder::SetUp();
    preferences().open(dir_);
    input().reset();
    input().setSource(&script);
  }
  void TearDown() override {
    // The source is detached first because the script is a member of this fixture and is destroyed
    // with it.
    input().setSource(nullptr);
    input().reset();
    preferences().close();
    TempFolder::TearDown();
  }
  ScriptedInput script;
};

}  // namespace

TEST_F(FrameHooks, TouchesReachTheUpdateAndPreferencesLandAtTheFramesEnd) {
  Runtime runtime;
  auto* player = Object::create(runtime, "Player")->addComponent<Player>();
  script.tap({120, 50});
  runtime.frame(1.0 / 60);
  EXPECT_EQ(player->seen, (std::vector<std::string>{"0@120"}));
  EXPECT_EQ(get("preferences.json"), "") << "nothing changed yet";
  runtime.frame(1.0 / 60);
  EXPECT_EQ(player->seen, (std::vector<std::string>{"0@120", "3@120"}));
  // A second object opened on the same folder can know the values only from the file. It finds 300
  // - 30 = 270 while the player's own preferences are still open.
  Preferences disk;
  disk.open(dir_);
  EXPECT_EQ(disk.getInt("my.gold"), 270);
  EXPECT_EQ(disk.getString("my.gold_encryption_check"), "270");

  app::setPaused(true);
  app::setPaused(false);
  EXPECT_EQ(player->seen.back(), "resume");
  EXPECT_EQ(player->seen[player->seen.size() - 2], "pause");
}
