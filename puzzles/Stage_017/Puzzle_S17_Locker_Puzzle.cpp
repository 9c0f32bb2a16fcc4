/*
 * Turns the piece while a finger drags round it. DoEvent starts Follow, which calls Click at the
 * press, DoDrag while the pointer is held and DoEnd at the release.
 */
#include "puzzles/Stage_017/Puzzle_S17_Locker_Puzzle.h"

#include "device/input.h"
#include "render/camera_component.h"

HF_REGISTER_COMPONENT(Puzzle_S17_Locker_Puzzle);

void Puzzle_S17_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  // One loop at a time; a second would apply the drag twice in a frame.
  if (follow_.running()) return;
  setEnabled(true);
  follow_ = startSequence(Follow());
}

hf::Sequence Puzzle_S17_Locker_Puzzle::Follow() {
  for (;;) {
    const hf::Input& in = hf::input();
    if (!isDragging && in.pointerPressed()) Click(puzzle::pointer());
    if (isDragging && in.pointerHeld()) DoDrag();
    if (in.pointerReleased()) {
      isDragging = false;
      DoEnd();
      co_return;
    }
    co_await hf::nextFrame();
  }
}

void Puzzle_S17_Locker_Puzzle::Click(hf::Vec3 _hit) {
  isDragging = true;
  // Without main_Cam the room's camera serves; with neither, no sweep begins.
  const hf::Camera* camera = main_Cam ? main_Cam.get() : puzzle::roomCamera();
  if (camera) beginSweep(*camera, _hit);
}

void Puzzle_S17_Locker_Puzzle::DoDrag() {
  turnFromRest(handleing_spin(puzzle::pointer(), _targetpos));
}

void Puzzle_S17_Locker_Puzzle::DoEnd() {
  setEnabled(false);
}

void Puzzle_S17_Locker_Puzzle::describe(hf::Fields& f) {
  RingSweepPiece::describe(f);
  f("main_Cam", main_Cam);
}
