/*
 * Runs one drag of a ring as a per-frame sequence, from touch-down to snap. DoEvent starts Turn,
 * whose first pass sees the press and has Click begin the sweep; later passes feed the held
 * pointer to DoDrag. The release goes to DoEnd, which has CountCircle turn the sweep into a
 * position and record it in the manager's ClearInfo. StageClear is called last, so it finds that
 * record up to date.
 */
#include "puzzles/Stage_008/Puzzle_S8_Locker_Puzzle.h"

#include <cmath>

#include "device/input.h"
#include "foundation/AudioData.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_008/Puzzle_S8_Locker_Manager.h"
#include "render/camera_component.h"
#include "render/highlight_effect.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S8_Locker_Puzzle);

void Puzzle_S8_Locker_Puzzle::DoEvent(hf::Vec3 position) {
  // Only the manager arms a ring, and only at a press on it in an unsolved window: a touch on a
  // disarmed ring would start a loop that no disarm ever ends.
  if (!enabled()) return;
  startSequence(Turn());
}

hf::Sequence Puzzle_S8_Locker_Puzzle::Turn() {
  for (;;) {
    const hf::Input& in = hf::input();
    if (isDragging) {
      if (in.pointerHeld()) DoDrag();
    } else {
      if (in.pointerPressed()) {
        prevMousePosition = puzzle::pointer();
        Click(prevMousePosition);
      }
      if (isDragging && in.pointerHeld()) DoDrag();
    }
    // Tested outside both branches, so a press and release seen in the same frame still snap and
    // disarm the ring.
    if (in.pointerReleased()) {
      isDragging = false;
      DoEnd();
    }
    co_await hf::nextFrame();
  }
}

void Puzzle_S8_Locker_Puzzle::Click(hf::Vec3 position) {
  puzzle::playSfx(AudioData::SFX_data::sfx_scroll);
  isDragging = true;
  if (hf::Camera* camera = puzzle::roomCamera()) beginSweep(*camera, position);
}

void Puzzle_S8_Locker_Puzzle::DoDrag() {
  float a = handleing_spin(puzzle::pointer(), _targetpos);
  turnFromRest(-a);
}

void Puzzle_S8_Locker_Puzzle::DoEnd() {
  setEnabled(false);  // disarmed: this also ends the drag loop
  if (auto* glow = object().getComponent<hf::HighlightEffect>()) glow->setEnabled(false);
  int c = CountCircle();
  // Same negative sense as DoDrag, so the ring settles in the direction it was swept.
  turnFromRest(-float(c) * kPositionDegrees);
  if (Puzzle_S8_Locker_Manager::instance) Puzzle_S8_Locker_Manager::instance->StageClear();
}

int Puzzle_S8_Locker_Puzzle::CountCircle() {
  stopangle = std::fmod(rotatedata, 360.0f);
  // fmod keeps the sign, so a backward sweep is lifted into the turn: -100 becomes 260, and 260 /
  // 45 = 5.78 gives position 6.
  if (stopangle < 0) stopangle += 360;
  int step = maxangle > 0 ? 360 / maxangle : 360;
  // The result runs from 0 to maxangle inclusive and is not wrapped: with 8 positions, 350 / 45 =
  // 7.78 gives 8, not 0.
  int c = hf::roundHalfEven(double(stopangle) / step);
  _count = c;
  cud = float(c) * kPositionDegrees;
  bool inPlace = c == clearCount || (d_clear && c == 8);
  if (Puzzle_S8_Locker_Manager::instance)
    puzzle::keepIn(Puzzle_S8_Locker_Manager::instance->ClearInfo,
                   hf::Ref<hf::Transform>(&transform()), inPlace);
  return c;
}

void Puzzle_S8_Locker_Puzzle::describe(hf::Fields& f) {
  RingSweepPiece::describe(f);
  f("maxangle", maxangle);
  f("clearCount", clearCount);
  f("d_clear", d_clear);
}
