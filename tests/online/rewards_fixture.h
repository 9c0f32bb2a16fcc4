#pragma once
// The main scene on a given local date, restarted as a new start of the game would restart it,
// with the house advertisement watched or left as a player would.
#include <string>

#include "../UI/play_scene_fixture.h"
#include "UI/UI_Menu_Setting.h"
#include "UI/UI_PopupWindow.h"
#include "core/clock.h"
#include "foundation/Manager_Gold.h"
#include "store/store.h"
#include "widgets/label.h"

namespace hf::test {

class RewardsScene : public PlayScene {
 protected:
  void SetUp() override {
    setSeam(std::make_unique<SteppedSeam>(LocalDateTime{2025, 3, 1, 12, 0, 0}));
    preferences().deleteAll();
    UI_Menu_Setting::isPush = false;
    PlayScene::SetUp();
    frames(35);  // the opening fade clears
  }
  void TearDown() override {
    PlayScene::TearDown();
    preferences().deleteAll();
    setSeam(makeSystemSeam());
  }
  // A new start of the game on `date` ("YYYY-MM-DD"): the main scene loads again.
  void startOn(int year, int month, int day) {
    setSeam(std::make_unique<SteppedSeam>(LocalDateTime{year, month, day, 12, 0, 0}));
    runtime.loadScene("Play");
    frames(37);
  }
  std::string text(const std::string& path) {
    Object* o = runtime.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<Label>()->text() : "";
  }
  bool shown(const std::string& path) { return PlayScene::shown(path.c_str()); }
  void tap(const std::string& path) { PlayScene::tap(path.c_str()); }
  // The house advertisement on screen: watched to its end (or left after a second), then closed.
  void watchAd(bool toTheEnd = true) {
    ASSERT_TRUE(shown("Interface/HouseAd/Root"));
    frames(toTheEnd ? 6 * 60 : 60);
    tap("Interface/HouseAd/Root/Close");
    frames(12);  // the payment follows 0.1 s after the reward
  }
  std::string popup() {
    auto& p = UI_PopupWindow::instance;
    return p && p->isShow ? p->tmp_contents->text() : "";
  }
  void closePopup() {
    if (UI_PopupWindow::instance->isShow) tap("Interface/Popup/Window/OK");
  }
  int gold() { return Manager_Gold::instance->myGold; }
};

}  // namespace hf::test
