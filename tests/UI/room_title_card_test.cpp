// The room title card: its title, its typing and the hand-over of the room at its end.
#include "UI/ScreenState.h"
#include "UI/UI_Block.h"
#include "UI/UI_StartPopup.h"
#include "hud_fixture.h"

using hf::test::HudScene;

namespace {

TEST(RoomTitle, NamesTheStagesPlaceOnItsChapterPage) {
  // A page has seven stages and stages count from 0. Stage 16 is 2 * 7 + 2, the third place on
  // chapter 3, and stage 63 is 9 * 7, the first place on chapter 10.
  struct Case {
    int chapter, stage;
    const char* title;
  } cases[] = {{1, 0, "ROOM 1-1"},  {1, 6, "ROOM 1-7"},  {2, 7, "ROOM 2-1"},
               {2, 13, "ROOM 2-7"}, {3, 16, "ROOM 3-3"}, {10, 63, "ROOM 10-1"}};
  for (auto& c : cases)
    EXPECT_EQ(UI_StartPopup::Title(c.chapter, c.stage), c.title) << c.stage;
}

// The release of UI_Block is taken as the end of the card, so run() measures its whole length in
// frames.
class TitleCard : public HudScene {
 protected:
  // Frames from Show_Popup until the card lets go of the input; the texts it showed on the way.
  int run(int chapter, int stage, std::vector<std::string>* typed = nullptr) {
    // Show_Popup takes no arguments, so the chapter and stage must be set in game beforehand.
    game->myChapter = chapter;
    game->myStage = stage;
    UI_StartPopup::instance->Show_Popup();
    int n = 0;
    // The cap stops a card that never lets go from hanging the test; the 600 it then returns fails
    // the timing checks.
    while (UI_Block::instance->isBlock && n < 600) {
      frames(1);
      ++n;
      std::string now = text("Interface/TitleCard/Root/Bar/Title");
      // The title is sampled once a frame and stored only when it differs from the last entry, so
      // a text that stays up for several frames appears once.
      if (typed && shown("Interface/TitleCard/Root/Bar/Title") &&
          (typed->empty() || typed->back() != now))
        typed->push_back(now);
    }
    return n;
  }
};

TEST_F(TitleCard, StageZeroTypesRoomOneOneThenHandsOverAndShowsTheFirstTip) {
  std::vector<std::string> typed;
  int n = run(1, 0, &typed);
  EXPECT_EQ(typed, (std::vector<std::string>{"R", "RO", "ROO", "ROOM", "ROOM ", "ROOM 1", "ROOM 1-",
                                             "ROOM 1-1"}));
  // Allows 114 to 126 frames.
  EXPECT_NEAR(n / 60.0, 2.0, 0.1);
  EXPECT_FALSE(shown("Interface/TitleCard/Root"));
  EXPECT_EQ(game->state, Manager_Game::PlayState::Play);
  EXPECT_EQ(ScreenState::instance->playState, ScreenState::PlayState::Play_Search);
  EXPECT_TRUE(shown("Interface/Tips/Tip1"));
  EXPECT_FLOAT_EQ(UI_StartPopup::instance->mat.getFloat("_FadeAmount"), 1.0f);
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

TEST_F(TitleCard, BlocksInputWhileItRunsAndShowsNoTipInOtherStages) {
  game->myChapter = 1;
  game->myStage = 6;
  UI_StartPopup::instance->Show_Popup();
  EXPECT_TRUE(UI_Block::instance->isBlock);
  EXPECT_TRUE(shown("Interface/TitleCard/Root"));
  frames(40);  // the bar has wiped in
  EXPECT_FLOAT_EQ(UI_StartPopup::instance->img_bar->fillAmount, 1.0f);
  // With the 40 above this makes 240 frames, about twice the card's running time.
  frames(200);
  EXPECT_FALSE(UI_Block::instance->isBlock);
  EXPECT_FALSE(shown("Interface/Tips/Tip1"));
}

TEST_F(TitleCard, ATwoDigitChapterTypesOneCharacterLonger) {
  int one = run(9, 63);
  int two = run(10, 70);
  // "ROOM 10-" is one character longer than "ROOM 9-" and the place has one digit in both, so the
  // difference is the time of one typed character, about six frames.
  EXPECT_NEAR(two - one, 6, 1);
}

}  // namespace
