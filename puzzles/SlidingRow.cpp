/*
 * Keeps the ring order of a tile row and runs the button cycle that slides it. A touch leads
 * through press, return and slide to ClearChecking, each step started by the completion of the one
 * before. The row functions change order and visibility but start no motion.
 */
#include "puzzles/SlidingRow.h"

#include "motion/object_tweens.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace puzzle {

void ringLastToFront(TileRow& row) {
  if (row.empty()) return;
  hf::Ref<hf::Transform> last = row.back();
  row.pop_back();
  row.insert(row.begin(), last);
}

void ringFrontToEnd(TileRow& row) {
  if (row.empty()) return;
  hf::Ref<hf::Transform> first = row.front();
  row.erase(row.begin());
  row.push_back(first);
}

void showWindow(TileRow& row, int first, int count, int axis, float firstAt, float lastAt) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    bool inside = int(i) >= first && int(i) < first + count;
    // The visible part is switched, not the tile itself, so each tile needs at least one child.
    row[i]->object().child(0).setActive(inside);
  }
  auto place = [&](std::size_t i, float at) {
    hf::Transform& tile = *hf::at_index(row, i);
    hf::Vec3 p = tile.position();
    p[axis] = at;
    tile.setPosition(p);
  };
  place(std::size_t(first), firstAt);
  // With first = 1 and count = 3 this places tile 3; tiles between the two ends keep their
  // positions.
  place(std::size_t(first + count - 1), lastAt);
}

}  // namespace puzzle

void SlideRowButton::DoEvent(hf::Vec3 _hit) {
  bool& pressing = pressLock();
  if (pressing || slideLock()) return;
  CheckFloor();
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  pressing = true;
  // Taken before the move starts, since the return leg goes back to exactly this point.
  curPos = transform().position();
  moveTween = hf::tween::move(transform(), curPos + pressOffset(), btn_duration)
                  .ease(curve)
                  .onComplete([this] { ReturnToOriginalPosition(); });
}

void SlideRowButton::ReturnToOriginalPosition() {
  moveTween = hf::tween::move(transform(), curPos, btn_duration).ease(curve).onComplete([this] {
    ObjectMove();
  });
}

void SlideRowButton::ObjectMove() {
  pressLock() = false;
  bool& sliding = slideLock();
  if (sliding) return;
  // Nothing in this class clears this lock, so the stage's ClearChecking has to see to its
  // release, or later touches stop at DoEvent.
  sliding = true;
  // The carrier and its button live and go with one room.
  hf::tween::moveBy(*slider, slideOffset(), slider_duration).ease(curve).onComplete([this] {
    ClearChecking();
  });
}

void SlideRowButton::describe(hf::Fields& f) {
  f("slider", slider, hf::Fields::required);
  f("slider_duration", slider_duration);
  f("btn_duration", btn_duration);
  f("curve", curve);
}
