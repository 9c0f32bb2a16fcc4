/*
 * Moves pairs of lifted tiles into each other's places and keeps the board's list, sibling order
 * and highlights in step with them. A tap in DoEvent raises a tile and ends in ListInfo, which
 * each board supplies; joinWaiting queues the tile, and swapCrossing or swapDirect takes the
 * queued pair. Those two differ only in the world positions they compute, which swapWaiting hands
 * to playLeg to walk through one leg at a time. The waiting list and the lock are held by
 * reference in SwapBoard, so the board must outlive the swap.
 */
#include "puzzles/PieceSwap.h"

#include <algorithm>

#include "core/clock.h"
#include "foundation/AudioData.h"
#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "render/highlight_effect.h"
#include "room/TurnRoom.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace puzzle {

Order readOrder(hf::Transform& parent) {
  return childrenOf(parent);
}

// If either piece is absent the order stays as it was, but the sibling indices are still rewritten
// from it. For example, exchanging A and C in [A, B, C] gives [C, B, A] with indices 0, 1, 2.
void exchangeInOrder(Order& order, hf::Transform* a, hf::Transform* b) {
  auto ia = std::find(order.begin(), order.end(), a);
  auto ib = std::find(order.begin(), order.end(), b);
  if (ia != order.end() && ib != order.end()) std::iter_swap(ia, ib);
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i]->object().setSiblingIndex(i);
}

// The fourth component 0 leaves out the translation, so only rotation and scale act: on an
// unrotated tile scaled by 2, (0, 0, 1) becomes (0, 0, 2).
hf::Vec3 alongOwnAxes(const hf::Transform& t, hf::Vec3 offset) {
  return hf::Vec3(t.localToWorld() * hf::Vec4(offset, 0));
}

std::vector<SwapLeg> crossingSwap(const hf::Transform& a, const hf::Transform& b, hf::Vec3 raise,
                                  int slideAxis, hf::Vec3 lift) {
  hf::Vec3 a0 = a.position(), b0 = b.position();
  hf::Vec3 aUp = a0 + alongOwnAxes(a, raise), bUp = b0 + alongOwnAxes(b, raise);
  // With slideAxis 2, a at (0, 0, 0), b at (3, 1, 0) and a world raise of (0, 0, -1), a crosses to
  // (3, 1, -1) and b to (0, 0, -1): each keeps its own raised z and takes the partner's x and y.
  hf::Vec3 aAcross = b0, bAcross = a0;
  aAcross[slideAxis] = aUp[slideAxis];
  bAcross[slideAxis] = bUp[slideAxis];
  // a0 and b0 were read while the pieces were lifted, so the last leg takes the lift off again;
  // each piece uses its own axes for that, not its partner's.
  return {{aUp, bUp},
          {aAcross, bAcross},
          {b0, a0},
          {b0 - alongOwnAxes(a, lift), a0 - alongOwnAxes(b, lift)}};
}

std::vector<SwapLeg> directSwap(const hf::Transform& a, const hf::Transform& b, hf::Vec3 lift) {
  hf::Vec3 a0 = a.position(), b0 = b.position();
  return {{b0, a0}, {b0 - alongOwnAxes(a, lift), a0 - alongOwnAxes(b, lift)}};
}

// A tile with no children, or whose first child has no effect, is passed over silently.
void highlight(const hf::Ref<hf::Transform>& entry, bool on) {
  hf::Object& tile = entry->object();
  if (tile.childCount() == 0) return;
  if (auto* effect = tile.child(0).getComponent<hf::HighlightEffect>()) effect->setSelected(on);
}

void highlightAll(const Order& entries, bool on) {
  for (const auto& entry : entries)
    highlight(entry, on);
}

// The timer stands still while not zoomed and resumes from what was left. At 0.4 with frames of
// 0.25 s it goes to 0.15, then to -0.1, which lights the lists and sets it back to 0.4; the
// overshoot is dropped.
void refreshHighlights(bool& zoom, float& delayTimer, const std::vector<const Order*>& lit,
                       const std::vector<const Order*>& dimmed) {
  zoom = TurnRoom::instance && TurnRoom::instance->isZoom;
  if (!zoom) {
    for (const Order* list : dimmed)
      highlightAll(*list, false);
    return;
  }
  delayTimer -= float(hf::frameTime().delta);
  if (delayTimer > 0) return;
  for (const Order* list : lit)
    highlightAll(*list, true);
  delayTimer = kHighlightRefreshSeconds;
}

