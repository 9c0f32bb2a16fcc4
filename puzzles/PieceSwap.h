#pragma once
// Boards whose pieces change places in pairs. A tap lifts a piece; at the end of its lift it
// joins its board's waiting list, highlighted; the second to join starts the swap of the two,
// which moves both through the board's legs, sets them down and reorders the board's list (and
// with it the pieces' sibling order) before the board checks its answer.
//
// A third piece whose lift ends while two are swapping joins the list too. The swap's end sets
// down only its own pair, so the third stays lifted and lit at the head of the list: it waits
// for a partner as any single lifted piece does, and the next piece lifted swaps with it.
#include <functional>
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "motion/easing_field.h"
#include "motion/tween.h"
#include "puzzles/ChildList.h"
#include "room/Touch_Event.h"

namespace hf {
class Object;
class Transform;
}  // namespace hf

namespace puzzle {

using Order = std::vector<hf::Ref<hf::Transform>>;

// The children of `parent` in sibling order.
Order readOrder(hf::Transform& parent);
// Exchanges a and b when both are in the list; then every entry takes its list position as its
// sibling index, so that the parent's child order is the list.
void exchangeInOrder(Order& order, hf::Transform* a, hf::Transform* b);

// An offset along a transform's own axes (scaled with it), in world space.
hf::Vec3 alongOwnAxes(const hf::Transform& t, hf::Vec3 offset);

// Where the two pieces of a swap go in one leg, in world space.
struct SwapLeg {
  hf::Vec3 first, second;
};
// The frame and tile boards' swap, from where the lifted pieces stand: out by `raise` along each
// one's own axes; across on world axis `slideAxis`, which keeps the raised coordinate while the
// other two become the partner's; onto the partner's lifted place; down by `lift` along each
// one's own axes.
std::vector<SwapLeg> crossingSwap(const hf::Transform& a, const hf::Transform& b, hf::Vec3 raise,
                                  int slideAxis, hf::Vec3 lift);
// The moon and sun tiles' swap: straight onto the partner's lifted place, then down by `lift`.
std::vector<SwapLeg> directSwap(const hf::Transform& a, const hf::Transform& b, hf::Vec3 lift);

// The waiting list's highlights: the effect on the first child of each entry.
void highlight(const hf::Ref<hf::Transform>& entry, bool on);
void highlightAll(const Order& entries, bool on);
// The selection highlight follows the zoomed view: off every frame while not zoomed (for every
// entry of `dimmed`), and while zoomed back on every kHighlightRefreshSeconds (for every entry of
// `lit`).
inline constexpr float kHighlightRefreshSeconds = 0.4f;
void refreshHighlights(bool& zoom, float& delayTimer, const std::vector<const Order*>& lit,
                       const std::vector<const Order*>& dimmed);

// A board's lock and waiting list, as a swap changes them.
struct SwapBoard {
  Order& waiting;
  bool& main_isMoving;
};

// Joins the waiting list unless already in it, lit. False when it was in it.
bool joinWaiting(Order& waiting, hf::Transform& tile);

// The swap of the two waiting pieces, called by the one whose lift ended second; nothing unless
// exactly two wait. The board locks and input is blocked; the legs play one after another, each
// over `seconds` with `curve`, the next starting when the second piece's tween lands. At the end
// both pieces are free again and leave the list with their highlights off, the board unlocks,
// input is unblocked and `done` runs (the reordering and the check).
using SwapPath = std::function<std::vector<SwapLeg>(hf::Transform& a, hf::Transform& b)>;
void swapWaiting(SwapBoard board, const SwapPath& path, float seconds, const hf::Easing& curve,
                 std::function<void(hf::Transform& a, hf::Transform& b)> done);

// The two kinds of swap, as above.
void swapCrossing(SwapBoard board, hf::Vec3 raise, int slideAxis, hf::Vec3 lift, float seconds,
                  const hf::Easing& curve,
                  std::function<void(hf::Transform& a, hf::Transform& b)> done);
void swapDirect(SwapBoard board, hf::Vec3 lift, float seconds, const hf::Easing& curve,
                std::function<void(hf::Transform& a, hf::Transform& b)> done);

}  // namespace puzzle

// A piece of a swap board: a tap, unless it or its board is locked, plays the press sound and
// lifts its tile by its lift offset along the tile's own axes; the lift ends in ListInfo.
class SwapPiece : public Touch_Event {
 public:
  float duration = 0.3f;         // seconds of the lift
  float change_duration = 0.3f;  // seconds of each leg of the swap
  bool isMoving = false;         // lifted, waiting or swapping
  hf::Vec3 curPos{0};            // the tile's world position at the tap
  hf::EasingField curve;
  hf::Tween moveTween;  // the lift

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  virtual void ListInfo() = 0;

  void describe(hf::Fields& f) override;

 protected:
  // The object that moves: the piece's own, or the tile it sits on.
  virtual hf::Transform& Tile() { return transform(); }
  // The lift along the tile's own axes.
  virtual hf::Vec3 Lift() const = 0;
  // The board's lock, its solved state, or anything else that keeps taps off.
  virtual bool BoardLocked() const = 0;
};
