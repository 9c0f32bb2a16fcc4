// The paid hints: the search hint's price, scan, glow and clean-up, and the hint video panel's
// purchase, playing and failures.
#include <fstream>

#include "UI/FindHint.h"
#include "UI/UI_Block.h"
#include "UI/UI_HintCtrl.h"
#include "UI/UI_HintMenual.h"
#include "UI/UI_PopupWindow.h"
#include "device/files.h"
#include "device/preferences.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Gold.h"
#include "hud_fixture.h"
#include "media/video_decoder.h"
#include "render/mesh_renderer.h"
#include "room/PlayInterface.h"
#include "scene/transform.h"

using hf::test::HudScene;

namespace {

class Hints : public HudScene {
 protected:
  void SetUp() override {
    hf::preferences().deleteAll();
    HudScene::SetUp();
    FindHint::instance->ListClearAll();
    // The schedules below are those of the default delays; the game's interface holds the glow
    // longer.
    UI_HintCtrl::instance->startdelay = 1;
    UI_HintCtrl::instance->enddelay = 2;
  }
  Manager_Gold& wallet() { return *Manager_Gold::instance; }
  bool blocked() { return UI_Block::instance->isBlock; }
  bool popup() { return UI_PopupWindow::instance->isShow; }
  // A target with a mesh, handed to the hint as a room's event controller does.
  hf::Object* target(const char* name) {
    auto* o = hf::Object::create(runtime, name);
    o->addComponent<hf::MeshRenderer>();
    PlayInterface::AddHintTargets({hf::Ref<hf::Object>(o)});
    return o;
  }
  static bool glowing(hf::Object* o) {
    auto* e = o->getComponent<hf::HighlightEffect>();
    return e && e->selected();
  }
  hf::Object* scanner() { return runtime.find("ScannerObject"); }
};

TEST_F(Hints, ASearchPaysThenScansAndGlowsOnScheduleAndLeavesNothingOfItsOwn) {
  hf::Object* door = target("Door");
  hf::Object* gone = target("Gone");
  hf::destroy(gone);
  frames(1);
  tap("Interface/HUD/Hints/Search/Button");
  EXPECT_EQ(wallet().myGold, 270);
  ASSERT_NE(scanner(), nullptr);
  EXPECT_TRUE(blocked());
  float y0 = scanner()->transform().position().y;
  frames(30);
  EXPECT_GT(scanner()->transform().position().y, y0);
  EXPECT_FALSE(glowing(door));
  frames(32);  // 1 s after the press
  EXPECT_TRUE(glowing(door));
  frames(116);  // 3 s
  EXPECT_TRUE(glowing(door));
  EXPECT_TRUE(blocked());
  frames(4);
  EXPECT_FALSE(glowing(door));
  EXPECT_FALSE(blocked());
  EXPECT_NE(door->getComponent<hf::HighlightEffect>(), nullptr);
  frames(62);  // 4 s: the added effect is gone, and so is the scanner
  EXPECT_EQ(door->getComponent<hf::HighlightEffect>(), nullptr);
  EXPECT_EQ(scanner(), nullptr);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(Hints, APuzzlesOwnHighlightSurvivesTheHintInTheStateThePuzzleLeftIt) {
  for (bool puzzleSelected : {false, true}) {
    hf::Object* piece = target(puzzleSelected ? "Lifted" : "Resting");
    auto* own = piece->addComponent<hf::HighlightEffect>();
    own->setSelected(puzzleSelected);
    UI_HintCtrl::instance->Click_Search();
    frames(70);
    EXPECT_TRUE(own->selected());
    frames(180);
    ASSERT_EQ(piece->getComponent<hf::HighlightEffect>(), own) << puzzleSelected;
    EXPECT_EQ(own->selected(), puzzleSelected);
  }
}

TEST_F(Hints, ASecondPressDuringTheCleanUpKeepsItsOwnGlow) {
  hf::Object* door = target("Door");
  UI_HintCtrl::instance->Click_Search();
  frames(200);  // the first glow has ended; its clean-up is due in 40 frames
  UI_HintCtrl::instance->Click_Search();
  frames(62);  // the second glow is on, the first clean-up has passed
  EXPECT_TRUE(glowing(door));
  frames(240);
  EXPECT_EQ(door->getComponent<hf::HighlightEffect>(), nullptr);
  EXPECT_EQ(wallet().myGold, 240);
}

TEST_F(Hints, BeingShortOfGoldShowsThePopupAndBuysNothing) {
  wallet().SaveGold(29);
  target("Door");
  UI_HintCtrl::instance->Click_Search();
  EXPECT_TRUE(popup());
  EXPECT_EQ(wallet().myGold, 29);
  EXPECT_EQ(scanner(), nullptr);
  EXPECT_FALSE(blocked());
  tap("Interface/Popup/Window/OK");
  wallet().SaveGold(99);
  UI_HintMenual::instance->Show();
  UI_HintMenual::instance->Click_Unlock();
  EXPECT_TRUE(popup());
  EXPECT_EQ(wallet().myGold, 99);
  EXPECT_TRUE(shown("Interface/HintVideo/Dim/Window/Unlock"));
}

TEST_F(Hints, TheButtonsShowTheWalletsPrices) {
  EXPECT_EQ(text("Interface/HUD/Hints/Search/Price/Amount"), "30");
  EXPECT_EQ(text("Interface/HUD/Hints/Manual/Price/Amount"), "100");
  EXPECT_EQ(text("Interface/HintVideo/Dim/Window/Unlock/Amount"), "100");
}

class HintVideo : public Hints {
 protected:
  UI_HintMenual& panel() { return *UI_HintMenual::instance; }
  bool surface() { return shown("Interface/HintVideo/Dim/Window/Screen/Video"); }
  hf::VideoPlayer& player() { return *panel().videoPlayer; }
};

TEST_F(HintVideo, ABoughtVideoStaysBoughtForItsStageOnly) {
  game->myStage = 5;
  panel().Init();
  tap("Interface/HUD/Hints/Manual/Button");
  EXPECT_TRUE(panel().isShow);
  tap("Interface/HintVideo/Dim/Window/Unlock");
  EXPECT_EQ(wallet().myGold, 200);
  EXPECT_TRUE(shown("Interface/HintVideo/Dim/Window/Play"));
  EXPECT_FALSE(shown("Interface/HintVideo/Dim/Window/Unlock"));
  EXPECT_TRUE(JsonSaveData::instance->dic_stageSaveData.at(5).isHint);
  for (auto [stage, bought] : {std::pair{4, false}, {5, true}}) {
    game->myStage = stage;
    panel().Init();
    EXPECT_EQ(shown("Interface/HintVideo/Dim/Window/Play"), bought) << stage;
    EXPECT_EQ(shown("Interface/HintVideo/Dim/Window/Unlock"), !bought) << stage;
  }
  tap("Interface/HintVideo/Dim/Window/Close");
  EXPECT_FALSE(panel().isShow);
  EXPECT_FALSE(shown("Interface/HintVideo/Dim"));
}

TEST_F(HintVideo, PlayTogglesPauseAndTheSurfaceTakesTheVideosAspect) {
  game->myStage = 0;
  panel().Show();
  panel().Click_Play();
  EXPECT_TRUE(surface());
  EXPECT_TRUE(player().isPlaying());
  EXPECT_GE(player().height(), 640);
  frames(30);
  panel().Click_Play();
  EXPECT_TRUE(player().isPaused());
  double at = player().time();
  frames(10);
  EXPECT_EQ(player().time(), at);
  panel().Click_Play();
  EXPECT_TRUE(player().isPlaying());
  panel().Click_Close();
  EXPECT_FALSE(surface());
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(HintVideo, AMissingVideoIsAnErrorAndThePanelGoesOnWorking) {
  game->myStage = 41;  // no room, no video
  panel().Show();
  panel().Click_Play();
  EXPECT_EQ(hf::log::errorCount(), errorsBefore + 1);
  EXPECT_FALSE(surface());
  EXPECT_TRUE(shown("Interface/HintVideo/Dim"));
  tap("Interface/HintVideo/Dim/Window/Close");
  EXPECT_FALSE(shown("Interface/HintVideo/Dim"));
  game->myStage = 0;
  panel().Show();
  panel().Click_Play();
  EXPECT_TRUE(player().isPlaying());
}

// A file that is not a video, and one cut off after its first bytes, in a resources folder of
// their own, for a stage past the game's last room (so that no video of its own is cached).
TEST_F(HintVideo, ABrokenVideoIsAnErrorAndThePanelGoesOnWorking) {
  auto real = hf::resourcesFolder();
  std::ifstream in(real / UI_HintMenual::VideoPath(0), std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  auto folder = data / "broken";
  std::filesystem::create_directories(folder / "HintVideo");
  for (const std::string& bytes : {std::string("this is no video at all"), head}) {
    std::ofstream(folder / UI_HintMenual::VideoPath(35), std::ios::binary) << bytes;
    game->myStage = 35;
    std::size_t before = hf::log::errorCount();
    hf::setResourcesFolder(folder);
    panel().isShow = true;
    panel().obj_root->setActive(true);
    panel().Click_Play();
    frames(10);
    panel().Click_Play();
    frames(10);
    hf::setResourcesFolder(real);
    EXPECT_GE(hf::log::errorCount(), before + 1) << bytes.size();
    EXPECT_FALSE(surface()) << bytes.size();
    EXPECT_TRUE(shown("Interface/HintVideo/Dim"));
    tap("Interface/HintVideo/Dim/Window/Close");
    EXPECT_FALSE(shown("Interface/HintVideo/Dim"));
    player().setUrl("");
  }
}

// Every built room has a walkthrough video that a phone plays: portrait, at least 360 x 640,
// small enough to ship, and decodable to its last frame.
TEST(HintVideos, EachBuiltRoomHasAShippableVideo) {
  for (int stage : {0, 1}) {
    auto file = hf::resourcesFolder() / UI_HintMenual::VideoPath(stage);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_LT(std::filesystem::file_size(file), 2u << 20) << file;
    std::string why;
    auto video = hf::VideoDecoder::open(file.string(), why);
    ASSERT_TRUE(video) << why;
    EXPECT_GE(video->width(), 360);
    EXPECT_GE(video->height(), 640);
    EXPECT_GT(video->height(), video->width());
    double t = 0, last = 0;
    while (video->peek(t)) {
      video->take();
      last = t;
    }
    EXPECT_GT(last, 10.0) << file;
  }
}

}  // namespace
