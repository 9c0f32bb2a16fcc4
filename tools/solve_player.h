#pragma once
// Plays a walkthrough one step at a time, only through a finger on the screen, as a player
// would: it finds the target's point through the camera the touch loop uses, and before touching
// it closes tips, dialogue and cards, turns the room to the target's half and zooms back out of
// views the target is not in, each by a tap or a drag of its own. It never calls the room's code
// or sets game state. A step fails, with a message naming the target, when the target is off the
// screen, covered by another object or by the interface, or its tap area (the box around its
// collider as the camera sees it) is under 10 % of the screen's width either way; an interface
// button the player taps must be 13 % each way.
//
// The rough player is an impatient one mixed in: off-centre taps, wandering drags, pauses, and
// while the game is still busy with a touch a second tap on the same object, a swipe, a press of
// the back button or a wait; before using an item it may try a wrong one. It never presses a
// puzzle piece more than the walkthrough does, and it puts back what it undid (a zoom left, a
// half turned away), as a player would, so the room must clear all the same.
//
// A step may also name the narration line (say) or the speech bubble (talk) it brings up; the
// step fails when that text was not on the screen during it.
//
// After each step the game is left to come to rest: no fade, blocker, turn or fly-in, and the
// event lists, tweens and delayed calls the step started have ended.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/solve_view.h"
#include "tools/walkthrough.h"

class SolveGame;
class UI_Inventory_Slot;

// Where the finger went: screen pixels from the bottom left, as the game's touches are.
struct FingerMark {
  enum class Kind { tap, drag, hold };
  Kind kind = Kind::tap;
  hf::Vec2 from{0}, to{0};  // to == from for a tap or a hold
  double at = 0;            // seconds of game time when it went down
  double seconds = 0;       // how long it stayed down
  std::string what;         // what it was for: a path, "the zoom back button", "turning the room"
};

struct StepResult {
  bool ok = true;
  std::string error;  // why it failed: one sentence naming the target
  std::vector<FingerMark> fingers;
  double start = 0, end = 0;          // game seconds
  SolveView view = SolveView::world;  // the view at the end
};

struct StepPlayerOptions {
  bool rough = false;      // the impatient player is mixed in
  std::uint64_t seed = 1;  // of the rough player's moves; the game's own randomness is untouched
  // At a pace a person watching can follow: a pause before every touch, and each clue held
  // long enough to read. For the hint videos.
  bool paced = false;
};

// Whether a tip, speech bubble, ending card or item close-up is waiting for the player's tap.
bool overlayShown();
// Whether one of the tutorial's tip cards or a speech bubble is open: help and words, which a
// hint video leaves out.
bool hiddenByWords();

class StepPlayer {
 public:
  StepPlayer(SolveGame& game, StepPlayerOptions options);

  // Plays one step, then lets the game come to rest.
  StepResult play(const WalkStep& step);
  // After the last step, as a player would: reads and closes what still waits for a tap (the
  // ending card, a speech bubble), and lets the game come to rest.
  StepResult finish();
  // Runs frames until the game is at rest; false, with the reason, when it stays busy.
  bool settle(std::string& error);
  // Touches made so far, by the walkthrough's steps and by the player on the way to them.
  int touches() const { return touches_; }

  // Called each time the game has come to rest, and when a clue has been held in view (a
  // recorder's pictures); may be empty.
  std::function<void()> atRest;

  // The least a tap area may be, each way, as a share of the screen's width.
  static constexpr float kObjectTapShare = 0.10f;  // a room object
  static constexpr float kButtonTapShare = 0.13f;  // an interface button
  static float fingerWidth(hf::Vec2 screen);
  static constexpr float kTapSlack = 0.005f;        // a measured edge lies within this share
  static constexpr double kBusySeconds = 30;        // the longest the game may stay busy
  static constexpr double kQuietSeconds = 4;        // the longest to wait for lists to end
  static constexpr float kSlidePixels = 4;          // a slide's finger travel a frame
  static constexpr int kSlideStillFrames = 20;      // frames a slid piece may stand still
  static constexpr double kPacedBeforeTouch = 0.5;  // seconds, so the eye finds the room first
  static constexpr double kPacedLook = 2.5;         // the least a clue is held in view, paced

 private:
  // Reaching a target.
  hf::Object& find(const std::string& path);
  hf::Vec2 reachTarget(hf::Object& target, const std::string& path);
  std::string whyNotTappable(hf::Object& target, const std::string& path, hf::Vec2& aim);
  hf::Vec2 reachClue(hf::Object& clue, const std::string& path);
  bool bringHalf(hf::Object& target, const std::string& path);
  bool insideView(const hf::Object& target) const;
  hf::Vec2 roughen(hf::Vec2 aim, hf::Object& target);

  // The game's own controls, each by a touch.
  // Closes what lies over the room (tips, the close-up, bubbles, the ending card), or tips only.
  void closeOverlays(bool tipsOnly = false);
  void goBack();
  void zoomOutFully();
  void turnRoom(bool toFront);
  // Whether some place the room is turned from is free of the interface.
  bool roomUncovered();
  void selectItem(int item);
  UI_Inventory_Slot& slotHolding(int item);
  void examineItem(const WalkStep& step);
  void tapElement(hf::Object& element, const std::string& what);

  // The impatient player, while the game is busy with the touch just made on `target` at `aim`.
  void fidget(hf::Object& target, hf::Vec2 aim, bool piece);
  void strayBack();
  void straySwipe();
  int wrongItem(int item);
  void selectWrongItem(int item);
  void tryWrongItem(int item, hf::Object& target, const std::string& path);
  std::vector<hf::Object*> zoomSpots() const;
  void rezoom(const std::vector<hf::Object*>& spots);

  // The finger.
  void tap(hf::Vec2 at, const std::string& what);
  void drag(hf::Vec2 from, hf::Vec2 to, double seconds, const std::string& what);
  // Drags the piece from `from`, watching it, until its tap box covers the goal's.
  void slide(hf::Object& piece, hf::Vec2 from, hf::Object& goal, const std::string& what);
  void hold(hf::Vec2 at, double seconds, const std::string& what, int frames = 0);
  // A finger that goes down at `from` and circles `degrees` clockwise about `centre`.
  void circle(hf::Vec2 from, hf::Vec2 centre, float degrees, double seconds,
              const std::string& what);
  void rest();
  void beforeTouch();
  double uniform();  // the rough player's own numbers, 0 to 1

  // What the screen said during a step: narration lines as they came up, bubble lines once typed.
  struct Heard {
    std::vector<std::string> narration, talk;
    std::string lastNarration;
    bool narrating = false;
  };
  void listen(Heard& heard);
  void checkHeard(const WalkStep& step, Heard& heard);

  SolveGame& game_;
  SolveScreen screen_;
  StepPlayerOptions options_;
  std::uint64_t random_;
  std::size_t sequencesAtRest_ = 0;
  std::size_t tweensAtRest_ = 0;
  StepResult* current_ = nullptr;
  // Where on the step's own target the finger aims (its `at`), in the target's coordinates.
  const hf::Object* aimTarget_ = nullptr;
  std::optional<hf::Vec3> aimAt_;
  int touches_ = 0;
};
