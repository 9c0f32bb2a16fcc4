// The in-play buttons and the tap cursor.
#include "UI/UI_Control.h"
#include "UI/UI_CursorCtrl.h"
#include "hud_fixture.h"
#include "room/RoomCtrl.h"
#include "room/Touch_Control.h"

using hf::test::HudScene;

namespace {

// Drives the camera-mode buttons and the tap cursor by calling their controllers directly, then
// checks which objects are shown and which clip is current. The cursor remembers its last clip and
// item icon, so the order of cues within a test matters.
class Buttons : public HudScene {
 protected:
  UI_Control& control() { return *UI_Control::instance; }
  UI_CursorCtrl& cursor() { return *UI_CursorCtrl::instance; }
};

TEST_F(Buttons, TheCameraModesShowAndHideTheZoomBackButtonAndTheBackPanel) {
  EXPECT_FALSE(shown("Interface/HUD/ZoomBack"));
  control().Set_Button_Zoom();
  EXPECT_TRUE(shown("Interface/HUD/ZoomBack"));
  control().Set_ViewButton(true);
  EXPECT_TRUE(control().isObjectView);
  EXPECT_TRUE(shown("Interface/HUD/ViewBack/Close"));
  // The object view is closed before the return to normal, the reverse of the order in which the
  // two modes were entered.
  control().Set_ViewButton(false);
  control().Set_Button_Normal();
  EXPECT_FALSE(control().isObjectView);
  EXPECT_FALSE(shown("Interface/HUD/ViewBack"));
  EXPECT_FALSE(shown("Interface/HUD/ZoomBack"));
}

TEST_F(Buttons, CuesChooseTheirClipAndRestartIt) {
  // With no tap yet, a cue that keeps the previous choice plays nothing.
  cursor().PlayCusor(CusorType::dont, -1);
  EXPECT_FALSE(cursor()._anim);
  cursor().PlayCusor(CusorType::interact, -1);
  EXPECT_EQ(cursor()._anim.get(), cursor().cursor_interact.get());
  frames(10);
  cursor().PlayCusor(CusorType::interact, -1);  // in quick succession: from the start again
  // Without a restart the ten frames above would leave about 0.17 s on the clip.
  EXPECT_LT(cursor().cursor_interact->elapsed(), 0.01);
  cursor().PlayCusor(CusorType::dont, -1);
  EXPECT_EQ(cursor()._anim.get(), cursor().cursor_interact.get());
  EXPECT_TRUE(cursor().cursor_interact->isPlaying());
}

TEST_F(Buttons, AUseCueShowsTheItemsIconAndKeepsItForMinusOne) {
  // Puts items 1 to 3 in the table for stage 5, so item 2 has icon B and the path becomes
  // Image/Items/5/B.
  stock(5);
  cursor().PlayCusor(CusorType::use, 2);
  EXPECT_EQ(cursor().img_item->sprite.path, "Image/Items/5/B");
  EXPECT_TRUE(cursor().cursor_useItem->isPlaying());
  cursor().PlayCusor(CusorType::use, -1);
  EXPECT_EQ(cursor().img_item->sprite.path, "Image/Items/5/B");
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
