#pragma once
// What the stage puzzles share. A puzzle is a manager component that holds the answer, the
// progress and the lights, and tappable pieces (Touch_Event) that move and report to it. A solve
// plays the puzzle-clear sound and starts the manager's event list once through
// MyEventCtrl::DoPuzzleClearEvent; what that opens is the list's business.
//
// The shape every piece follows at touch-down: if its lock (the manager's, its own, or the solved
// flag) is set, return without a sound; play the press sound; set the lock; start the motion;
// step the value and tell the manager, which checks. A check decides once per attempt: a solved
// puzzle, or one whose reset is pending, does nothing on further checks.
//
// Nothing of a puzzle is saved: every room load starts from the scene's values.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "foundation/AudioData.h"
#include "motion/easing.h"
#include "motion/tween.h"

namespace hf {
class Component;
class MeshRenderer;
class Object;
class Transform;
}  // namespace hf
class MeshColor;
class MyEventCtrl;

namespace puzzle {

// ---- colours (linear) ----
inline constexpr hf::Color kBlack{0, 0, 0, 1};
inline constexpr hf::Color kWhite{1, 1, 1, 1};
inline constexpr hf::Color kRed{1, 0, 0, 1};
inline constexpr hf::Color kGreen{0, 1, 0, 1};     // a sprite LED's success
inline constexpr hf::Color kHdrGreen{0, 3, 0, 1};  // an emission's success, into the bloom
inline constexpr hf::Color kHdrRed{3, 0, 0, 1};
// Lit lamps of the lamp puzzles, and the second colour of the prism room's.
inline constexpr hf::Color kLampGreen{0, 0.6755555f, 0.3372549f, 1};
inline constexpr hf::Color kLampYellow{0.6755555f, 0.5803922f, 0, 1};

// Equal when the squared difference of the four components is below 1e-10, so that a colour
// written and read back counts as itself.
bool sameColor(hf::Color a, hf::Color b);

// ---- registration ----
// First live one wins: a static instance whose room was destroyed reads empty, so the next
// room's manager takes it over.
template <class T>
void registerInstance(hf::Ref<T>& instance, T* self) {
  if (!instance) instance = self;
}

// ---- the game's services, each skipped when absent ----
void playSfx(AudioData::SFX_data sfx);
void playClearSound();  // effect_puzzleClear
void playErrorSound();  // sfx_error
void block(bool on);    // the full-screen input blocker
void lockTurn(bool locked);
// A solve on one half that shows the other: the room drops its wall and turns left.
void turnToOtherHalf();
// Starts the clear list; an empty controller is skipped.
void startClearEvent(const hf::Ref<MyEventCtrl>& controller);
// The sequence puzzles' log lines at their decision.
void logResult(bool solved);

// ---- values ----
// 0..9 and round: value + 1, and 10 becomes 0.
inline int nextDigit(int value) {
  return value + 1 == 10 ? 0 : value + 1;
}
// first..last and round.
inline int nextInRange(int value, int first, int last) {
  return value >= last ? first : value + 1;
}
// An index of a list of `size` and round.
inline int nextIndex(int index, int size) {
  return size > 0 ? (index + 1) % size : 0;
}

// ---- progress lists ----
// Ordered kinds that toggle: added at the end when absent, removed when present.
template <class T>
void toggleIn(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) {
    list.push_back(item);
  } else {
    list.erase(it);
  }
}
// Order-free kinds: a piece is in the list while its value is its answer.
template <class T>
void keepIn(std::vector<T>& list, const T& item, bool in) {
  auto it = std::find(list.begin(), list.end(), item);
  if (in && it == list.end()) list.push_back(item);
  if (!in && it != list.end()) list.erase(it);
}

// ---- motions ----
// A press: remembers the mover's world position in curPos, moves it by `offset` along its own
// axes (scaled with it) and back, each leg over `duration` with `curve`; moveTween holds the leg
// running. atBottom, when given, runs as the press lands and before the return leg starts (a grid
// button checks there, a reset button throws its old grid away); onReturned runs when the mover is
// back, which is where a piece's lock is released. Both legs die with the mover, and with `owner`
// instead when one is given.
void pressThenReturn(hf::Transform& mover, hf::Vec3 offset, float duration, const hf::Easing& curve,
                     hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> atBottom,
                     std::function<void()> onReturned, hf::Component* owner = nullptr);
// The press of a piece's own object, with nothing at its bottom; both legs die with the piece.
void pressAndReturn(hf::Component& piece, hf::Vec3 offset, float duration, const hf::Easing& curve,
                    hf::Vec3& curPos, hf::Tween& moveTween, std::function<void()> onReturned);
// A turn by `degrees` about the piece's own axes: ends at current x step.
hf::Tween turnStep(hf::Transform& piece, hf::Vec3 degrees, float duration, const hf::Easing& curve);

// ---- timed steps (co_await them from a sequence of the component that owns the effect) ----
// Every frame for `seconds`, apply(elapsed / seconds) clamped to 0..1, from 0 at once to 1 on
// the last frame; ends on the frame after the one that applied 1.
hf::Sequence fadeOver(float seconds, std::function<void(float)> apply);
// If the light shows `on` it shows `off`, otherwise `on`.
void toggleColor(MeshColor& light, hf::Color on, hf::Color off);
// `times` toggles, `interval` seconds apart (the wait follows each).
hf::Sequence blinkColor(hf::Ref<MeshColor> light, hf::Color on, hf::Color off, int times,
                        double interval);
// `times` switches of the object's own active flag, `interval` seconds apart.
hf::Sequence blinkVisibility(hf::Ref<hf::Object> object, int times, double interval);
// A material's emission to `to` over `seconds`, linearly.
hf::Sequence fadeEmission(hf::Ref<hf::MeshRenderer> mesh, hf::Color to, float seconds);

}  // namespace puzzle
