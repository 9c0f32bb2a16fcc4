/*
 * Checks how window points are mapped onto the game's screen and how SDL events become touches,
 * the back key, scrolling, pausing and quitting. The fixture's helpers push made-up events onto
 * SDL's queue, and the next Input::update takes them in through the WindowInput source. Positions
 * then pass through the letterbox of a wide window, which flips the vertical axis so that zero is
 * at the bottom. Events pushed before one update are seen together, so the tests call update
 * wherever a new frame should begin.
 */
#include "device/window_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "device/application.h"

using namespace hf;

namespace {

// A portrait screen of 540 x 960 in a landscape window of 1080 x 960 points on a display of two
// pixels per point: the screen is drawn 1080 x 1920 pixels large, with bars of 540 pixels at the
// sides.
Letterbox wideWindow() {
  return fitLetterbox({540, 960}, {1080, 960}, {2160, 1920});
}

// Pause and quit are application-wide, so TearDown clears them as well as detaching the source;
// otherwise one test's focus loss or quit would carry over into the next.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override { in.setSource(&source); }
  void TearDown() override {
    in.setSource(nullptr);
    app::setPaused(false);
    app::clearQuit();
  }
  // The which field names the device a press came from; SDL_TOUCH_MOUSEID there marks a press that
  // SDL made from a touch.
  void mouseButton(bool down, int button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  // Finger positions are fractions of the window, not points: 0.25, 1.0 in a 1080 x 960 window is
  // the point 270, 960.
  void finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  void key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  void windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    SDL_PushEvent(&e);
  }

  WindowInput source{wideWindow()};
  Input in;
};

}  // namespace

TEST(Letterbox, FitsTheScreenWholeAndCentred) {
  struct Case {
    Vec2 window, drawable;
    int x, y, w, h;
  };
  // The smaller ratio sets the scale. For 270 x 960 it is min(270 / 540, 960 / 960) = 0.5, giving
  // 270 x 480 with (960 - 480) / 2 = 240 pixels above and below. The minimised window must give
  // zeros rather than divide by its size.
  const Case cases[] = {
      {{540, 960}, {540, 960}, 0, 0, 540, 960},         // exact
      {{1080, 960}, {2160, 1920}, 540, 0, 1080, 1920},  // wide, two pixels per point
      {{270, 960}, {270, 960}, 0, 240, 270, 480},       // tall and narrow
      {{0, 0}, {0, 0}, 0, 0, 0, 0},                     // minimised
  };
  for (const Case& c : cases) {
    Letterbox box = fitLetterbox({540, 960}, c.window, c.drawable);
    EXPECT_EQ((std::vector<int>{box.viewX, box.viewY, box.viewWidth, box.viewHeight}),
              (std::vector<int>{c.x, c.y, c.w, c.h}));
  }
  // Points are doubled to pixels, moved by the bar and divided by the scale of 2: x = 540 gives
  // (1080 - 540) / 2 = 270. Results outside the screen are clamped to its edge.
  Letterbox box = wideWindow();
  EXPECT_EQ(box.toScreen({540, 480}), Vec2(270, 480));  // the middle
  EXPECT_EQ(box.toScreen({270, 960}), Vec2(0, 0));      // bottom left corner of the screen
  EXPECT_EQ(box.toScreen({810, 0}), Vec2(540, 960));    // top right corner
  EXPECT_EQ(box.toScreen({0, -50}), Vec2(0, 960));      // on a bar and above the window
}

// The video system may copy a mouse press into a touch; a click must still be one finger, and a
// mouse dragged off the window stays on the screen's edge.
TEST_F(WindowInputTest, TheMouseIsOneFingerClampedToTheScreen) {
  mouseButton(true, SDL_BUTTON_LEFT, 540, 480);
  // SDL's touch copy of the same click, known by SDL_MOUSE_TOUCHID; counting it would make two
  // fingers. The right button must not add one either.
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f);
  mouseButton(true, SDL_BUTTON_RIGHT, 540, 480);
  in.update(0);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::began);
  EXPECT_EQ(in.touch(0).position, Vec2(270, 480));

  // Left of and below the window, so both coordinates clamp to the bottom left corner. The right
  // button's release must not end the touch.
  mouseMotion(-100, 2000);
  finger(SDL_FINGERMOTION, SDL_MOUSE_TOUCHID, 0, -0.1f, 2.1f);
  mouseButton(false, SDL_BUTTON_RIGHT, -100, 2000);
  in.update(0);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::moved);
  EXPECT_EQ(in.touch(0).position, Vec2(0, 0));

  mouseButton(false, SDL_BUTTON_LEFT, 2000, -100);
  finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 2.0f, -0.1f);
  in.update(0);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
  EXPECT_EQ(in.touch(0).position, Vec2(540, 960));
  // An ended touch is reported for one update and is gone in the next.
  in.update(0);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(WindowInputTest, ATouchIsOneFingerEvenWhenCopiedToTheMouse) {
  finger(SDL_FINGERDOWN, 7, 42, 0.5f, 0.5f);
  mouseButton(true, SDL_BUTTON_LEFT, 540, 480, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 7, 43, 0.25f, 1.0f);
  in.update(0);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).position, Vec2(270, 480));
  EXPECT_EQ(in.touch(1).position, Vec2(0, 0));
  EXPECT_NE(in.touch(0).fingerId, in.touch(1).fingerId);
  // Lifting the first finger ends that touch alone; the second has not moved, so it is stationary.
  finger(SDL_FINGERUP, 7, 42, 0.5f, 0.5f);
  mouseButton(false, SDL_BUTTON_LEFT, 540, 480, SDL_TOUCH_MOUSEID);
  in.update(0);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::ended);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::stationary);
}

TEST_F(WindowInputTest, EscapeAndThePhonesBackButtonAreTheBackKey) {
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    key(sym);
    in.update(0);
    EXPECT_TRUE(in.backPressed()) << sym;
  }
  // A held key's repeats and other keys do not count as back.
  key(SDLK_ESCAPE, true);
  key(SDLK_SPACE);
  in.update(0);
  EXPECT_FALSE(in.backPressed());

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  // A flipped wheel reports the opposite sign, so 1.5 arrives as -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_PushEvent(&wheel);
  in.update(0);
  EXPECT_EQ(in.scrollDelta(), Vec2(0, -1.5f));
}

TEST_F(WindowInputTest, LosingTheFocusPausesAndCancelsAndClosingQuits) {
  std::vector<bool> heard;
  int listener = app::addPauseListener([&](bool paused) { heard.push_back(paused); });
  mouseButton(true, SDL_BUTTON_LEFT, 540, 480);
  in.update(0);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The release follows the focus loss in the same update, yet the touch must end as cancelled, so
  // that no click results.
  mouseButton(false, SDL_BUTTON_LEFT, 540, 480);
  in.update(0);
  EXPECT_TRUE(app::paused());
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::cancelled);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  in.update(0);
  EXPECT_FALSE(app::paused());
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_TRUE(app::quitRequested());
  // The listener hears one call for each change, in order.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  app::removePauseListener(listener);
}
