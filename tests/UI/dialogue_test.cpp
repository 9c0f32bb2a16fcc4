// The speech bubble, typed and advanced by taps, and the narration line.
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_Dialogue_Normal.h"
#include "UI/UI_EndingText.h"
#include "hud_fixture.h"
#include "room/TurnRoom.h"

using hf::test::HudScene;

namespace {

// Runs the speech bubble, the narration line and the ending card in the loaded main scene,
// stepping frames and reading the labels back. Each test starts with a fresh TurnRoom, because the
// bubble sets its isZoom flag while talking and clears it on closing. Lines go in through talk(),
// which shows the first character before any frame has run, and taps then either finish a line or
// move on.
class Dialogue : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    TurnRoom::instance.reset();
    turn = hf::Object::create(runtime, "Turn")->addComponent<TurnRoom>();
  }
  void TearDown() override {
    TurnRoom::instance.reset();
    HudScene::TearDown();
  }
  UI_Dialogue_Event& bubble() { return *UI_Dialogue_Event::instance; }
  std::string line() { return text("Interface/HUD/Dialogue/Root/Box/Text"); }
  void talk(std::vector<std::string> lines) {
    std::vector<DialogueEventData> data;
    for (auto& l : lines)
      data.push_back({"Tock", l});
    bubble().Show_Talk(data, {0, 0, 0});
  }
  void tapBubble() { tap("Interface/HUD/Dialogue/Root/Tap"); }
  TurnRoom* turn = nullptr;
};

TEST_F(Dialogue, TagsEnterWholeAndEachVisibleCharacterCostsADelay) {
  talk({"a<b>c</b>d"});
  EXPECT_TRUE(turn->isZoom);  // turning is locked while it talks
  std::vector<std::string> seen{line()};
  for (int i = 0; i < 12; ++i) {
    frames(1);
    // Only changes are recorded, so the frames spent waiting between characters do not matter. The
    // opening tag arrives together with c and the closing tag together with d, which leaves three
    // states for three visible characters.
    if (line() != seen.back()) seen.push_back(line());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a<b>c", "a<b>c</b>d"}));
  EXPECT_TRUE(shown("Interface/HUD/Dialogue/Root/Box/Text/Next"));
  tapBubble();
  EXPECT_FALSE(shown("Interface/HUD/Dialogue/Root"));
  EXPECT_FALSE(turn->isZoom);
}

TEST_F(Dialogue, ALineOfTwentyCharactersTakesOneSecond) {
  talk({"abcdefghijklmnopqrst"});
  int n = 0;
  // The cap of 200 frames turns typing that never ends into a failed check instead of a hang.
  // Twenty characters in about 60 frames is three frames each.
  while (!shown("Interface/HUD/Dialogue/Root/Box/Text/Next") && n < 200) {
    frames(1);
    ++n;
  }
  EXPECT_NEAR(n, 60, 2);
}

TEST_F(Dialogue, ATapWhileTypingFinishesTheLineAndTheNextTapMovesOn) {
  talk({"The clock is wrong.", "Set it to three."});
  // Press and release are fed in separate frames. Five frames would type only one or two more
  // characters, so the whole line showing afterwards must come from the tap.
  hf::input().feed({hf::InputEvent::Kind::down, 0, {270, 480}});
  frames(1);
  hf::input().feed({hf::InputEvent::Kind::up, 0, {270, 480}});
  frames(4);
  EXPECT_EQ(line(), "The clock is wrong.");
  EXPECT_FALSE(bubble().isNext);  // that tap only finished the line
  tapBubble();
  frames(1);
  EXPECT_EQ(line(), "S");
  // The second line has 16 characters, about 48 frames of typing, so it is complete by now and the
  // tap closes the bubble rather than finishing the line.
  frames(120);
  tapBubble();
  EXPECT_FALSE(shown("Interface/HUD/Dialogue/Root"));
}

TEST_F(Dialogue, AnEmptyListClosesAtOnceAndLeavesTurningUnlocked) {
  talk({});
  EXPECT_FALSE(shown("Interface/HUD/Dialogue/Root"));
  EXPECT_FALSE(turn->isZoom);
  // Korean and Japanese lines type a character, not a byte, at a time.
  talk({"시계"});
  // This syllable is three bytes in UTF-8, so a cut after one byte would leave an invalid string
  // here.
  EXPECT_EQ(line(), "시");
}

TEST_F(Dialogue, ASecondNarrationRestartsItsAnimationWithTheNewText) {
  auto& narration = *UI_Dialogue_Normal::instance;
  narration.Play_Dialogue("One.");
  frames(60);
  narration.Play_Dialogue("Two.");
  frames(1);
  EXPECT_EQ(text("Interface/HUD/Narration/Panel/Text"), "Two.");
  // Had the first narration's animation simply run on, about one second would have elapsed by now.
  EXPECT_LT(narration.anim_text->elapsed(), 0.1);
  frames(240);
  EXPECT_FALSE(narration.anim_text->isPlaying());
}

TEST_F(Dialogue, TheEndingCardHoldsUntilItsButtonAndThenFadesOut) {
  auto& card = *UI_EndingText::instance;
  card.Show("The end.");
  frames(60);
  EXPECT_TRUE(card.isShow);
  EXPECT_FLOAT_EQ(card.canvas_root->alpha, 1.0f);
  tap("Interface/Ending/Card/Close");
  frames(14);
  EXPECT_FALSE(card.isShow);
  EXPECT_FALSE(shown("Interface/Ending/Card"));
}

}  // namespace
