/*
 * Flips a key and its neighbours at the touch, has the manager judge the grid at the bottom of the
 * press, and finishes the press when the key is back. The manager's isMoving turns away touches on
 * every key meanwhile.
 */
#include "puzzles/Stage_030/Puzzle_S30_Locker_Puzzle.h"

#include "physics/physics.h"
#include "puzzles/LampTweens.h"
#include "puzzles/NeighbourRays.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_030/Puzzle_S30_Locker_Manager.h"
#include "render/mesh_renderer.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S30_Locker_Puzzle);

namespace {
const std::array<hf::Vec3, 4> kNeighbours{hf::Vec3(0, 0, 1), hf::Vec3(0, 0, -1), hf::Vec3(1, 0, 0),
                                          hf::Vec3(-1, 0, 0)};

// Null for a button without children or whose first child has no renderer.
hf::MeshRenderer* faceOf(const hf::Object& button) {
  return button.childCount() ? button.child(0).getComponent<hf::MeshRenderer>() : nullptr;
}
}  // namespace

// The face is drawn in the off colour; a key the scene starts lit glows from its first frame.
void Puzzle_S30_Locker_Puzzle::start() {
  target = &transform();
  material = faceOf(object());
  if (material) current_color = material->material().emission;
  led_light = puzzle::kLampGreen;
  // Must follow the read of current_color, or a key that starts lit would take the lit glow as its
  // dark one.
  if (material && isBlue) material->material().emission = led_light;
}

void Puzzle_S30_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = *Puzzle_S30_Locker_Manager::instance;
  if (manager.isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  puzzle::lockTurn(true);
  manager.isMoving = true;
  // The first callback runs at the bottom, the second at the end. The second reads solvedAtBottom_
  // only when it runs, so it gets the value the first has stored.
  Press(
      *target, [this] { ReturnToOriginalPosition(); },
      [this] { puzzle::endGridPress<Puzzle_S30_Locker_Manager>(solvedAtBottom_); });
  // The colour is picked from the state before the flip below: a lit key fades to its dark glow, a
  // dark one to green.
  if (material) puzzle::tweenEmission(*material, isBlue ? current_color : led_light, duration);
  isBlue = !isBlue;
  puzzle::castNeighbourRays(target->position(), kNeighbours, raySpread, rayLength,
                            [this](const hf::RaycastHit& hit) { ChangeColorOnHit(hit); });
}

// In this button's colours and time.
void Puzzle_S30_Locker_Puzzle::ChangeColorOnHit(const hf::RaycastHit& hit) {
  hf::Object* o = hit.object();
  hf::MeshRenderer* face = o ? faceOf(*o) : nullptr;
  auto* neighbour = o ? o->getComponent<Puzzle_S30_Locker_Puzzle>() : nullptr;
  // Both are needed before anything changes, so a key without a face keeps its state as well as
  // its colour.
  if (!face || !neighbour) return;
  puzzle::tweenEmission(*face, neighbour->isBlue ? current_color : led_light, duration);
  neighbour->isBlue = !neighbour->isBlue;
}

// At the bottom of the press: the grid checks and counts now, and turning is free again while
// the button comes back.
void Puzzle_S30_Locker_Puzzle::ReturnToOriginalPosition() {
  auto& manager = *Puzzle_S30_Locker_Manager::instance;
  // Clear walks the buttons themselves and not the lit list, so it does not depend on ClearCheck
  // having run. isMoving stays set here, as the key is still on its way back.
  manager.Clear();
  manager.ClearCheck();
  solvedAtBottom_ = manager.allBlue;
  puzzle::lockTurn(false);
}

void Puzzle_S30_Locker_Puzzle::describe(hf::Fields& f) {
  DescribePress(f);
  f("isBlue", isBlue);
  f("rayLength", rayLength);
  f("raySpread", raySpread);
}
