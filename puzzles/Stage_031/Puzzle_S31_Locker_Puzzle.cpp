/*
 * Turns the leaf at a touch and, when the turn completes, has the manager judge both lists.
 */
#include "puzzles/Stage_031/Puzzle_S31_Locker_Puzzle.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_031/Puzzle_S31_Locker_Manager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S31_Locker_Puzzle);

void Puzzle_S31_Locker_Puzzle::start() {
  target = &object().parent()->transform();
}

void Puzzle_S31_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = Puzzle_S31_Locker_Manager::instance;
  if (manager->isRotating) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_cabinet);
  manager->isRotating = true;
  // Flipped before the turn, so the curve and the sign below follow the new state: with rotY 90,
  // opening turns by 90 and closing by -90.
  isOpen = !isOpen;
  const hf::Easing& ease = isOpen ? curve_open : curve_close;
  puzzle::turnStep(*target, {0, isOpen ? rotY : -rotY, 0}, duration, ease).onComplete([this] {
    OnMoveComplete();
  });
}

void Puzzle_S31_Locker_Puzzle::OnMoveComplete() {
  auto& manager = Puzzle_S31_Locker_Manager::instance;
  // Cleared before StageClear, which sets it again when solved; the other way round, a solved
  // cabinet would take touches.
  manager->isRotating = false;
  manager->OpenCheck();
  manager->CloseCheck();
  manager->StageClear();
}

void Puzzle_S31_Locker_Puzzle::describe(hf::Fields& f) {
  f("rotY", rotY);
  f("duration", duration);
  f("curve_open", curve_open);
  f("curve_close", curve_close);
  f("isOpen", isOpen);
}
