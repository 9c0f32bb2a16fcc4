// The popup, the fades and the input blocker of the main scene, tapped as a player would.
#include "UI/UI_Block.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_PopupInfo.h"
#include "UI/UI_PopupWindow.h"
#include "play_scene_fixture.h"

using hf::test::PlayScene;

TEST_F(PlayScene, StartsWithThePopupClosedAndOpensFromBlack) {
  ASSERT_TRUE(UI_PopupWindow::instance);
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  EXPECT_FALSE(shown("Interface/Popup/Window"));
  frames(31);  // the scene opens from black, which clears in half a second
  EXPECT_FALSE(shown("Interface/Fade"));
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(PlayScene, OkWithNoCallbackOnlyCloses) {
  frames(30);  // the opening fade catches taps while it clears
  UI_PopupWindow::instance->Show_Popup_OK("Hello", nullptr);
  frames(1);
  EXPECT_TRUE(shown("Interface/Popup/Window/OK"));
  EXPECT_FALSE(shown("Interface/Popup/Window/YES"));
  EXPECT_EQ(UI_PopupWindow::instance->tmp_contents->text(), "Hello");
  tap("Interface/Popup/Window/OK");
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  EXPECT_FALSE(shown("Interface/Popup/Dim"));
}

TEST_F(PlayScene, YesRunsItsCallbackWhileTheWindowIsOpenAndNoWithoutOneOnlyCloses) {
  int yes = 0;
  bool openDuringCallback = false;
  frames(30);
  auto ask = [&] {
    UI_PopupWindow::instance->Show_Popup_YESNO(
        "Sure?",
        [&] {
          ++yes;
          openDuringCallback = UI_PopupWindow::instance->isShow;
        },
        nullptr);
    frames(1);
  };
  ask();
  tap("Interface/Popup/Window/NO");
  EXPECT_EQ(yes, 0);
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
  ask();
  tap("Interface/Popup/Window/YES");
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(openDuringCallback);
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
}

TEST_F(PlayScene, FadesRunOverTheirTimeAndEndAsTheySay) {
  auto& fade = *UI_FadeCtrl::instance;
  int called = 0;
  frames(35);  // the in-play buttons open the scene with a fade-in of their own
  fade.startSequence(fade.FadeOut(0.5f, [&] { ++called; }));
  // The first step is taken in the frame the fade starts, with that frame's time.
  frames(28);
  EXPECT_LT(fade.img_fade->color.a, 1.0f);
  frames(1);  // 0.5 s of frame time: black, and the call comes on the next frame
  EXPECT_EQ(fade.img_fade->color.a, 1.0f);
  EXPECT_EQ(called, 0);
  frames(1);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(shown("Interface/Fade"));
  fade.startSequence(fade.FadeIn(0.5f, nullptr));
  frames(31);
  EXPECT_FALSE(shown("Interface/Fade"));
}

TEST_F(PlayScene, TheBlockerCatchesTapsAndTheFirstReleaseLiftsIt) {
  frames(30);
  UI_PopupWindow::instance->Show_Popup_OK("Blocked", nullptr);
  UI_Block::instance->SetActiveBlock(true);  // one user
  UI_Block::instance->SetActiveBlock(true);  // another, overlapping
  frames(1);
  tap("Interface/Popup/Window/OK");
  EXPECT_TRUE(UI_PopupWindow::instance->isShow);  // the tap never reached the button
  UI_Block::instance->SetActiveBlock(false);      // the first to finish lifts it for both
  EXPECT_FALSE(UI_Block::instance->isBlock);
  frames(1);
  tap("Interface/Popup/Window/OK");
  EXPECT_FALSE(UI_PopupWindow::instance->isShow);
}

TEST_F(PlayScene, ASecondToastRestartsTheClipWithTheNewText) {
  UI_PopupInfo::instance->Show("one");
  frames(60);
  UI_PopupInfo::instance->Show("two");
  frames(1);
  EXPECT_EQ(UI_PopupInfo::instance->tmp_message->text(), "two");
  EXPECT_LT(UI_PopupInfo::instance->anim->elapsed(), 0.1);
  frames(200);
  EXPECT_FALSE(UI_PopupInfo::instance->anim->isPlaying());
}