// The duplicate test compares transforms, so one tile can't fill both places of a pair.
bool joinWaiting(Order& waiting, hf::Transform& tile) {
  if (std::find(waiting.begin(), waiting.end(), &tile) != waiting.end()) return false;
  waiting.emplace_back(&tile);
  highlight(waiting.back(), true);
  return true;
}

namespace {

// Leg i of the swap, and the rest from the second piece's landing.
void playLeg(hf::Ref<hf::Transform> a, hf::Ref<hf::Transform> b, std::vector<SwapLeg> legs,
             std::size_t i, float seconds, hf::Easing curve, std::function<void()> done) {
  // One past the last leg ends the chain; a path with no legs would call `done` at once.
  if (i == legs.size()) {
    done();
    return;
  }
  hf::tween::move(*a, legs[i].first, seconds).ease(curve);
  // Both tweens share duration and curve, so the second one's completion is enough to start the
  // next leg. The callback holds copies of everything, since this call has returned by then.
  hf::tween::move(*b, legs[i].second, seconds)
      .ease(curve)
      .onComplete([a, b, legs, i, seconds, curve, done] {
        playLeg(a, b, legs, i + 1, seconds, curve, done);
      });
}

void release(Order& waiting, hf::Transform& tile) {
  // The piece is freed even when its tile is not in the list.
  if (auto* piece = tile.object().getComponentInChildren<SwapPiece>(true)) piece->isMoving = false;
  auto it = std::find(waiting.begin(), waiting.end(), &tile);
  if (it == waiting.end()) return;
  // The highlight goes off first, because erasing invalidates `it`.
  highlight(*it, false);
  waiting.erase(it);
}

}  // namespace

void swapWaiting(SwapBoard board, const SwapPath& path, float seconds, const hf::Easing& curve,
                 std::function<void(hf::Transform& a, hf::Transform& b)> done) {
  // A third piece arriving during a swap makes the size 3, so its call stops here and no second
  // swap starts over the first.
  if (board.waiting.size() != 2) return;
  // Copies, because the list can grow during the swap and loses both entries before `done` needs
  // them.
  hf::Ref<hf::Transform> a = board.waiting[0], b = board.waiting[1];
  playSfx(AudioData::SFX_data::sfx_equip_normal);
  board.main_isMoving = true;
  block(true);
  // The path is evaluated once, here, before either piece moves, so its positions are the lifted
  // ones. In the callback `done` comes last: it finds the pair gone from the list, and a lock it
  // sets itself is not undone.
  playLeg(a, b, path(*a, *b), 0, seconds, curve, [board, a, b, done] {
    release(board.waiting, *a);
    release(board.waiting, *b);
    board.main_isMoving = false;
    block(false);
    done(*a, *b);
  });
}

void swapCrossing(SwapBoard board, hf::Vec3 raise, int slideAxis, hf::Vec3 lift, float seconds,
                  const hf::Easing& curve,
                  std::function<void(hf::Transform& a, hf::Transform& b)> done) {
  swapWaiting(
      board,
      [=](hf::Transform& a, hf::Transform& b) {
        return crossingSwap(a, b, raise, slideAxis, lift);
      },
      seconds, curve, std::move(done));
}

void swapDirect(SwapBoard board, hf::Vec3 lift, float seconds, const hf::Easing& curve,
                std::function<void(hf::Transform& a, hf::Transform& b)> done) {
  swapWaiting(
      board, [=](hf::Transform& a, hf::Transform& b) { return directSwap(a, b, lift); }, seconds,
      curve, std::move(done));
}

}  // namespace puzzle

void SwapPiece::DoEvent(hf::Vec3 _hit) {
  // isMoving stays set from the tap until release clears it after the swap, so a lifted piece
  // can't be lifted twice.
  if (isMoving || BoardLocked()) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  isMoving = true;
  hf::Transform& tile = Tile();
  curPos = tile.position();
  moveTween = hf::tween::move(tile, curPos + puzzle::alongOwnAxes(tile, Lift()), duration)
                  .ease(curve)
                  .link(*this)
                  .onComplete([this] { ListInfo(); });
}

void SwapPiece::describe(hf::Fields& f) {
  f("duration", duration);
  f("change_duration", change_duration);
  f("curve", curve);
}
