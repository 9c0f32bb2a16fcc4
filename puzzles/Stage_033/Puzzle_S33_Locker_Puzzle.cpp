/*
 * One press passes through three moments: DoEvent claims the manager's isMoving and steps the
 * colour, the bottom of the press has the groups judged, and the return either starts the solve or
 * frees the manager. The colour flags change at once in DoEvent, so the judging sees the new state
 * even while the glow is still fading.
 */
#include "puzzles/Stage_033/Puzzle_S33_Locker_Puzzle.h"

#include "puzzles/LampTweens.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_033/Puzzle_S33_Locker_Manager.h"
#include "render/mesh_renderer.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S33_Locker_Puzzle);

void Puzzle_S33_Locker_Puzzle::start() {
  target = &transform();
  material = getComponent<hf::MeshRenderer>();
  if (material) current_color = material->material().emission;
  blue_light = puzzle::kLampGreen;
  yellow_color = puzzle::kLampYellow;
}

void Puzzle_S33_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  auto& manager = Puzzle_S33_Locker_Manager::instance;
  // The flag belongs to the manager, so a moving button turns away presses on the others too.
  if (manager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  manager->isMoving = true;
  puzzle::pressAndReturn(*this, {moveX, moveY, moveZ}, duration, curve, curPos, moveTween,
                         [this] { OnReturned(); });
  // moveTween is the press leg now; its end comes before the completion that starts the way
  // back, so this is the bottom of the press.
  moveTween.onStepComplete([this] { ReturnToOriginalPosition(); });
  // A button without a renderer still moves but does not step, so it stays neutral.
  if (material) StepColor();
}

// Exactly one of the three flags is true before and after a step. From isCur, one press gives
// isBlue, a second isYellow, and a third isCur again.
void Puzzle_S33_Locker_Puzzle::StepColor() {
  if (isCur && !isBlue && !isYellow) {
    puzzle::tweenEmission(*material, blue_light, duration);
    isBlue = true, isYellow = false, isCur = false;
  } else if (isBlue && !isYellow && !isCur) {
    puzzle::tweenEmission(*material, yellow_color, duration);
    isBlue = false, isYellow = true, isCur = false;
  } else if (isYellow && !isBlue && !isCur) {
    puzzle::tweenEmission(*material, current_color, duration);
    isBlue = false, isYellow = false, isCur = true;
  }
}

void Puzzle_S33_Locker_Puzzle::ReturnToOriginalPosition() {
  auto& manager = Puzzle_S33_Locker_Manager::instance;
  manager->ClearCheckBlue();
  manager->ClearCheckYellow();
  manager->ClearCheckCur();
}

void Puzzle_S33_Locker_Puzzle::OnReturned() {
  auto& manager = Puzzle_S33_Locker_Manager::instance;
  // Reads the results stored at the bottom of the press. On a solve isMoving is left true, which
  // keeps the buttons locked.
  if (manager->AllGroupsRight()) {
    manager->StartBlinkEffect();
  } else {
    manager->isMoving = false;
  }
}

void Puzzle_S33_Locker_Puzzle::describe(hf::Fields& f) {
  f("moveX", moveX);
  f("moveY", moveY);
  f("moveZ", moveZ);
  f("duration", duration);
  f("curve", curve);
}
