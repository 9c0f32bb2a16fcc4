/*
 * Carries a touch on one button through the whole press. DoEvent locks the grid, starts the
 * holder's move, then flips this button and those the rays meet. At the bottom
 * ReturnToOriginalPosition has the manager check the grid and keeps the answer in solvedAtBottom_,
 * which the last callback hands to endGridPress. The flips must be done before that check, since
 * it reads isBlue.
 */
#include "puzzles/Stage_018/Puzzle_S18_Locker_Puzzle.h"

#include "motion/object_tweens.h"
#include "physics/physics.h"
#include "puzzles/MeshColor.h"
#include "puzzles/NeighbourRays.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_018/Puzzle_S18_Locker_Manager.h"
#include "puzzles/Stage_018/ResetBtn_Manager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S18_Locker_Puzzle);

namespace {
const std::array<hf::Vec3, 4> kNeighbours{hf::Vec3(0, 1, 0), hf::Vec3(0, -1, 0), hf::Vec3(1, 0, 0),
                                          hf::Vec3(-1, 0, 0)};
}

void Puzzle_S18_Locker_Puzzle::start() {
  target = &object().parent()->transform();
  material = getComponent<MeshColor>();
  // Brings the marks in line with the isBlue the button starts with, before the first press.
  ShowMarks();
}

void Puzzle_S18_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = *Puzzle_S18_Locker_Manager::instance;
  ResetBtn_Manager* reset = ResetBtn_Manager::instance.get();
  // The touch is dropped before the sound while a press or a reset runs, or while the grid has no
  // power. isMoving is raised before Press, so a second touch during the move ends here.
  if (manager.isMoving || !reset || reset->isMoving || !reset->isStart) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager.isMoving = true;
  hf::Vec3 from = target->position();  // before the holder moves
  Press(
      *target, [this] { ReturnToOriginalPosition(); },
      [this] { puzzle::endGridPress<Puzzle_S18_Locker_Manager>(solvedAtBottom_); });
  Flip(*this);
  puzzle::castNeighbourRays(from, kNeighbours, kRaySpread, kRayLength,
                            [this](const hf::RaycastHit& hit) { ChangeColorOnHit(hit); });
}

void Puzzle_S18_Locker_Puzzle::ChangeColorOnHit(const hf::RaycastHit& hit) {
  hf::Object* o = hit.object();
  auto* neighbour = o ? o->getComponent<Puzzle_S18_Locker_Puzzle>() : nullptr;
  // Rays can meet things that are no buttons. A neighbour without a colour is left as it is,
  // whereas the pressed button goes straight to Flip and changes state even without one.
  if (neighbour && neighbour->material) Flip(*neighbour);
}

// In this button's colours, time and curve, whichever button it is.
void Puzzle_S18_Locker_Puzzle::Flip(Puzzle_S18_Locker_Puzzle& button) {
  // The colour is chosen from the old state, so this must come before the toggle: a red button has
  // isBlue false, heads for blueColor, and then becomes true. The state changes at once, while the
  // colour takes duration to follow.
  if (button.material)
    hf::tween::color(*button.material, button.isBlue ? redColor : blueColor, duration).ease(curve);
  button.isBlue = !button.isBlue;
  button.ShowMarks();
}

void Puzzle_S18_Locker_Puzzle::ShowMarks() {
  if (hf::Object* on = object().find("On")) on->setActive(isBlue);
  if (hf::Object* off = object().find("Off")) off->setActive(!isBlue);
}

// At the bottom of the press: the grid checks now, and acts once the holder is back.
void Puzzle_S18_Locker_Puzzle::ReturnToOriginalPosition() {
  auto& manager = *Puzzle_S18_Locker_Manager::instance;
  manager.Clear();
  solvedAtBottom_ = manager.allBlue;
}

void Puzzle_S18_Locker_Puzzle::describe(hf::Fields& f) {
  DescribePress(f);
  f("isBlue", isBlue);
  f("redColor", redColor);
  f("blueColor", blueColor);
}
